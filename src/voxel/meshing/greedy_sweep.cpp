#include "voxel/meshing/greedy_sweep.h"

#include <fmt/format.h>

#include <algorithm>

namespace wd::Krumbel {
namespace {

/// The faces of one slice at a time. Merging leaves it empty, ready for the next.
class SliceMask {
 public:
  SliceMask(const VoxelData& grid, int axis)
      : _grid(grid),
        _axis(axis),
        _u((axis + 1) % 3),
        _v((axis + 2) % 3),
        _width(grid.Size()[_u]),
        _height(grid.Size()[_v]),
        _cells(_width * _height) {}

  void Sweep(int slice, Quads& quads) {
    CollectFaces(slice);
    for (int face : _faces) {
      if (_cells[face].normal != 0) quads.push_back(CutRectangle(face, slice));
    }
  }

 private:
  void CollectFaces(int slice) {
    const IVec3 size = _grid.Size(), stride{1, size.x, size.x * size.y};
    const int step = stride[_axis], stepU = stride[_u], width = _width;
    const bool hasNear = slice >= 0, hasFar = slice < size[_axis] - 1;
    const Voxel* blocks = _grid.Blocks().data();
    _faces.clear();
    for (int j = 0; j < _height; ++j) {
      for (int i = 0, index = slice * step + j * stride[_v]; i < width; ++i, index += stepU) {
        const bool isNearSolid = hasNear && blocks[index].active;
        if (isNearSolid == (hasFar && blocks[index + step].active)) [[likely]]
          continue;
        _faces.push_back(i + j * width);
        _cells[_faces.back()] = {blocks[isNearSolid ? index : index + step].color, 0, isNearSolid ? -1 : 1};
      }
    }
  }

  /// Grows a rectangle from a face, first in width and then in height, and takes it out of the mask.
  MeshQuad CutRectangle(int start, int slice) {
    const TempBlock face = _cells[start];
    const int i = start % _width, j = start / _width;
    const auto matches = [face](TempBlock other) { return face.Equals(other); };
    const auto row = [&](int above, int count) { return std::span(_cells).subspan(start + above * _width, count); };

    int width = 1, height = 1;
    while (i + width < _width && matches(_cells[start + width])) ++width;
    while (j + height < _height && std::ranges::all_of(row(height, width), matches)) ++height;
    for (int above = 0; above < height; ++above) std::ranges::fill(row(above, width), TempBlock{});

    Vec3 base{-0.5f}, across, up;
    base[_axis] += float(slice + 1);
    base[_u] += float(i);
    base[_v] += float(j);
    across[_u] = float(width);
    up[_v] = float(height);
    return {base, base + across, base + across + up, base + up, face};
  }

  const VoxelData& _grid;
  int _axis, _u, _v;
  int _width, _height;
  std::vector<TempBlock> _cells;
  std::vector<int> _faces;  // the cells that hold one, in order
};

}  // namespace

std::string TempBlock::ToString() const {
  const Color tint = Rgb(color);
  return fmt::format("Color: RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f}), Active: {}, Normal: {}", tint.r, tint.g, tint.b,
                     tint.a, int(active), int(normal));
}

void SweepSlice(const VoxelData& grid, int axis, int slice, Quads& quads) { SliceMask(grid, axis).Sweep(slice, quads); }

void SweepAxis(const VoxelData& grid, int axis, Quads& quads) {
  SliceMask mask(grid, axis);
  for (int slice = -1; slice < grid.Size()[axis]; ++slice) mask.Sweep(slice, quads);
}

}  // namespace wd::Krumbel
