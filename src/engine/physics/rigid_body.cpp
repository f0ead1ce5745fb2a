/*
 * Gives a body's pose, centre and inertia, gathers what pushes it, and enters it in the simulation
 * while it is active. Lasting forces add up in `_force` and `_torque` for the next step, while
 * impulses change the velocities at once. Centre and inertia read the settled solid, so that they
 * count changes still pending.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/bullet/simulation.h"

namespace wd {

Solid* RigidBody::SettledSolid() const {
  if (_solid) Simulation::Get().Settle();
  return _solid.get();
}

// The object may be shown between two steps, so the solid's own pose counts, unless there is no
// solid or it follows the object.
Pose RigidBody::TruePose() const { return _solid && !_solid->FollowsObject() ? _solid->Now : Owner().WorldPose(); }

void RigidBody::MovePosition(Vec3 position) {
  if (!_solid || !IsKinematic) return SetPosition(position);
  // Only the position is written, so a MoveRotation for the same step keeps its effect.
  _solid->Destination().Position = position;
}

void RigidBody::MoveRotation(const Quat& rotation) {
  if (!_solid || !IsKinematic) return SetRotation(rotation);
  _solid->Destination().Rotation = glm::normalize(rotation);
}

Vec3 RigidBody::WorldCenterOfMass() const {
  const Solid* solid = SettledSolid();
  // A pose only turns and shifts, so a centre set by hand is scaled first: 0.5 m down at scale 2
  // lies 1 m down.
  return TruePose().TransformPoint(CenterOfMass ? *CenterOfMass * Owner().WorldScale()
                                   : solid      ? solid->Center
                                                : Vec3{});
}

Vec3 RigidBody::PointVelocity(Vec3 point) const {
  return Velocity + glm::cross(AngularVelocity, point - WorldCenterOfMass());
}

glm::mat3 RigidBody::InverseInertia() const {
  if (IsKinematic) return glm::mat3{0};
  const Solid* solid = SettledSolid();
  const Vec3 inverse = 1.0f / (Solid::BoxInertia(solid ? solid->Extent.Size() : Vec3{}) * Mass * InertiaScale);
  const glm::mat3 axes = glm::mat3_cast(Rotation());
  // The moments are those of a box along the body's axes. Scaling the rotation's columns and
  // multiplying by its transpose turns them into world axes.
  return glm::mat3{axes[0] * inverse.x, axes[1] * inverse.y, axes[2] * inverse.z} * glm::transpose(axes);
}

bool RigidBody::IsSleeping() const { return _solid && !_solid->Native.isActive(); }

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (IsKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      _force += force;
      break;
    case ForceMode::Acceleration:
      _force += force * Mass;
      break;
    case ForceMode::Impulse:
      Velocity += force / Mass;
      break;
    case ForceMode::VelocityChange:
      Velocity += force;
      break;
  }
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (IsKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      _torque += torque;
      break;
    case ForceMode::Acceleration:
      // The inverse of a kinematic body is all zeros and could not be inverted back; the return
      // above keeps it from getting here.
      _torque += glm::inverse(InverseInertia()) * torque;
      break;
    case ForceMode::Impulse:
      AngularVelocity += InverseInertia() * torque;
      break;
    case ForceMode::VelocityChange:
      AngularVelocity += torque;
      break;
  }
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
  const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  const bool isGradual = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  // The mass goes in first, so that the lever yields a true torque. At 1500 kg, an acceleration of
  // 2 becomes 3000 N, and half a metre off the centre also 1500 N m.
  const Vec3 push = ignoresMass ? force * Mass : force;
  const ForceMode plainMode = isGradual ? ForceMode::Force : ForceMode::Impulse;
  AddForce(push, plainMode);
  AddTorque(glm::cross(position - WorldCenterOfMass(), push), plainMode);
}

void RigidBody::OnActivated() {
  Simulation::Get().AddBody(*this);
  RefreshColliders();
}

void RigidBody::OnDeactivated() {
  Simulation::Get().RemoveBody(*this);
  RefreshColliders();
}

void RigidBody::OnMoved(const Object& origin) {
  if (_solid) Simulation::Get().NoteMoved(*this, origin);
}

void RigidBody::RefreshColliders() {
  // Colliders are refreshed when the body alone is switched, not when its whole object has gone
  // inactive.
  if (!Owner().IsActive()) return;
  for (Collider* collider : Owner().GetAllInChildren<Collider>()) collider->Refresh();
}

}  // namespace wd
