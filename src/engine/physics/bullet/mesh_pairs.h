#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/NarrowPhaseCollision/btConvexPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace wd {

/// A box or hull of rubble against a still mesh. The piece's corners are taken once for all the triangles near it,
/// and each triangle is met through the face test of ours; only those that it leaves open go to the library's
/// search. A car, whose contacts the library finds, keeps the library's own pair, which `ForCar` makes.
class MeshPair : public btActivatingCollisionAlgorithm {
 public:
  struct Create : btCollisionAlgorithmCreateFunc {
    btConvexPenetrationDepthSolver* Depth = nullptr;
    btCollisionAlgorithmCreateFunc* ForCar = nullptr;

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;
  };

  MeshPair(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
           const btCollisionObjectWrapper* b, bool isSwapped, btConvexPenetrationDepthSolver* depth);
  ~MeshPair() override;

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(_manifold); }

 private:
  class Walk;

  btPersistentManifold* _manifold;
  bool _isSwapped;
  btConvexPenetrationDepthSolver* _depth;
};

}  // namespace wd
