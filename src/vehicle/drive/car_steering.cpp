/*
 * Turns the steering wheels and helps the body's rotation in a slide. The slide angle, between
 * heading and travel, decides the mode: in a moderate forward slide the code counter-steers and
 * adjusts the yaw rate, otherwise it may turn the car on the spot. The new steer angle joins
 * counter-steer and driver input, moves at a limited rate and is handed to the steering wheels.
 * The previous angle is kept, as the next step's rate depends on it.
 */
#include "engine/core/time.h"
#include "vehicle/drive/car_controller.h"

namespace wd::Vantor {
namespace {

constexpr float Step = Time::PhysicsStep;
constexpr float FullResistanceAngle = 60;  // degrees of slide
constexpr float MaxResistanceAngle = 150;
constexpr float DriftLimitRate = 10;  // 1/s
constexpr float SpotTurnGain = 5;

int GroundedCount(const std::vector<Ref<Wheel>>& wheels) {
  return int(std::ranges::count_if(wheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); }));
}

}  // namespace

void CarController::StepSteering() {
  const bool isHelping = IsHelping();
  if (!isHelping) {
    TurnOnTheSpot();
  } else if (GroundedCount(_steeringWheels) > 0) {
    HelpAngularVelocity();
  }

  const float lock = Steer.MaxSteerAngle;
  const bool rollsForward = VehicleDirection() > 0;
  // A slide of 20 degrees at an intensity of 0.8 counter-steers by 16.
  const float counterSteer = isHelping ? Clamp(VelocityAngle() * Steer.HelpDriftIntensity, -lock, lock) : 0;
  // Added past the rate limit, so the wheels react at once when the slide changes: by 2.5 degrees
  // for a change of 9 at a lock of 25.
  const float slideChange = rollsForward ? (VelocityAngle() - PrevVelocityAngle()) * lock / 90 : 0;
  const float limit = Steer.EnableSteerLimit && rollsForward ? Steer.SteerLimitCurve.Evaluate(CurrentSpeed()) : 1;
  // The speed limit shrinks the driver's share only. Counter-steer of 16 plus half of a full 25
  // makes 28.5, held at 25.
  const float target = Clamp(counterSteer + limit * HorizontalControl() * lock, -lock, lock);
  const float turned = MoveTowards(_currentSteerAngle, target, limit * SteerRate(isHelping) * Step);

  _prevSteerAngle = std::exchange(_currentSteerAngle, Clamp(turned + slideChange, -lock, lock));
  for (const auto& wheel : _steeringWheels) wheel->SetSteerAngle(_currentSteerAngle);
}

bool CarController::IsHelping() const {
  const float slide = std::abs(VelocityAngle());
  return slide > 0.001f && slide < Steer.MaxVelocityAngleForHelp && CurrentSpeed() > Steer.MinSpeedForHelp &&
         _currentGear > 0;
}

float CarController::SteerRate(bool isHelping) const {
  const float gap = VelocityAngle() - _currentSteerAngle;
  // True if the last step turned the wheels toward the way of travel. Wheels that did not move
  // count as not closing the gap.
  const bool closesGap = (_currentSteerAngle - _prevSteerAngle) * gap > 0;
  const Curve& rate = !isHelping || closesGap ? Steer.SteerChangeSpeedToVelocity : Steer.SteerChangeSpeedFromVelocity;
  return rate.Evaluate(std::abs(gap));
}

void CarController::HelpAngularVelocity() {
  // A reference into the body, so assigning to it changes the actual rotation.
  float& yawRate = RB().AngularVelocity.y;
  const float slide = std::abs(VelocityAngle());
  const float steering = HorizontalControl() * InverseLerp(0, Steer.MaxSpeedForMaxAngularHelp, CurrentSpeed()) * Step;

  float added = 0;
  if (HorizontalControl() * VelocityAngle() >= 0 && slide < MaxResistanceAngle) {
    // Positive while the yaw makes the slide grow, which is when it has the opposite sign to the
    // slide angle.
    const float spinOutRate = VelocityAngle() < 0 ? yawRate : -yawRate;
    added += steering * Steer.DriftResistanceCurve.Evaluate(spinOutRate) * Clamp01(slide / FullResistanceAngle);
  }
  if (InHandBrake()) added += steering * Steer.HandBrakeAngularHelpCurve.Evaluate(-std::abs(yawRate));

  if (Steer.DriftLimitAngle > 0 && VelocityAngle() * yawRate < 0) {
    // With a limit of 40 degrees, the yaw rate may stay whole up to a slide of 20, half at 30 and
    // none at 40.
    const float allowed = InverseLerp(Steer.DriftLimitAngle, Steer.DriftLimitAngle / 2, slide);
    const float groundedShare = float(GroundedCount(Wheels)) / float(Wheels.size());
    // Fades toward the allowed rate over several steps, and less with fewer wheels on the ground.
    yawRate = Lerp(yawRate, yawRate * allowed, Step * groundedShare * DriftLimitRate);
  }
  // Added last, so the drift limit does not damp this step's help.
  yawRate += added;
}

void CarController::TurnOnTheSpot() {
  if (CurrentSpeed() >= Steer.MinSpeedForHelp || _currentAcceleration <= 0 || _currentBrake <= 0) return;
  float& yawRate = RB().AngularVelocity.y;
  // Reads the hand brake curve at positive yaw rates, while HelpAngularVelocity() reads it at zero
  // or negative ones, so its two halves serve different cases.
  yawRate += Step * Steer.HandBrakeAngularHelpCurve.Evaluate(std::abs(yawRate)) * HorizontalControl() * SpotTurnGain;
}

void CarController::TurnSteerWheel() {
  // The angle is divided by MaxSteerAngle below, so 0 must stop here.
  if (!SteerWheel || Steer.MaxSteerAngle == 0) return;
  const float turn = _currentSteerAngle / Steer.MaxSteerAngle * SteerWheelMaxAngle;
  // The starting tilt comes first, so the wheel turns about its tilted column.
  SteerWheel->SetLocalRotation(AngleAxis(_steerWheelStartXAngle, Axis::Right) * AngleAxis(turn, -Axis::Forward));
}

}  // namespace wd::Vantor
