/*
 * Reads a wheel collider each physics step, keeps smoothed slip, ground, suspension and
 * temperature, and writes grip, brake torque and an anti-roll force back. The brake setters only
 * store a wanted torque that later steps work towards, while motor torque and steering go straight
 * to the collider. Each frame, the view of a visible vehicle's wheel is placed and spun from a
 * newly read pose. Death detaches the view as a body of its own, and RestoreObject reverses that
 * with the parent and rotations stored in OnCreated. BikeWheel replaces only how the view is
 * placed.
 */
#include "vehicle/drive/wheel.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "vehicle/damage/detachable_object.h"
#include "vehicle/drive/vehicle_controller.h"

namespace wd::Vantor {
namespace {

constexpr float SlidingSideGrip = 0.3f;  // the share left to a tyre that spins or is locked
constexpr float ViewFollowShare = 0.3f;  // a frame
constexpr float DegreesPerSecondPerRpm = 6.28f;

void ConfigureSubSteps(WheelCollider& collider) { collider.ConfigureSubSteps(40, 100, 20); }

}  // namespace

void Wheel::OnCreated() {
  _vehicle = Owner().GetInParents<VehicleController>();
  if (!_vehicle) {
    Log::Error("[Wheel] Parents without CarController");
    RemoveNow(this);
    return;
  }
  _wheelCollider = WheelCollider();
  ConfigureSubSteps(*_wheelCollider);
  _initialPos = Owner().LocalPosition();
  InitDamageObject();
  for (Object* child : WheelView->Children()) _initialChildRotations.emplace_back(child, child->LocalRotation());
  _initialParent = WheelView->Parent();
  SetCurrentGroundConfig(DefaultGroundConfig());
  _vehicle->AfterResetVehicleAction.Add(*this, &Wheel::OnResetAction);
  ReadPose();
  _suspensionPos = _prevSuspensionPos = MeasureSuspension();
}

void Wheel::SetMotorTorque(float torque, bool force) {
  if (DriveWheel || force) WheelCollider().MotorTorque = torque;
}

void Wheel::SetSteerAngle(float angle) {
  if (IsSteeringWheel()) WheelCollider().SteerAngle = SteerPercent * angle;
}

void Wheel::OnPhysicsStep() {
  // The order matters: the pose feeds the suspension reading, and the contact gives the slip that
  // heat and stiffness are worked out from.
  ReadPose();
  if (const auto& hit = _wheelCollider->GroundHit()) {
    ReadContact(*hit);
  } else {
    ReadAir();
  }
  const float heat = HasForwardSlip() || HasSideSlip() ? 1 : 0;
  _wheelTemperature = MoveTowards(_wheelTemperature, heat, TemperatureChangeSpeed * Time::PhysicsStep);
  ApplyStiffness();
  ApplyBrake();
  ApplyAntiRoll();
}

void Wheel::ReadPose() {
  _pose = _wheelCollider->WorldPose();
  _localPosition = Owner().InverseTransformPoint(_pose.Position);
}

float Wheel::MeasureSuspension() const {
  // With the centre at 0 and 0.3 m of travel, a hub at -0.3 gives 0 and one at -0.1 gives 0.67.
  return InverseLerp(_wheelCollider->Center.y - _wheelCollider->SuspensionDistance, _wheelCollider->Center.y,
                     _localPosition.y);
}

void Wheel::ReadContact(const WheelHit& hit) {
  _hit = hit;
  _hitPoint = hit.Point;
  // Half old, half new, which smooths the raw slip: from 0, a steady 0.8 reads 0.4, 0.6, 0.7.
  _currentForwardSlip = (_currentForwardSlip + std::abs(hit.ForwardSlip)) / 2;
  _currentSidewaysSlip = (_currentSidewaysSlip + std::abs(hit.SidewaysSlip)) / 2;
  _forwardSlipNormalized = _currentForwardSlip / _wheelCollider->ForwardFriction.ExtremumSlip;
  _sidewaysSlipNormalized = _currentSidewaysSlip / _wheelCollider->SidewaysFriction.ExtremumSlip;
  _slipNormalized = std::max(_forwardSlipNormalized, _sidewaysSlipNormalized);

  const IGroundEntity* ground = hit.Other ? GroundDetection::GetGroundEntity(hit.Other->Owner()) : nullptr;
  SetCurrentGroundConfig(ground ? ground->GetGroundConfig(hit.Point) : DefaultGroundConfig());
  _prevSuspensionPos = std::exchange(_suspensionPos, MeasureSuspension());
}

void Wheel::ReadAir() {
  ClearSlip();
  _forwardSlipNormalized = _sidewaysSlipNormalized = 0;
  // Both are cleared together, so leaving the ground shows no jump in SuspensionPosDiff.
  _suspensionPos = _prevSuspensionPos = 0;
  SetCurrentGroundConfig(DefaultGroundConfig());
}

/// The stiffness is taken when the ground changes, not read afresh each step.
void Wheel::SetCurrentGroundConfig(GroundConfigPtr config) {
  if (config == _currentGroundConfig) return;
  _currentGroundConfig = std::move(config);
  _groundStiffness = _currentGroundConfig->WheelStiffness;
}

void Wheel::ApplyStiffness() {
  _wheelCollider->ForwardFriction.Stiffness = _groundStiffness;
  // Side grip falls once forward slip passes its peak: a normalized slip of 1 keeps all of it, 1.5
  // keeps 0.65 and 2 keeps 0.3.
  _wheelCollider->SidewaysFriction.Stiffness = _groundStiffness * Lerp(SlidingSideGrip, 1, 2 - _forwardSlipNormalized);
}

void Wheel::ApplyBrake() {
  float& torque = _wheelCollider->BrakeTorque;
  // Torque builds up by a share of what is missing but lets go at once. With BrakeSpeed 2 and
  // steps of 0.02 s, a request for 1000 goes 0, 40, 78.4.
  torque = CurrentBrakeTorque > torque ? Lerp(torque, CurrentBrakeTorque, BrakeSpeed * Time::PhysicsStep)
                                       : CurrentBrakeTorque;
}

void Wheel::ApplyAntiRoll() {
  if (!AntiRollWheel || !IsGrounded() || !_vehicle->IsAssembled()) return;
  // The partner may step before or after this wheel; measuring it afresh keeps the two forces equal and opposite.
  AntiRollWheel->ReadPose();
  const float partner = AntiRollWheel->IsGrounded() ? AntiRollWheel->MeasureSuspension() : 0;
  RigidBody& body = _vehicle->RB();
  // Pushes the body up over the more compressed wheel: 0.7 against 0.4 gives 0.3 * AntiRollBar * 3
  // * Mass. The matching downward push comes from the partner's own step, if its AntiRollWheel
  // points back here.
  const float force = (_suspensionPos - partner) * AntiRollBar * 3 * body.Mass;
  body.AddForceAtPosition(Owner().Up() * force, Owner().Position());
}

bool Wheel::AdvanceView() {
  if (!_vehicle->VehicleIsVisible()) return false;
  ReadPose();
  _currentRotateAngle = Repeat(_currentRotateAngle + RPM() * Time::Delta() * DegreesPerSecondPerRpm, 360);
  return true;
}

void Wheel::OnLateFrame() {
  if (!AdvanceView()) return;
  const Vec3 position = Lerp(WheelView->LocalPosition(), _localPosition, ViewFollowShare);
  const Quat steered = AngleAxis(SuspensionTilt(), Axis::Forward) * AngleAxis(_wheelCollider->SteerAngle, Axis::Up);
  // The rotations apply from right to left: spin about the axle, then steering, then tilt, so the
  // axle itself steers and leans.
  WheelView->SetLocalPose({position, steered * Spin()});
  if (WheelHub) WheelHub->SetLocalPose({position, steered});
}

float Wheel::SuspensionTilt() const {
  const float x = Owner().LocalPosition().x;
  if (DependentSuspension && AntiRollWheel) {
    const float side = Sign(x - AntiRollWheel->Owner().LocalPosition().x);
    // Seen from the partner, both the side and the difference change sign, so the two wheels tilt
    // alike. Positions 0.8 and 0.4 with a maximum of 10 degrees give 2 degrees.
    return side * (_suspensionPos - AntiRollWheel->_suspensionPos) * MaxSuspensionWheelAngle / 2;
  }
  return Sign(x) * (_suspensionPos - 0.5f) * MaxSuspensionWheelAngle;
}

void Wheel::SetDamage(float damage) {
  damage = GetClampedDamage(damage);
  MoveableDO::SetDamage(damage);
  const Quat wobble = AngleAxis(MaxVisualDamageAngle * damage / InitHealth(), Axis::Up);
  // Builds on the present rotation, so repeated damage adds up until RestoreObject puts the stored
  // one back. A damage of 40 with an InitHealth() of 100 and 5 degrees adds 2 degrees.
  for (const auto& [child, initial] : _initialChildRotations) child->SetLocalRotation(child->LocalRotation() * wobble);
}

void Wheel::DoDeath() {
  ClearSlip();
  _hit = {};
  SetAttached(false);
  BuildInert([this] {
    auto& body = WheelView->GetOrAdd<RigidBody>();
    body.Mass = _wheelCollider->Mass;
    // The body's velocity at this point includes its turning, so the wheel leaves with the motion
    // it had on the vehicle.
    body.Velocity = _vehicle->RB().PointVelocity(WheelView->Position());
    body.AngularVelocity = WheelView->Right() * (RPM() * Pi / 30);
  });
}

void Wheel::RestoreObject() {
  if (!IsInited()) return;
  MoveableDO::RestoreObject();
  for (const auto& [child, initial] : _initialChildRotations) child->SetLocalRotation(initial);
  RemoveNow(WheelView->Get<RigidBody>());
  SetAttached(true);
  ConfigureSubSteps(*_wheelCollider);
}

void Wheel::SetAttached(bool attached) {
  SetEnabled(attached);
  _wheelCollider->SetEnabled(attached);
  WheelView->SetParent(attached ? _initialParent.Get() : nullptr);
  // The view's own collider is on only while detached; on the vehicle, the WheelCollider takes its
  // place.
  if (auto* solid = WheelView->GetInChildren<Collider>(Inactive::Include)) solid->SetEnabled(!attached);
}

void Wheel::ClearSlip() { _currentForwardSlip = _currentSidewaysSlip = _slipNormalized = 0; }

void Wheel::OnResetAction() {
  ClearSlip();
  SetCurrentGroundConfig(DefaultGroundConfig());
}

void BikeWheel::MoveObject(Vec3 damageVelocity) {
  const Vec3 before = Owner().LocalPosition();
  Wheel::MoveObject(damageVelocity);
  // BikeWheel::OnLateFrame leaves the position alone, so the view has to be shifted here by as
  // much as the wheel moved.
  WheelView->SetLocalPosition(WheelView->LocalPosition() + Owner().LocalPosition() - before);
}

void BikeWheel::RestoreObject() {
  Wheel::RestoreObject();
  if (IsInited()) WheelView->SetLocalPosition(_initialViewPos);
}

void BikeWheel::OnCreated() {
  Wheel::OnCreated();
  _initialViewPos = WheelView->LocalPosition();
}

void BikeWheel::OnLateFrame() {
  if (AdvanceView()) WheelView->SetLocalRotation(Spin());
}

}  // namespace wd::Vantor
