/*
 * Adds two-wheeler behaviour to the car drive model. In a physics step the car code runs first,
 * for engine, gears, brakes and steering; then the bike measures its lean against the ground and
 * writes a new roll rate into the body, so balance is set outright and not left to forces. Rider
 * input is turned into extra pitch and yaw that Balance() adds in the same step. The late frame
 * step changes the pose of handlebar and forks and leaves the body alone.
 */
#include "vehicle/drive/bike_controller.h"

#include "engine/core/time.h"
#include "vehicle/base/extensions.h"

namespace wd::Vantor {
namespace {

constexpr float Step = Time::PhysicsStep;
constexpr float SlideForFullLean = 5;     // degrees
constexpr float ReverseAcceleration = 5;  // m/s²
constexpr float ForkFollowShare = 0.5f;   // a frame

}  // namespace

// The wheel count must pass before FrontWheel() and RearWheel() are used, since they index Wheels
// without a check.
std::string_view BikeController::MissingPart() const {
  if (const std::string_view missing = CarController::MissingPart(); !missing.empty()) return missing;
  if (Wheels.size() < 2) return "two wheels";
  if (!Handlebar || !FrontFork || !RearFork) return "a handlebar and two forks";
  if (!FrontComPosition || !RearComPosition) return "markers for the rider's weight";
  return {};
}

void BikeController::OnCreated() {
  CarController::OnCreated();
  if (!IsAssembled()) return;
  // The hub is later measured in this parent's space. Measured in the fork's own space, the fork's
  // rotation would feed back into its next target.
  if (!RearForkParent) {
    RearForkParent = RearFork->Parent()->AddChild(RearFork->Name + "_Parent", RearFork->LocalPosition());
    RearFork->SetParent(RearForkParent.Get());
  }
  _handlebarAwakeRotation = Handlebar->LocalRotation();
  _frontForkAwakePosition = FrontFork->LocalPosition();
  // Keeps the fork's rest direction with the pitch negated. Multiplied by the look rotation toward
  // an unmoved hub it cancels out, so the fork turns only by what the suspension adds.
  const Vec3 angles = EulerAngles(LookRotation(-RearFork->InverseTransformPoint(RearWheel().Owner().Position())));
  _rearForkAwakeLockRotation = Euler(-angles.x, angles.y, angles.z);
}

void BikeController::OnPhysicsStep() {
  CarController::OnPhysicsStep();
  // Taken after the car step and before any return, so it stays current in a crash too;
  // PaddleBackward() builds on it.
  _prevVelocity = Owner().InverseTransformDirection(RB().Velocity);
  if (InCrash || FrontWheel().IsDead() || RearWheel().IsDead()) return;

  // Measured across the bike, so that a wheelie or a dive does not count as lean.
  const Vec3 level = Owner().InverseTransformDirection(GroundNormal());
  // A roll of 30 degrees about the forward axis makes level.x 0.5 and level.y 0.87, which gives
  // 30. The sign matches spin.z in Balance().
  const float lean = std::atan2(level.x, level.y) * RadToDeg;
  if (CarControl) FollowRider();
  if (CurrentGear() < 0) PaddleBackward();
  Balance(TargetLean() - lean);

  // Shifts both wheels sideways against the lean: at 45 degrees and the default 0.1 m, by 0.05 m.
  const float offset = -Bike.WheelOffsetInMaxRoll * Clamp(lean / 90, -1, 1);
  TransformExtensions::SetLocalX(FrontWheel().Owner(), offset);
  TransformExtensions::SetLocalX(RearWheel().Owner(), offset);
}

// On the ground a slide of 2 degrees asks for 0.4 of the curve's lean, and 5 degrees or more for
// all of it.
float BikeController::TargetLean() const {
  const float share =
      FrontWheel().IsGrounded() ? Clamp(VelocityAngle() / SlideForFullLean, -1, 1) : -HorizontalControl();
  return Bike.SpeedRollAngle.Evaluate(CurrentSpeed()) * share;
}

// Yaw help needs only the front wheel off the ground, so it works in a wheelie; pitch help needs
// the whole vehicle in the air. With blocked control the inputs read 0, which clears both values.
void BikeController::FollowRider() {
  _additionalYawAngular = FrontWheel().IsGrounded() ? 0 : Bike.MaxYawAngularInAir * Step * HorizontalControl();
  _additionalPitchAngular = VehicleIsGrounded() ? 0 : Bike.MaxPitchAngularInAir * Step * PitchControl();
  if (VehicleIsGrounded()) RB().CenterOfMass = ShiftedCenterOfMass(PitchControl());
}

// Only the sign of the pitch counts. Leaning forward puts the weight at the front marker, but with
// the front wheel 0.5 m below the rear and the default 1 m range it is already halfway back to
// COM, which eases the tipping. Leaning back mirrors this.
Vec3 BikeController::ShiftedCenterOfMass(float pitch) const {
  if (pitch == 0) return COM->LocalPosition();
  const float frontRise =
      (FrontWheel().Owner().Position().y - RearWheel().Owner().Position().y) / Bike.MaxHeightDiffWheelsForChangeCom;
  return pitch > 0 ? Lerp(FrontComPosition->LocalPosition(), COM->LocalPosition(), -frontRise)
                   : Lerp(RearComPosition->LocalPosition(), COM->LocalPosition(), frontRise);
}

// Replaces the torque that the car step set: reverse speed comes from the velocity written below.
// The raw pedal is read because the car code may have swapped the pedals and scaled the throttle
// by engine health.
void BikeController::PaddleBackward() {
  RearWheel().SetMotorTorque(RearWheel().RPM() == 0 ? -0.001f : 0);
  const float push = ActiveControl() ? ActiveControl()->BrakeReverse() : 0;
  Vec3 velocity = _prevVelocity;
  velocity.z = MoveTowards(velocity.z, -push * Bike.TargetReverseSpeed, ReverseAcceleration * Step);
  RB().Velocity = Owner().TransformDirection(velocity);
}

void BikeController::Balance(float leanError) {
  Vec3 spin = Owner().InverseTransformDirection(RB().AngularVelocity);
  spin.x += _additionalPitchAngular;
  // Roll rate is replaced, so whatever roll a collision gave is lost, while pitch and yaw add up
  // from step to step.
  spin.z = Sign(leanError) * Bike.RollAngualrLimit.Evaluate(std::abs(leanError));
  RB().AngularVelocity = Owner().TransformDirection(spin) + Axis::Up * _additionalYawAngular;
}

void BikeController::OnLateFrame() {
  if (!VehicleIsVisible()) return;
  Handlebar->SetLocalRotation(_handlebarAwakeRotation * AngleAxis(CurrentSteerAngle(), Axis::Up));
  if (!FrontWheel().IsDead()) {
    const Vec3 travel = FrontWheel().Owner().InverseTransformPoint(FrontWheel().WheelCollider().WorldPose().Position);
    // Covers half of the remaining way each frame, three quarters after two, which smooths the
    // suspension.
    FrontFork->SetLocalPosition(Lerp(FrontFork->LocalPosition(), _frontForkAwakePosition + travel, ForkFollowShare));
  }
  if (!RearWheel().IsDead()) {
    const Vec3 hub = RearForkParent->InverseTransformPoint(RearWheel().WheelCollider().WorldPose().Position);
    // Dropping hub.x keeps the swing in the fork's upright plane, so the sideways wheel offset
    // from leaning does not twist it.
    const Quat swing = _rearForkAwakeLockRotation * LookRotation(-Vec3{0, hub.y, hub.z});
    RearFork->SetLocalRotation(Lerp(RearFork->LocalRotation(), swing, ForkFollowShare));
  }
}

void BikeController::ResetVehicle() {
  CarController::ResetVehicle();
  InCrash = false;
  BlockControl = false;
  _prevVelocity = {};
}

}  // namespace wd::Vantor
