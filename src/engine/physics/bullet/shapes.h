#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/collider.h"

namespace wd {

/// A collider's shape with its object's scale worked in.
struct Shape {
  std::shared_ptr<btCollisionShape> Native;  // null for a collider with nothing in it
  Vec3 Center;                               // of the shape, from the collider's object, scaled
};

Shape MakeShape(const Collider& collider, bool mustBeConvex);
/// Unscaled, in the space of the collider's object.
Bounds LocalBoundsOf(const Collider& collider);
Bounds BoundsOf(const btCollisionShape& shape, const btTransform& transform);

}  // namespace wd
