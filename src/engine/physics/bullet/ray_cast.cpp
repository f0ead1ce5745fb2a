/*
 * Casts a ray or a sphere against one shape, and keeps a sorted list of the nearest hits. A cast
 * is taken into the shape's own space, cut to the stretch that passes through the shape's bounds,
 * and answered from those bounds for a ray against a box or by the library otherwise. The hit is
 * then taken back to the world.
 */
#include "engine/physics/bullet/ray_cast.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/physics/bullet/shapes.h"

namespace wd {
namespace {

/// The stretch of a line that lies within a box.
struct Passage {
  // Infinite at both ends, as for a whole line: a box behind the origin gives negative distances,
  // which the caller must sort out.
  float Enter = -Infinity;
  float Leave = Infinity;
  Vec3 Normal;
};

// Cuts the line by the box's pair of faces on each axis and keeps the latest entry and the
// earliest exit. From -2 along +1, a box from 0 to 1 gives an entry at 2 and an exit at 3, with
// the normal at -1.
std::optional<Passage> PassageThrough(const Bounds& box, Vec3 origin, Vec3 direction) {
  Passage passage;
  for (int axis = 0; axis < 3; ++axis) {
    // A line parallel to these faces never crosses them, and would divide by zero: it is either
    // between them all along or misses the box.
    if (direction[axis] == 0) {
      if (origin[axis] < box.Min[axis] || origin[axis] > box.Max[axis]) return std::nullopt;
      continue;
    }
    const float toMin = (box.Min[axis] - origin[axis]) / direction[axis];
    const float toMax = (box.Max[axis] - origin[axis]) / direction[axis];
    passage.Leave = std::min(passage.Leave, std::max(toMin, toMax));
    // On a tie, as at an edge, the earlier axis keeps the normal.
    if (std::min(toMin, toMax) <= passage.Enter) continue;
    passage.Enter = std::min(toMin, toMax);
    passage.Normal = {};
    passage.Normal[axis] = -Sign(direction[axis]);
  }
  return passage.Enter <= passage.Leave ? std::optional(passage) : std::nullopt;
}

struct LibraryHit {
  float Share;
  Vec3 Normal;
};

std::optional<LibraryHit> CastInLibrary(Vec3 from, Vec3 to, float radius, const btCollisionShape& shape) {
  // The library's queries need an object to report; only the share and the normal leave this
  // function, so it may end here.
  btCollisionObject holder;
  const btTransform& identity = btTransform::getIdentity();
  if (radius > 0) {
    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback result(ToBullet(from), ToBullet(to));
    btCollisionWorld::objectQuerySingle(&sphere, Translation(from), Translation(to), &holder, &shape, identity, result,
                                        0);
    if (result.hasHit()) return LibraryHit{result.m_closestHitFraction, FromBullet(result.m_hitNormalWorld)};
  } else {
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
    btCollisionWorld::rayTestSingle(Translation(from), Translation(to), &holder, &shape, identity, result);
    if (result.hasHit()) return LibraryHit{result.m_closestHitFraction, FromBullet(result.m_hitNormalWorld)};
  }
  return std::nullopt;
}

}  // namespace

// `kept` must be sorted, and its buffer must have room for `capacity` hits, as this writes past
// the end of the span. With a capacity of 3 and hits at 1, 4 and 6, one at 2 goes to place 1, the
// 4 moves up over the 6, and 3 are kept. Equal distances stay in order of arrival.
std::size_t KeepNearest(std::span<RaycastHit> kept, std::size_t capacity, const RaycastHit& hit) {
  const auto place = std::ranges::upper_bound(kept, hit.Distance, {}, &RaycastHit::Distance);
  const std::size_t at = std::size_t(place - kept.begin());
  if (at >= capacity) return kept.size();
  const std::size_t count = std::min(kept.size() + 1, capacity);
  RaycastHit* const buffer = kept.data();
  std::move_backward(buffer + at, buffer + count - 1, buffer + count);
  buffer[at] = hit;
  return count;
}

std::optional<RaycastHit> CastAgainst(const Cast& cast, const btCollisionShape& shape, const btTransform& transform) {
  const Vec3 origin = FromBullet(transform.invXform(ToBullet(cast.Origin)));
  // A vector times the basis is turned by its transpose, the inverse of a rotation. Lengths stay
  // the same, so distances found in the shape's space hold in the world.
  const Vec3 direction = FromBullet(ToBullet(cast.Direction) * transform.getBasis());
  const auto hitAt = [&](float distance, Vec3 localNormal) {
    const Vec3 normal = Normalized(FromBullet(transform.getBasis() * ToBullet(localNormal)));
    return RaycastHit{cast.Origin + cast.Direction * distance - normal * cast.Radius, normal, distance};
  };

  const Bounds bounds = BoundsOf(shape, btTransform::getIdentity());
  const auto passage = PassageThrough({bounds.Min - cast.Radius, bounds.Max + cast.Radius}, origin, direction);
  if (!passage || passage->Leave < 0 || passage->Enter > cast.Length) return std::nullopt;
  // The library's answer for a large box is too coarse for wheels to roll on.
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE && cast.Radius == 0) {
    // A ray that starts inside the box hits nothing.
    return passage->Enter < 0 ? std::nullopt : std::optional(hitAt(passage->Enter, passage->Normal));
  }

  // Its precision is a share of the cast's length too, so it gets only the stretch that matters.
  const float start = std::max(0.0f, passage->Enter - 0.1f), end = std::min(cast.Length, passage->Leave + 0.1f);
  const auto hit = CastInLibrary(origin + direction * start, origin + direction * end, cast.Radius, shape);
  // The share counts along the shortened stretch: with an entry at 40 and an exit at 42 it runs
  // from 39.9 to 42.1, and a share of 0.5 means a distance of 41.
  return hit ? std::optional(hitAt(Lerp(start, end, hit->Share), hit->Normal)) : std::nullopt;
}

}  // namespace wd
