#include "engine/physics/bullet/constraint.h"

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include "engine/core/time.h"

namespace wd {
namespace {

constexpr int FirstTurnAxis = 3;  // the library counts the three slides first
constexpr int JointIterations = 16;

/// The joint's axis becomes x and its secondary axis y.
Quat AxesOf(const Joint& joint) {
  const Vec3 x = Normalized(joint.Axis);
  const auto* configurable = dynamic_cast<const ConfigurableJoint*>(&joint);
  Vec3 z = configurable ? Normalized(glm::cross(x, configurable->SecondaryAxis)) : Vec3{};
  if (z == Vec3{}) z = Perpendicular(x);
  return LookRotation(z, glm::cross(z, x));
}

}  // namespace

Constraint::Constraint(btDynamicsWorld& world, Joint& joint, std::shared_ptr<Solid> own,
                       std::shared_ptr<Solid> connected)
    : Source(joint),
      _world(world),
      _own(std::move(own)),
      _connected(std::move(connected)),
      _ownFrame(ToBullet(Pose{joint.Anchor * joint.Owner().WorldScale(), AxesOf(joint)})),
      _connectedFrame(ToBullet(_connected ? _connected->Now : Pose{}).inverseTimes(ToBullet(_own->Now) * _ownFrame)),
      // With the own body first, the library's angles have the sign of the own body's turn.
      _native(_own->Native, _connected ? _connected->Native : _ground, _ownFrame, _connectedFrame) {
  if (joint.IsZeroWhenAligned) _connectedFrame.setBasis(_ownFrame.getBasis());
  if (joint.ConnectedAnchor) {
    const Vec3 scale = _connected ? _connected->Body->Owner().WorldScale() : Vec3{1};
    _connectedFrame.setOrigin(ToBullet(*joint.ConnectedAnchor * scale));
  }
  _native.setJointFeedback(&_feedback);
  _native.setOverrideNumSolverIterations(JointIterations);
  _world.addConstraint(&_native, !joint.EnableCollision);
  _own->Native.activate(true);
}

Constraint::~Constraint() {
  _world.removeConstraint(&_native);
  if (_own->IsDynamic()) _own->Native.activate(true);
}

void Constraint::BeginStep() {
  _force = _torque = {};
  _native.setFrames(Translation(-_own->Center) * _ownFrame,
                    Translation(_connected ? -_connected->Center : Vec3{}) * _connectedFrame);
  if (const auto* hinge = dynamic_cast<const HingeJoint*>(Source.Get())) Configure(*hinge);
  if (const auto* joint = dynamic_cast<const ConfigurableJoint*>(Source.Get())) Configure(*joint);
}

void Constraint::Configure(const HingeJoint& hinge) {
  LimitTurn(0, hinge.UseLimits ? std::optional(hinge.Limits) : std::nullopt);
  for (int axis : {1, 2}) LimitTurn(axis, JointLimits{});
  _native.enableSpring(FirstTurnAxis, hinge.UseSpring);
  _native.setStiffness(FirstTurnAxis, hinge.Spring.Spring);
  _native.setDamping(FirstTurnAxis, hinge.Spring.Damper);
  _native.setEquilibriumPoint(FirstTurnAxis, hinge.Spring.TargetPosition * DegToRad);
}

void Constraint::Configure(const ConfigurableJoint& joint) {
  for (int axis = 0; axis < 3; ++axis) {
    const std::optional<float>& play = joint.LinearLimits[axis];
    _native.setLimit(axis, play ? -*play : 1, play ? *play : -1);
    SoftenSlide(axis, joint.LinearLimitSpring);
    LimitTurn(axis, joint.AngularLimits[axis]);
    _native.enableMotor(FirstTurnAxis + axis, joint.AngularFriction > 0);
    _native.setMaxMotorForce(FirstTurnAxis + axis, joint.AngularFriction);
  }
}

/// A limit's spring and damper become, for the solver, the share of the error that it mends in one step and the give
/// of its impulse, which the solver weighs by the mass that the slide moves. Both are taken at the whole step.
void Constraint::SoftenSlide(int axis, const SoftJointLimitSpring& spring) {
  if (spring.Spring <= 0) return;
  constexpr float Step = Time::PhysicsStep;
  const float stiffness = Step * spring.Spring + spring.Damper;
  _native.setParam(BT_CONSTRAINT_STOP_ERP, Step * spring.Spring / stiffness, axis);
  _native.setParam(BT_CONSTRAINT_STOP_CFM, MassAlong(axis) / (Step * stiffness), axis);
}

float Constraint::MassAlong(int axis) {
  _native.calculateTransforms();
  const btVector3 way = _native.getCalculatedTransformA().getBasis().getColumn(axis);
  float inverse = _own->Native.computeImpulseDenominator(_native.getCalculatedTransformA().getOrigin(), way);
  if (_connected) {
    inverse += _connected->Native.computeImpulseDenominator(_native.getCalculatedTransformB().getOrigin(), way);
  }
  return inverse > 0 ? 1 / inverse : 0;
}

/// The library reads a lower limit above the upper one as none.
void Constraint::LimitTurn(int axis, const std::optional<JointLimits>& limits) {
  _native.setLimit(FirstTurnAxis + axis, limits ? limits->Min * DegToRad : 1, limits ? limits->Max * DegToRad : -1);
  _native.setBounce(FirstTurnAxis + axis, limits ? limits->Bounciness : 0);
}

void Constraint::EndSubStep(float shareOfStep) {
  const btVector3 lever = _native.getCalculatedTransformA().getOrigin() - _own->Native.getCenterOfMassPosition();
  _force += FromBullet(_feedback.m_appliedForceBodyA) * shareOfStep;
  _torque += FromBullet(_feedback.m_appliedTorqueBodyA - lever.cross(_feedback.m_appliedForceBodyA)) * shareOfStep;
}

bool Constraint::IsOverloaded() const {
  return Force() > Source->BreakForce || glm::length(_torque) > Source->BreakTorque;
}

}  // namespace wd
