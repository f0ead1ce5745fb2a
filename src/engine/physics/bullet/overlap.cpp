/*
 * Tells whether two placed shapes overlap. Their bounds are compared first, seen from each shape
 * in turn, and only pairs that pass both tests reach the exact ones: triangle by triangle for a
 * mesh, on a clipped part for a large box, and directly for other convex shapes.
 */
#include "engine/physics/bullet/overlap.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet/shapes.h"
#include "engine/physics/bullet/triangle_shape.h"

namespace wd {
namespace {

bool IsBox(const PlacedShape& shape) { return shape.Form.getShapeType() == BOX_SHAPE_PROXYTYPE; }

Bounds OwnBounds(const PlacedShape& shape) { return BoundsOf(shape.Form, btTransform::getIdentity()); }

Bounds BoundsSeenFrom(const PlacedShape& viewer, const PlacedShape& shape) {
  return BoundsOf(shape.Form, viewer.Transform.inverseTimes(shape.Transform));
}

bool ConvexOverlap(const PlacedShape& a, const PlacedShape& b) {
  btGjkEpaSolver2::sResults result;
  // This distance is between the shapes without their margins, so the margins are added back
  // below: with margins of 0.04 and 0, a gap of 0.03 overlaps and one of 0.05 does not. A false
  // from the solver, as for cores that meet, counts as overlap.
  const bool areCoresApart = btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(&a.Form), a.Transform,
                                                       static_cast<const btConvexShape*>(&b.Form), b.Transform,
                                                       b.Transform.getOrigin() - a.Transform.getOrigin(), result);
  return !areCoresApart || result.distance <= a.Form.getMargin() + b.Form.getMargin();
}

/// Only the part of the box near the other shape is tested: a box the size of the sea would drown the arithmetic.
bool BoxOverlap(const PlacedShape& box, const PlacedShape& other) {
  const Bounds whole = OwnBounds(box), near = BoundsSeenFrom(box, other);
  if (whole.Contains(near.Min) && whole.Contains(near.Max)) return true;
  // With the box from -500 to 500 on an axis and the other shape from 499 to 503, the part runs
  // from 498.5 to 500. `Overlap` has already ruled out bounds that are apart, so the part cannot
  // turn inside out. The half unit keeps the cut faces clear of the other shape.
  const Bounds part{glm::max(whole.Min, near.Min - 0.5f), glm::min(whole.Max, near.Max + 0.5f)};
  const btBoxShape clipped(ToBullet(part.Extents()));
  return ConvexOverlap({clipped, box.Transform * Translation(part.Center())}, other);
}

bool MeshOverlap(const PlacedShape& convex, const PlacedShape& mesh) {
  bool overlaps = false;
  ForEachTriangle(mesh.Form, BoundsSeenFrom(mesh, convex), [&](const std::array<Vec3, 3>& corners) {
    btTriangleShape triangle(ToBullet(corners[0]), ToBullet(corners[1]), ToBullet(corners[2]));
    triangle.setMargin(0);
    // Once one triangle overlaps, the rest are still visited but no longer tested.
    overlaps = overlaps || ConvexOverlap(convex, {triangle, mesh.Transform});
  });
  return overlaps;
}

}  // namespace

bool Overlap(const PlacedShape& convex, const PlacedShape& other) {
  // Each test uses the axes of one shape, so a slanted pair that passes the first may still be
  // ruled out by the second.
  if (!OwnBounds(convex).Intersects(BoundsSeenFrom(convex, other))) return false;
  if (!OwnBounds(other).Intersects(BoundsSeenFrom(other, convex))) return false;
  if (other.Form.isConcave()) return MeshOverlap(convex, other);

  // Size is compared by the squared diagonal; on a tie the first shape counts as the larger. Only
  // the larger is ever clipped.
  const bool isOtherLarger = LengthSquared(OwnBounds(other).Size()) > LengthSquared(OwnBounds(convex).Size());
  const PlacedShape &larger = isOtherLarger ? other : convex, &smaller = isOtherLarger ? convex : other;
  return IsBox(larger) ? BoxOverlap(larger, smaller) : ConvexOverlap(larger, smaller);
}

}  // namespace wd
