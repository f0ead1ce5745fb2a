#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/geometry/mesh.h"

namespace wd {

/// A box, or a prism or pyramid stump that fits in one, standing along its own y axis.
struct FractureBlock {
  Pose Place;  // of its middle
  Vec3 Size{1};
  Color Paint = Colors::White;
  int Sides = 4;
  float TopScale = 1;  // of its top against its base

  float Volume() const;
};

struct FractureCell {
  Vec3 Center;    // in the space in which the block is placed
  MeshPtr Shape;  // round `Center`; faces that were inside the block are paler and duller
  float Volume = 0;
};

/// Cuts a block into the Voronoi cells of `count` random points, which together fill it exactly.
std::vector<FractureCell> Shatter(const FractureBlock& block, int count, RandomStream& random);

}  // namespace wd
