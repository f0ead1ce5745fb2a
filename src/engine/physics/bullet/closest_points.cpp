#include "engine/physics/bullet/closest_points.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace wd {
namespace {

constexpr float LeastSpan = 1e-4f;  // m between witness points that still gives a direction

}  // namespace

std::optional<Touch> SearchTouch(const btConvexShape& a, const btTransform& frameA, const btConvexShape& b,
                                 const btTransform& frameB, const btVector3& guess) {
  btGjkEpaSolver2::sResults found;
  if (btGjkEpaSolver2::Distance(&a, frameA, &b, frameB, guess, found)) {
    const btVector3 towardA = found.witnesses[0] - found.witnesses[1];
    const float cores = towardA.length();
    if (cores < LeastSpan) return std::nullopt;
    const btVector3 normalOnB = towardA / cores;
    return Touch{found.witnesses[1] + normalOnB * b.getMargin(), normalOnB, cores - a.getMargin() - b.getMargin()};
  }
  const bool overlap = found.status == btGjkEpaSolver2::sResults::Penetrating &&
                       btGjkEpaSolver2::Penetration(&a, frameA, &b, frameB, guess, found);
  // Sunk into each other, the deepest point of the first lies beyond the nearest of the second.
  const btVector3 outOfB = found.witnesses[1] - found.witnesses[0];
  if (!overlap || outOfB.length() < LeastSpan) return std::nullopt;
  return Touch{found.witnesses[1], outOfB.normalized(), found.distance};
}

}  // namespace wd
