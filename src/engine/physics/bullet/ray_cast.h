#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <optional>

#include "engine/physics/physics.h"

namespace wd {

struct Cast {
  Vec3 Origin;
  Vec3 Direction;  // a unit
  float Length = 0;
  float Radius = 0;

  Vec3 End() const { return Origin + Direction * Length; }
};

/// The hit, without its collider.
std::optional<RaycastHit> CastAgainst(const Cast& cast, const btCollisionShape& shape, const btTransform& transform);

}  // namespace wd
