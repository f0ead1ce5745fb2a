#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace wd {

struct PlacedShape {
  const btCollisionShape& Form;
  btTransform Transform;
};

/// The true shapes, not their bounds. The first must be convex; a mesh counts as its surface.
bool Overlap(const PlacedShape& convex, const PlacedShape& other);

}  // namespace wd
