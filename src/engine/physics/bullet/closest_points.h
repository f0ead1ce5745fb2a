#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <optional>

namespace wd {

/// Where two convex shapes come nearest, margins included: on the second, with the normal from the second toward
/// the first, and their distance, negative where they overlap.
struct Touch {
  btVector3 PointOnB;
  btVector3 NormalOnB;
  float Distance;  // m
};

/// One closest-point search of the two cores, and where those overlap, a second of the shapes with their margins for
/// the depth. Nothing where the search gives up. `guess` points roughly from the first toward the second.
std::optional<Touch> SearchTouch(const btConvexShape& a, const btTransform& frameA, const btConvexShape& b,
                                 const btTransform& frameB, const btVector3& guess);

}  // namespace wd
