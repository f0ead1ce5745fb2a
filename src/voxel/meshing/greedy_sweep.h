#pragma once

#include <string>

#include "voxel/model/voxel_data.h"

namespace wd::Krumbel {

/// A cell of a slice's mask: the face that shows there, if any.
struct TempBlock {
  std::uint32_t color : 24 = 0;
  std::uint32_t active : 1 = 0;
  int normal : 7 = 0;  // 0: no face; -1: the solid cell lies before the face along the axis; +1: behind it

  bool Equals(TempBlock other) const { return normal == other.normal && color == other.color; }
  std::string ToString() const;
};

struct MeshQuad {
  Vec3 bottomLeft, topLeft, topRight, bottomRight;
  TempBlock mask;

  float Area() const { return glm::distance(bottomLeft, topLeft) * glm::distance(bottomLeft, bottomRight); }
};

using Quads = std::vector<MeshQuad>;

/// The faces between layer `slice` and the next along the axis, merged into rectangles. The first slice is -1.
void SweepSlice(const VoxelData& grid, int axis, int slice, Quads& quads);
void SweepAxis(const VoxelData& grid, int axis, Quads& quads);

}  // namespace wd::Krumbel
