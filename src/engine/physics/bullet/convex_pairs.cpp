#include "engine/physics/bullet/convex_pairs.h"

#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <array>

#include "engine/core/math.h"
#include "engine/physics/bullet/closest_points.h"
#include "engine/physics/bullet/mesh_pairs.h"
#include "engine/physics/bullet/solid.h"

namespace wd {
namespace {

constexpr float Leeway = 0.01f;    // m beyond the contact distance, against rounding in the supports
constexpr int MinimumPoints = 3;   // the library's own, for a pair that it searches itself
constexpr float MostTurn = 0.05f;  // rad that a touching pair may turn against itself before it is searched again
constexpr float MostShift = 0.1f;  // m that a touching pair of rubble may slide before it is searched again
constexpr float MostDrift = 1.5f;  // m/s of a touching pair with a car that is not searched again; faster, it is a blow
const btVector3 Up{0, 1, 0};

btVector3 VelocityOf(const btCollisionObject& object) {
  const btRigidBody* body = btRigidBody::upcast(&object);
  return body ? body->getLinearVelocity() : btVector3{0, 0, 0};
}

bool SplitsSteps(const btCollisionObject& object) { return Solid::Of(object).SplitsSteps(); }

/// Two convex shapes where they are now.
struct Placed {
  const btCollisionObject& ObjectA;
  const btCollisionObject& ObjectB;
  const btConvexShape& A;
  const btConvexShape& B;
  const btTransform& FrameA;
  const btTransform& FrameB;

  Placed(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b)
      : ObjectA(*a.getCollisionObject()),
        ObjectB(*b.getCollisionObject()),
        A(static_cast<const btConvexShape&>(*a.getCollisionShape())),
        B(static_cast<const btConvexShape&>(*b.getCollisionShape())),
        FrameA(a.getWorldTransform()),
        FrameB(b.getWorldTransform()) {}

  btVector3 Between() const { return FrameB.getOrigin() - FrameA.getOrigin(); }
  btVector3 Drift() const { return VelocityOf(ObjectB) - VelocityOf(ObjectA); }
  /// Where the second is, as the first sees it.
  btVector3 Offset() const { return FrameA.invXform(FrameB.getOrigin()); }
  /// How the second is turned, as the first sees it.
  btQuaternion Turn() const {
    btQuaternion turn;
    FrameA.getBasis().transposeTimes(FrameB.getBasis()).getRotation(turn);
    return turn;
  }

  /// Along a unit axis that points from the first to the second: the point of the second that reaches farthest
  /// back, and how far it stands beyond the first, negative where their shadows on the axis overlap. Margins
  /// included, though the cores are what is searched.
  struct Shadows {
    btVector3 NearestB;
    float Gap;
  };
  Shadows Along(const btVector3& axis) const {
    const btVector3 farthestA = FrameA * A.localGetSupportingVertexWithoutMargin(axis * FrameA.getBasis());
    const btVector3 nearestB = FrameB * B.localGetSupportingVertexWithoutMargin(-axis * FrameB.getBasis());
    return {nearestB - axis * B.getMargin(), (nearestB - farthestA).dot(axis) - A.getMargin() - B.getMargin()};
  }
};

/// The library's convex pair, with two shortcuts. A pair remembers the axis that last kept it apart, and while the
/// two still stand apart along it by more than the contact distance, nothing is searched. Otherwise one closest-point
/// search finds the contact, where the library would run two; it is left the pairs where that search gives up.
class Pair : public btConvexConvexAlgorithm {
 public:
  Pair(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
       const btCollisionObjectWrapper* b, btConvexPenetrationDepthSolver* depth)
      : btConvexConvexAlgorithm(info.m_manifold, info, a, b, depth, 0, MinimumPoints),
        _sharesManifold(info.m_manifold) {}

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* result) override {
    const Placed placed(*a, *b);
    // A pair that touched in the last step would not be shown apart by the axes that parted it before.
    const bool touched = Manifold() && Manifold()->getNumContacts() > 0;
    if (!touched && StandApart(placed, *result)) {
      Refresh(*result);
    } else if (!Follow(placed, *result) && !Search(placed, *result)) {
      _searchedNormal.setZero();  // the library's contacts say nothing of where to look next time
      btConvexConvexAlgorithm::processCollision(a, b, info, result);
    }
    RememberContactNormal(*a);
  }

 private:
  /// The first meeting goes through the library, which also makes the pair's list of contacts.
  btPersistentManifold* Manifold() { return const_cast<btPersistentManifold*>(getManifold()); }

  float Reach(const btManifoldResult& result) {
    return Manifold()->getContactBreakingThreshold() + result.m_closestPointDistanceThreshold;
  }

