#pragma once

#include "engine/core/math.h"

/// The cells of a grid are numbered with x running fastest and z slowest. A cell spans its coordinates ± 0.5.
namespace wd::Krumbel {

inline int CellCount(IVec3 size) { return size.x * size.y * size.z; }
inline int ToIndex(IVec3 cell, IVec3 size) { return cell.x + size.x * (cell.y + size.y * cell.z); }
inline IVec3 To3D(int index, IVec3 size) { return {index % size.x, index / size.x % size.y, index / size.x / size.y}; }
inline bool IsInside(IVec3 cell, IVec3 size) { return cell == glm::clamp(cell, IVec3{0}, size - 1); }

/// Visits, in index order, the cells of the box round a sphere that lie in the grid.
template <class Visit>
void ForCellsAround(Vec3 center, float radius, IVec3 size, Visit&& visit) {
  const IVec3 low{glm::clamp(glm::floor(center - radius), Vec3{0}, Vec3{size})};
  const IVec3 high{glm::clamp(glm::ceil(center + radius), Vec3{-1}, Vec3{size - 1})};
  for (int z = low.z; z <= high.z; ++z) {
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) visit(IVec3{x, y, z}, ToIndex({x, y, z}, size));
    }
  }
}

}  // namespace wd::Krumbel
