#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <optional>
#include <span>

#include "engine/physics/physics.h"

namespace wd {

struct Cast {
  Vec3 Origin;
  Vec3 Direction;  // a unit
  float Length = 0;
  float Radius = 0;

  Vec3 End() const { return Origin + Direction * Length; }
};

/// Places `hit` among the `kept` hits, nearest first, in a buffer of `capacity`; a hit beyond the farthest of a full
/// buffer is dropped, and so is the farthest when a nearer one comes. Returns how many are kept now.
std::size_t KeepNearest(std::span<RaycastHit> kept, std::size_t capacity, const RaycastHit& hit);

/// The hit, without its collider.
std::optional<RaycastHit> CastAgainst(const Cast& cast, const btCollisionShape& shape, const btTransform& transform);

}  // namespace wd
