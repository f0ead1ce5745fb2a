#pragma once

#include <span>

#include "engine/core/color.h"
#include "voxel/model/grid.h"
#include "voxel/model/solid_mask.h"
#include "voxel/model/vox_file.h"

namespace wd::Krumbel {

/// Packed into four bytes: a full-sized model has 16 million.
struct Voxel {
  std::uint32_t color : 24 = 0;  // 0xrrggbb
  bool active : 1 = false;

  Color Tint() const { return Rgb(color); }
};

/// A dense grid of voxels, with a mask of its solid cells that every change keeps current.
class VoxelData {
 public:
  explicit VoxelData(IVec3 size = {}) : _size(size), _blocks(CellCount(size)), _solid(size) {}

  IVec3 Size() const { return _size; }
  const std::vector<Voxel>& Blocks() const { return _blocks; }
  const SolidMask& Solid() const { return _solid; }
  int ActiveCount() const { return _activeCount; }
  bool Exists() const { return _activeCount > 0; }

  void Set(int index, Voxel voxel);
  /// Empties the cell, and returns what was in it.
  FileVoxel Take(int index);
  FileVoxel Describe(int index) const { return {To3D(index, _size), _blocks[index].color}; }

  /// Up to `count` active voxels, the nearest first and ties by index. No search reaches beyond √999 cells.
  std::vector<int> GetNearestVoxels(Vec3 point, float maxDistance, int count) const;
  /// These two give -1 when there is none.
  int GetNearestVoxel(Vec3 point, float maxDistance) const;
  int GetRandomNeighboar(int voxel) const;

 private:
  IVec3 _size;
  std::vector<Voxel> _blocks;
  SolidMask _solid;
  int _activeCount = 0;
};

namespace VoxToVoxelData {

/// Warns and throws when a voxel lies outside the model's size.
VoxelData GenerateVoxelData(const VoxModel& model);

}  // namespace VoxToVoxelData

/// The lowest corner of the box round the voxels.
IVec3 GetMinV3(std::span<const FileVoxel> voxels);
/// A grid of their own, at least 2 cells a side, whose first cell is that corner.
VoxelData GridAround(std::span<const FileVoxel> voxels);

}  // namespace wd::Krumbel
