#pragma once

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

namespace wd {

/// A box or hull of rubble against one triangle of a mesh. Its corners are measured against the triangle's face and
/// edges: a piece that stands clear of them is apart, and the deepest corner over the face is the contact, where the
/// library would run a closest-point search for every triangle near the piece. Cars, and a piece that meets the
/// triangle only at an edge, are left to the library.
class TrianglePair : public btConvexConvexAlgorithm {
 public:
  TrianglePair(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* convex,
               const btCollisionObjectWrapper* triangle, btConvexPenetrationDepthSolver* depth);

  void processCollision(const btCollisionObjectWrapper* convex, const btCollisionObjectWrapper* triangle,
                        const btDispatcherInfo& info, btManifoldResult* result) override;

 private:
  /// False where the library is to decide.
  bool MeetFace(const btCollisionObjectWrapper& convex, const btCollisionObjectWrapper& triangle,
                btManifoldResult& result);
};

}  // namespace wd
