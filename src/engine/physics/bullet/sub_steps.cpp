/*
 * Estimates how far a solid could go into its neighbours within a span of time, and turns that
 * into a number of sub-steps. A first sweep of the solid's box, in world space, picks the
 * neighbours; for each one that counts, the box is swept again in that neighbour's own space and
 * measured against its shape. The largest stride decides. Poses and velocities are read as they
 * stand at the call, and nothing is moved.
 */
#include "engine/physics/bullet/sub_steps.h"

#include "engine/physics/bullet/simulation.h"
#include "engine/physics/bullet/triangle_shape.h"

namespace wd {
namespace {

constexpr float DeepestStride = 0.1f;     // m
constexpr float LightestObstacle = 0.1f;  // share of the solid's mass; lighter things just get out of its way
constexpr int MostSubSteps = 40;

/// The corners of a solid's box, now and at the end of the time, as another solid sees them.
struct Sweep {
  std::array<Vec3, 8> From, To;
  Bounds Reach;

  Sweep(const Solid& solid, float seconds, const btRigidBody* viewer) {
    for (int i = 0; i < 8; ++i) {
      // Each bit of `i` picks Min or Max on one axis: i = 5 takes Max on x and z, Min on y. The
      // centre is subtracted because the native transform has its origin at the centre of mass.
      const Vec3 corner = glm::mix(solid.Extent.Min, solid.Extent.Max, glm::bvec3{i & 1, i & 2, i & 4}) - solid.Center;
      btVector3 from = solid.Native.getWorldTransform() * ToBullet(corner);
      btVector3 to = from + VelocityAt(solid.Native, from) * seconds;
      if (viewer) {
        // The viewer's own motion at this point, spin included, is taken out. That needs `from` in
        // world space still, so `from` is converted last.
        to = viewer->getWorldTransform().invXform(to - VelocityAt(*viewer, from) * seconds);
        from = viewer->getWorldTransform().invXform(from);
      }
      Reach.Encapsulate(From[i] = FromBullet(from));
      Reach.Encapsulate(To[i] = FromBullet(to));
    }
  }

  static btVector3 VelocityAt(const btRigidBody& body, const btVector3& point) {
    return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
  }

  float LongestStride() const {
    float longest = 0;
    for (int i = 0; i < 8; ++i) longest = std::max(longest, glm::distance(From[i], To[i]));
    return longest;
  }

  /// Nothing when the box stays on one side of the plane.
  float StrideAcross(Vec3 pointOnPlane, Vec3 normal) const {
    float lowest = Infinity, highest = -Infinity, longest = 0;
    for (int i = 0; i < 8; ++i) {
      const float from = glm::dot(From[i] - pointOnPlane, normal), to = glm::dot(To[i] - pointOnPlane, normal);
      lowest = std::min({lowest, from, to});
      highest = std::max({highest, from, to});
      longest = std::max(longest, std::abs(to - from));
    }
    // Sliding along a floor leaves the distances to its plane unchanged, so even a fast slide
    // gives 0.
    return lowest < 0 && highest > 0 ? longest : 0;
  }
};

float StrideInto(const Solid& other, const Sweep& sweep) {
  const btCollisionShape& shape = *other.Native.getCollisionShape();
  if (!sweep.Reach.Intersects(BoundsOf(shape, btTransform::getIdentity()))) return 0;
  // Without triangles there are no planes to measure across, so the whole relative travel counts.
  // The check also guards the cast in ForEachTriangle.
  if (!shape.isConcave()) return sweep.LongestStride();

  float stride = 0;
  ForEachTriangle(shape, sweep.Reach, [&](const std::array<Vec3, 3>& corners) {
    stride = std::max(stride, sweep.StrideAcross(corners[0], FaceNormal(corners)));
  });
  return stride;
}

}  // namespace

Bounds ReachOf(const Solid& solid, float seconds) {
  const Bounds swept = Sweep(solid, seconds, nullptr).Reach;
  return Bounds::Around(swept.Center(), swept.Size() + 100 * seconds);
}

int SubStepsFor(const Solid& solid, float seconds) {
  float stride = 0;
  Simulation::Get().ForEachSolid(ReachOf(solid, seconds), [&](const Solid& other) {
    // The other's mass is read only once it is known to be dynamic, as scenery has no body.
    const bool isLight = other.IsDynamic() && other.Body->Mass < solid.Body->Mass * LightestObstacle;
    if (&other == &solid || isLight || !Simulation::Get().CanTouch(solid, other)) return;
    stride = std::max(stride, StrideInto(other, Sweep(solid, seconds, &other.Native)));
  });
  // A stride of 0.35 m gives ceil(3.5) = 4 parts, a stride of 0 gives 1, and from 4 m on it stays
  // at 40.
  return stride < DeepestStride * MostSubSteps ? std::max(1, int(std::ceil(stride / DeepestStride))) : MostSubSteps;
}

}  // namespace wd
