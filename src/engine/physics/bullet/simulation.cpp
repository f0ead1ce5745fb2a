#include "engine/physics/bullet/simulation.h"

#include <algorithm>
#include <span>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/bullet/contact_tuning.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/end_bounds.h"
#include "engine/physics/bullet/sub_steps.h"

namespace wd {

Simulation::Simulation() {
  _convexPairs.RegisterWith(_dispatcher);
  Meeting.fill(LayerMask::All());
  InstallContactTuning();
  _world.getPairCache()->setOverlapFilterCallback(this);
  _world.setForceUpdateAllAabbs(false);
  // New pairs are found once a step, tree against tree, and not by each moved body as it moves: a falling heap moves
  // most of its bodies beyond their bounds' margins in every step.
  _broadphase.m_deferedcollide = true;
  btContactSolverInfo& solver = _world.getSolverInfo();
  solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  solver.m_restitutionVelocityThreshold = 2;  // m/s
  // Overlaps are undone without adding speed, so nothing is shot out of what it was pressed into.
  solver.m_splitImpulsePenetrationThreshold = -0.005f;
  // Islands are not lumped together, so that each is solved as what it holds asks.
  solver.m_minimumSolverBatchSize = 1;
}

btDefaultCollisionConstructionInfo Simulation::ConfigurationInfo() {
  btDefaultCollisionConstructionInfo info;
  info.m_customCollisionAlgorithmMaxElementSize = ConvexPairs::LargestPair();
  return info;
}

/// The library sweeps a body ahead of its contacts only beyond a motion threshold, which our bodies leave at zero,
/// and would work out every body's next pose to find that out.
void Simulation::NativeWorld::createPredictiveContacts(btScalar seconds) {
  const int count = m_nonStaticRigidBodies.size();
  const auto bodies = count > 0 ? std::span(&m_nonStaticRigidBodies[0], std::size_t(count)) : std::span<btRigidBody*>{};
  const bool sweepsAny =
      std::ranges::any_of(bodies, [](const btRigidBody* body) { return body->getCcdSquareMotionThreshold() != 0; });
  if (sweepsAny) return btDiscreteDynamicsWorld::createPredictiveContacts(seconds);
  releasePredictiveContacts();
  for (btRigidBody* body : bodies) body->setHitFraction(1);
}

bool Simulation::CanTouch(const Solid& a, const Solid& b) const {
  if (a.Pieces.empty() || b.Pieces.empty() || a.IsZone() || b.IsZone()) return false;
  return (a.IsDynamic() || b.IsDynamic()) && Meeting[a.Pieces[0]->Layer].Contains(b.Pieces[0]->Layer);
}

const btDbvtAabbMm& Simulation::TreeBoundsOf(const Solid& solid) {
  return static_cast<const btDbvtProxy*>(solid.Native.getBroadphaseHandle())->leaf->volume;
}

bool Simulation::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  return CanTouch(Solid::Of(*static_cast<btCollisionObject*>(a->m_clientObject)),
                  Solid::Of(*static_cast<btCollisionObject*>(b->m_clientObject)));
}

void Simulation::Step() {
  Settle();
  _wheels.Step();
  for (const auto& solid : _bodies) solid->BeginStep();
  PrepareJoints();
  Simulate();

  float longestTravel = 0;
  for (const auto& solid : _bodies) {
    solid->EndStep();
    longestTravel = std::max(longestTravel, glm::distance(solid->Now.Position, solid->Before.Position));
  }
  ShowPoses(1);
  Settle();
  _zones.Gather(longestTravel);

  _contacts.Deliver();
  _zones.Deliver();
  BreakOverloadedJoints();
}

void Simulation::Simulate() {
  if (_bodies.empty()) return;
  SittingOut outOfReach;
  bool isWhole = true;
  for (float left = Time::PhysicsStep; left > 0;) {
    const int parts = SubStepsFor(left);
    if (parts > 1 && left == Time::PhysicsStep) HoldOutOfReach(outOfReach);
    isWhole = isWhole && parts == 1;
    const float seconds = left / float(parts);
    left = parts == 1 ? 0 : left - seconds;
    SimulatePart(seconds, 1 - left / Time::PhysicsStep);
  }
  CatchUp(outOfReach);
  NoteClearOfScenery(isWhole);
  UpdateEndBounds(_world, _broadphase);
}

int Simulation::SubStepsFor(float seconds) const {
  int parts = 1;
  for (const auto& solid : _bodies) {
    if (IsGuarded(*solid)) parts = std::max(parts, wd::SubStepsFor(*solid, seconds));
  }
  return parts;
}

bool Simulation::IsGuarded(const Solid& solid) {
  return solid.Body->ContinuousCollision && solid.IsDynamic() && !solid.Pieces.empty() && solid.Native.isActive();
}

void Simulation::SimulatePart(float seconds, float shareDone) {
  for (const auto& solid : _bodies) solid->BeginSubStep();
  _world.stepSimulation(seconds, 0);
  // What sits out was not tested, so its contacts are those of an earlier part.
  _contacts.Gather(_dispatcher, [](const btPersistentManifold& manifold) {
    const btCollisionObject &a = *manifold.getBody0(), &b = *manifold.getBody1();
    return a.isActive() || b.isActive() || (!SittingOut::IsSittingOut(a) && !SittingOut::IsSittingOut(b));
  });
  for (const auto& solid : _bodies) solid->EndSubStep(shareDone);
  for (const auto& constraint : _constraints) constraint->EndSubStep(seconds / Time::PhysicsStep);
}

