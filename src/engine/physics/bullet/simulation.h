#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/current.h"
#include "engine/physics/bullet/constraint.h"
#include "engine/physics/bullet/contact_reports.h"
#include "engine/physics/bullet/convex_pairs.h"
#include "engine/physics/bullet/island_solver.h"
#include "engine/physics/bullet/sitting_out.h"
#include "engine/physics/bullet/solid.h"
#include "engine/physics/bullet/zone_reports.h"
#include "engine/physics/wheel_solver.h"

namespace wd {

/// Mirrors the scene's bodies, colliders and joints in the library's world, and steps it. Changes to the scene are
/// only noted when they happen, and taken in together by Settle.
class Simulation : public Current<Simulation>, private btOverlapFilterCallback {
 public:
  std::array<LayerMask, LayerCount> Meeting;  // for each layer, those that it meets

  Simulation();

  void AddBody(RigidBody& body);
  void RemoveBody(RigidBody& body);
  void NoteMoved(RigidBody& body, const Object& origin);
  void RefreshCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void NoteMoved(Collider& collider, const Object& origin);
  void AddJoint(Joint& joint) { _newJoints.emplace_back(joint); }
  void RemoveJoint(const Joint& joint);
  void Settle();

  void Step();
  void ShowPoses(float share);

  static Solid* SolidOf(const RigidBody& body) { return body._solid.get(); }
  bool CanTouch(const Solid& a, const Solid& b) const;
  template <class Visit>
  void ForEachSolid(const Bounds& bounds, Visit visit);
  /// The bodies in the world, with their bounds in the search tree, which `ForEachSolid` tests.
  template <class Visit>
  void ForEachBody(Visit visit);
  static const btDbvtAabbMm& TreeBoundsOf(const Solid& solid);

 private:
  /// Kinematic bodies get their velocities from us, not from their last two poses.
  struct NativeWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void saveKinematicState(btScalar) override {}
    void createPredictiveContacts(btScalar seconds) override;
  };

  static btDefaultCollisionConstructionInfo ConfigurationInfo();
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  void Attach(const std::shared_ptr<Piece>& piece);
  void Detach(Piece& piece);
  void Follow(const std::shared_ptr<Piece>& piece);
  void WakeAround(const Solid& solid);

  void PrepareJoints();
  void Simulate();
  int SubStepsFor(float seconds) const;
  static bool IsGuarded(const Solid& solid);
  void SimulatePart(float seconds, float shareDone);
  void HoldOutOfReach(SittingOut& outOfReach);
  void CatchUp(SittingOut& waiting);
  void NoteClearOfScenery(bool wasWhole);
  void BreakOverloadedJoints();
  void Show(Solid& solid, float share);

  ConvexPairs _convexPairs;
  btDefaultCollisionConfiguration _configuration{ConfigurationInfo()};
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  IslandSolver _solver;
  NativeWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};

  long _lastSerial = 0;
  std::vector<std::shared_ptr<Solid>> _bodies;
  std::vector<std::shared_ptr<Piece>> _changedPieces;
  bool _isSettled = true;
  bool _isShowing = false;
  std::vector<Solid*> _displaced;  // by a body above them in the scene, while poses are shown
  std::vector<Ref<Joint>> _newJoints;
  std::vector<std::unique_ptr<Constraint>> _constraints;
  WheelSolver _wheels;
  ContactReports _contacts;
  ZoneReports _zones;
};

template <class Visit>
void Simulation::ForEachSolid(const Bounds& bounds, Visit visit) {
  struct Callback : btBroadphaseAabbCallback {
    Visit& Visitor;
    explicit Callback(Visit& visitor) : Visitor(visitor) {}
    bool process(const btBroadphaseProxy* proxy) override {
      Visitor(Solid::Of(*static_cast<btCollisionObject*>(proxy->m_clientObject)));
      return true;
    }
  } callback{visit};
  _broadphase.aabbTest(ToBullet(bounds.Min), ToBullet(bounds.Max), callback);
}

template <class Visit>
void Simulation::ForEachBody(Visit visit) {
  for (const auto& solid : _bodies) {
    if (solid->IsInWorld()) visit(*solid, TreeBoundsOf(*solid));
  }
}

}  // namespace wd
