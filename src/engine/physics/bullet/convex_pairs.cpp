#include "engine/physics/bullet/convex_pairs.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

#include <array>

namespace wd {
namespace {

constexpr float Leeway = 0.01f;  // m beyond the contact distance, against rounding in the supports

/// How far apart two convex shapes stand along an axis that points from the first to the second: negative where their
/// shadows on it overlap. Margins included.
float GapAlong(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b, const btVector3& axis) {
  const auto& shapeA = static_cast<const btConvexShape&>(*a.getCollisionShape());
  const auto& shapeB = static_cast<const btConvexShape&>(*b.getCollisionShape());
  const btTransform& frameA = a.getWorldTransform();
  const btTransform& frameB = b.getWorldTransform();
  const btVector3 farthestA = frameA * shapeA.localGetSupportingVertex(axis * frameA.getBasis());
  const btVector3 nearestB = frameB * shapeB.localGetSupportingVertex(-axis * frameB.getBasis());
  return (nearestB - farthestA).dot(axis);
}

class Pair : public btConvexConvexAlgorithm {
 public:
  Pair(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
       const btCollisionObjectWrapper* b, btConvexPenetrationDepthSolver* depth)
      : btConvexConvexAlgorithm(info.m_manifold, info, a, b, depth, 0, 3), _sharesManifold(info.m_manifold) {}

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* result) override {
    if (StandApart(*a, *b, *result)) {
      Forget(*result);
      return;
    }
    btConvexConvexAlgorithm::processCollision(a, b, info, result);
    RememberContactNormal(*a);
  }

 private:
  bool StandApart(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b,
                  const btManifoldResult& result) {
    const btPersistentManifold* manifold = getManifold();
    if (!manifold) return false;
    const float reach = manifold->getContactBreakingThreshold() + result.m_closestPointDistanceThreshold + Leeway;
    const btVector3 between = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
    std::array<btVector3, 2> axes{_apart, between};
    for (btVector3& axis : axes) {
      if (axis.length2() < SIMD_EPSILON) continue;
      axis.normalize();
      if (GapAlong(a, b, axis) > reach) {
        _apart = axis;
        return true;
      }
    }
    return false;
  }

  /// The contacts that the pair held are out of reach now; the library drops them when it refreshes them, and the
  /// owner of a shared list refreshes it itself.
  void Forget(btManifoldResult& result) {
    auto* manifold = const_cast<btPersistentManifold*>(getManifold());
    if (_sharesManifold || manifold->getNumContacts() == 0) return;
    result.setPersistentManifold(manifold);
    result.refreshContactPoints();
  }

  /// Where they touch, the normal is the axis along which they will part.
  void RememberContactNormal(const btCollisionObjectWrapper& a) {
    const btPersistentManifold* manifold = getManifold();
    if (!manifold || manifold->getNumContacts() == 0) return;
    const btVector3 normalOnB = manifold->getContactPoint(0).m_normalWorldOnB;
    _apart = manifold->getBody0() == a.getCollisionObject() ? -normalOnB : normalOnB;
  }

  btVector3 _apart{0, 0, 0};  // from the first shape toward the second
  bool _sharesManifold;
};

}  // namespace

struct ConvexPairs::Create : btCollisionAlgorithmCreateFunc {
  btConvexPenetrationDepthSolver* Depth;
  explicit Create(btConvexPenetrationDepthSolver* depth) : Depth(depth) {}

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Pair));
    return new (memory) Pair(info, a, b, Depth);
  }
};

int ConvexPairs::LargestPair() { return int(sizeof(Pair)); }

ConvexPairs::ConvexPairs()
    : _depth(std::make_unique<btGjkEpaPenetrationDepthSolver>()), _create(std::make_unique<Create>(_depth.get())) {}

ConvexPairs::~ConvexPairs() = default;

void ConvexPairs::RegisterWith(btCollisionDispatcher& dispatcher) {
  for (const int first : {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}) {
    for (const int second : {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}) {
      if (first != BOX_SHAPE_PROXYTYPE || second != BOX_SHAPE_PROXYTYPE)
        dispatcher.registerCollisionCreateFunc(first, second, _create.get());
    }
  }
}

}  // namespace wd
