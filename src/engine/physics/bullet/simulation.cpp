#include "engine/physics/bullet/simulation.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/bullet/contact_tuning.h"
#include "engine/physics/bullet/sub_steps.h"

namespace wd {

Simulation::Simulation() {
  _convexPairs.RegisterWith(_dispatcher);
  Meeting.fill(LayerMask::All());
  InstallContactTuning();
  _world.getPairCache()->setOverlapFilterCallback(this);
  _world.setForceUpdateAllAabbs(false);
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

bool Simulation::CanTouch(const Solid& a, const Solid& b) const {
  if (a.Pieces.empty() || b.Pieces.empty() || a.IsZone() || b.IsZone()) return false;
  return (a.IsDynamic() || b.IsDynamic()) && Meeting[a.Pieces[0]->Layer].Contains(b.Pieces[0]->Layer);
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
  for (float left = Time::PhysicsStep; left > 0 && !_bodies.empty();) {
    int parts = 1;
    for (const auto& solid : _bodies) {
      const bool isGuarded = solid->Body->ContinuousCollision && solid->IsDynamic() && !solid->Pieces.empty();
      if (isGuarded && solid->Native.isActive()) parts = std::max(parts, SubStepsFor(*solid, left));
    }
    const float seconds = left / float(parts);
    left = parts == 1 ? 0 : left - seconds;

    for (const auto& solid : _bodies) solid->BeginSubStep();
    _world.stepSimulation(seconds, 0);
    _contacts.Gather(_dispatcher);
    for (const auto& solid : _bodies) solid->EndSubStep(1 - left / Time::PhysicsStep);
    for (const auto& constraint : _constraints) constraint->EndSubStep(seconds / Time::PhysicsStep);
  }
  if (!_bodies.empty()) _world.updateAabbs();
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
