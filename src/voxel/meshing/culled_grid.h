#pragma once

#include "voxel/model/voxel_data.h"

namespace wd::Krumbel {

/// What a mesh job reads of a grid: its solid mask, and the colours of the solid cells that can show a face, those
/// with an empty neighbour.
class CulledGrid {
 public:
  /// Made on the main thread, so that the job never sees the live grid.
  explicit CulledGrid(const VoxelData& chunk);

  IVec3 Size() const { return _solid.Size(); }
  const SolidMask& Solid() const { return _solid; }
  /// The box round the solid cells, its highest corner included; empty when it is no box.
  IVec3 Low() const { return _low; }
  IVec3 High() const { return _high; }
  /// Of a solid cell on the surface.
  std::uint32_t ColorAt(int row, int x) const {
    const int word = _solid.WordOf(row, x);
    const SolidMask::Word below = (SolidMask::Word{1} << (x % SolidMask::WordBits)) - 1;
    return _colors[_surfaceBefore[word] + std::popcount(_surface[word] & below)];
  }

 private:
  SolidMask::Word SurfaceOf(int y, int z, int word) const;
  void Include(int y, int z, int word, SolidMask::Word bits);

  SolidMask _solid;
  std::vector<SolidMask::Word> _surface;      // like the mask's words
  std::vector<std::uint32_t> _surfaceBefore;  // surface cells before each word
  std::vector<std::uint32_t> _colors;         // of the surface cells, in the order of the cells
  IVec3 _low, _high{-1};
};

}  // namespace wd::Krumbel