  bool StandApart(const Placed& placed, const btManifoldResult& result) {
    if (!Manifold()) return false;
    std::array<btVector3, 2> axes{_apart, placed.Between()};
    for (btVector3& axis : axes) {
      if (axis.length2() < SIMD_EPSILON) continue;
      axis.normalize();
      if (placed.Along(axis).Gap > Reach(result) + Leeway) {
        _apart = axis;
        return true;
      }
    }
    return false;
  }

  /// While a touching pair has barely turned since its last search, the normal found then still holds, and the point
  /// of the second that reaches farthest along it is the contact.
  bool Follow(const Placed& placed, btManifoldResult& result) {
    if (!Manifold() || Manifold()->getNumContacts() == 0 || _searchedNormal.isZero()) return false;
    if (HasMoved(placed) || placed.Turn().angleShortestPath(_searchedTurn) > MostTurn) return false;
    const btVector3 axis = placed.FrameA.getBasis() * _searchedNormal;  // from the first toward the second
    const auto [nearestB, gap] = placed.Along(axis);
    result.setPersistentManifold(Manifold());
    if (gap < Reach(result)) result.addContactPoint(-axis, nearestB, gap);
    Refresh(result);
    return true;
  }

  /// The direction found is also the one along which the pair stands farthest apart, if it does.
  /// A car is searched again at every blow, so that it handles alike wherever it meets rubble; rubble only once it
  /// has slid a little against itself.
  bool HasMoved(const Placed& placed) const {
    if (SplitsSteps(placed.ObjectA) || SplitsSteps(placed.ObjectB)) return placed.Drift().length2() > Square(MostDrift);
    return placed.Offset().distance2(_searchedOffset) > Square(MostShift);
  }

  void NoteSearched(const Placed& placed, const btVector3& normalOnB) {
    _apart = -normalOnB;
    _searchedOffset = placed.Offset();
    _searchedTurn = placed.Turn();
    _searchedNormal = -normalOnB * placed.FrameA.getBasis();
  }

  /// One search of the two cores; where those overlap, a second of the shapes with their margins for the depth.
  bool Search(const Placed& placed, btManifoldResult& result) {
    if (!Manifold()) return false;
    result.setPersistentManifold(Manifold());
    const btVector3 between = placed.Between();
    const btVector3 guess = _apart.length2() > SIMD_EPSILON ? _apart : between.length2() > SIMD_EPSILON ? between : Up;
    const auto touch = SearchTouch(placed.A, placed.FrameA, placed.B, placed.FrameB, guess);
    if (!touch) return false;
    if (touch->Distance < Reach(result)) result.addContactPoint(touch->NormalOnB, touch->PointOnB, touch->Distance);
    NoteSearched(placed, touch->NormalOnB);
    Refresh(result);
    return true;
  }

  /// Its contacts are measured again where the shapes are now, and those out of reach go. The owner of a shared list
  /// refreshes it itself.
  void Refresh(btManifoldResult& result) {
    if (_sharesManifold || Manifold()->getNumContacts() == 0) return;
    result.setPersistentManifold(Manifold());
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
  btVector3 _searchedOffset{0, 0, 0};
  btQuaternion _searchedTurn = btQuaternion::getIdentity();
  btVector3 _searchedNormal{0, 0, 0};  // in the first shape's axes, toward the second; zero until our search found one
  bool _sharesManifold;
};

}  // namespace

template <class Algorithm>
struct ConvexPairs::Create : btCollisionAlgorithmCreateFunc {
  btConvexPenetrationDepthSolver* Depth;
  explicit Create(btConvexPenetrationDepthSolver* depth) : Depth(depth) {}

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
    return new (memory) Algorithm(info, a, b, Depth);
  }
};

int ConvexPairs::LargestPair() { return int(std::max(sizeof(Pair), sizeof(MeshPair))); }

ConvexPairs::ConvexPairs()
    : _depth(std::make_unique<btGjkEpaPenetrationDepthSolver>()),
      _createPair(std::make_unique<Create<Pair>>(_depth.get())) {
  for (auto& create : _createMeshPair) {
    create = std::make_unique<MeshPair::Create>();
    create->Depth = _depth.get();
  }
  _createMeshPair[1]->m_swapped = true;
}

ConvexPairs::~ConvexPairs() = default;

void ConvexPairs::RegisterWith(btCollisionDispatcher& dispatcher) {
  btCollisionConfiguration& library = *dispatcher.getCollisionConfiguration();
  _createMeshPair[0]->ForCar =
      library.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE);
  _createMeshPair[1]->ForCar =
      library.getCollisionAlgorithmCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
  for (const int first : {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}) {
    for (const int second : {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}) {
      if (first != BOX_SHAPE_PROXYTYPE || second != BOX_SHAPE_PROXYTYPE)
        dispatcher.registerCollisionCreateFunc(first, second, _createPair.get());
    }
    dispatcher.registerCollisionCreateFunc(first, TRIANGLE_MESH_SHAPE_PROXYTYPE, _createMeshPair[0].get());
    dispatcher.registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, first, _createMeshPair[1].get());
  }
}

}  // namespace wd