/// Debris beyond the reach of every guarded body cannot meet it within the step, so it need not follow its parts.
void Simulation::HoldOutOfReach(SittingOut& outOfReach) {
  std::vector<Bounds> reaches;
  for (const auto& solid : _bodies) {
    if (IsGuarded(*solid)) reaches.push_back(ReachOf(*solid, Time::PhysicsStep));
  }
  for (const auto& solid : _bodies) {
    const btRigidBody& native = solid->Native;
    const bool isLoose = solid->IsDynamic() && native.isActive() && native.getNumConstraintRefs() == 0;
    if (!isLoose || solid->Body->ContinuousCollision) continue;
    const btBroadphaseProxy& proxy = *native.getBroadphaseHandle();
    const Bounds bounds{FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)};
    if (std::ranges::none_of(reaches, [&](const Bounds& reach) { return reach.Intersects(bounds); }))
      outOfReach.Hold(*solid);
  }
}

/// What sat out the parts takes the whole step at once, while what took them sits out in its turn.
void Simulation::CatchUp(SittingOut& waiting) {
  if (waiting.IsEmpty()) return;
  SittingOut stepped;
  for (const auto& solid : _bodies) {
    if (solid->IsDynamic() && solid->Native.isActive()) stepped.Hold(*solid);
  }
  waiting.Release();
  for (const auto& solid : _bodies) {
    if (waiting.WasHeld(solid->Native)) solid->BeginSubStep();
  }
  _world.stepSimulation(Time::PhysicsStep, 0);
  _contacts.Gather(_dispatcher, [&](const btPersistentManifold& manifold) {
    return waiting.WasHeld(*manifold.getBody0()) || waiting.WasHeld(*manifold.getBody1());
  });
}

/// The library found this step's pairs from each body's bounds over the whole step. Debris that met no scenery
/// there, and that nothing touched or held to turn it from its course, ended the step where those bounds said.
void Simulation::NoteClearOfScenery(bool wasWhole) {
  for (const auto& solid : _bodies) solid->IsClearOfScenery = wasWhole && solid->Native.getNumConstraintRefs() == 0;
  if (!wasWhole) return;
  const btBroadphasePairArray& pairs = _broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    Solid& a = Solid::Of(*static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
    Solid& b = Solid::Of(*static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
    if (!a.IsDynamic()) b.IsClearOfScenery = false;
    if (!b.IsDynamic()) a.IsClearOfScenery = false;
  }
  for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() == 0) continue;
    Solid::Of(*manifold.getBody0()).IsClearOfScenery = Solid::Of(*manifold.getBody1()).IsClearOfScenery = false;
  }
}

void Simulation::RemoveJoint(const Joint& joint) {
  std::erase_if(_newJoints, [&](const Ref<Joint>& waiting) { return waiting.Get() == &joint; });
  std::erase_if(_constraints, [&](const auto& constraint) { return constraint->Source.Get() == &joint; });
}

void Simulation::PrepareJoints() {
  for (const Ref<Joint>& joint : std::exchange(_newJoints, {})) {
    const RigidBody* own = joint->Owner().Get<RigidBody>();
    const RigidBody* connected = joint->ConnectedBody.Get();
    if (joint->IsDoomed()) continue;
    if (!own) {
      Log::Error("The joint on \"{}\" has no rigid body", joint->Owner().Name);
    } else if (!own->_solid || (connected && !connected->_solid)) {
      _newJoints.push_back(joint);
    } else {
      std::shared_ptr<Solid> other = connected ? std::shared_ptr<Solid>(connected->_solid) : nullptr;
      _constraints.push_back(std::make_unique<Constraint>(_world, *joint, own->_solid, std::move(other)));
    }
  }
  std::erase_if(_constraints, [](const auto& each) { return each->Source->IsDoomed() || !each->HasItsBodies(); });
  for (const auto& constraint : _constraints) constraint->BeginStep();
}

void Simulation::BreakOverloadedJoints() {
  std::vector<std::pair<Ref<Joint>, float>> broken;
  for (const auto& constraint : _constraints) {
    if (constraint->IsOverloaded()) broken.emplace_back(constraint->Source, constraint->Force());
  }
  for (const auto& [joint, force] : broken) {
    joint->Owner().Send(&Component::OnJointBroken, force);
    joint->Destroy();
  }
}

void Simulation::ShowPoses(float share) {
  Settle();
  _isShowing = true;
  for (const auto& solid : _bodies) {
    if (!solid->IsShownAtRest && !solid->FollowsObject()) Show(*solid, share);
  }
  for (std::size_t i = 0; i < _displaced.size(); ++i) Show(*_displaced[i], share);
  _displaced.clear();
  _isShowing = false;
}

void Simulation::Show(Solid& solid, float share) {
  solid.Body->Owner().SetWorldPose(solid.PoseToShow(share));
  solid.IsShownAtRest = solid.Now == solid.Before;
}

}  // namespace wd
