/*
 * Turns engine output into wheel torque, picks gears and applies the brakes. In a step the wheels
 * are driven with the present gear, then the shift timer runs down, and only then may the
 * automatic box change gear or direction, which the wheels feel from the next step. Manual and
 * automatic shifts use the same two methods and so share the timer that cuts the torque. Brakes
 * run separately, on all wheels.
 */
#include "engine/core/time.h"
#include "vehicle/drive/car_controller.h"

namespace wd::Vantor {
namespace {

constexpr float OverSpeedMargin = 400;  // engine rpm by which a wheel may run ahead before it is held back
constexpr float MaxSlipForUpShift = 0.9f;
constexpr float MaxSpeedForBurnout = 5;  // m/s

}  // namespace

void CarController::BuildGearTable() {
  // Reverse and neutral come first, as CurrentGearIndex() expects. A main ratio of 4 with gears 3
  // and 2 appends 12 and 8.
  _allGearsRatio = {-Gearbox.ReversGearRatio * Gearbox.MainRatio, 0};
  for (const float ratio : Gearbox.GearsRatio) _allGearsRatio.push_back(ratio * Gearbox.MainRatio);
}

void CarController::SetCurrentGear(int gear) {
  // TopGear() is negative until the table is built; the max keeps the upper bound from falling
  // below the lower one.
  gear = std::clamp(gear, -1, std::max(TopGear(), 0));
  if (std::exchange(_currentGear, gear) != gear) OnChangeGearAction(gear);
}

void CarController::NextGear() {
  if (InChangeGear() || _currentGear >= TopGear()) return;
  SetCurrentGear(_currentGear + 1);
  _changeGearTimer = Gearbox.ChangeUpGearTime;
  PlayBackfireWithProbability();
}

void CarController::PrevGear() {
  if (InChangeGear() || _currentGear < 0) return;
  SetCurrentGear(_currentGear - 1);
  _changeGearTimer = Gearbox.ChangeDownGearTime;
}

void CarController::StepTransmission() {
  DriveTheWheels();
  if (InChangeGear()) _changeGearTimer -= Time::PhysicsStep;
  if (InChangeGear() || !Gearbox.AutomaticGearBox) return;
  ShiftAutomatically();
  SelectDirection();
}

void CarController::DriveTheWheels() {
  const float ratio = CurrentRatio();
  // The check for a ratio of 0 also guards the division below.
  if (Approximately(_currentAcceleration, 0) || IsInMissingGear() || InChangeGear() || ratio == 0) {
    for (const auto& wheel : _driveWheels) wheel->SetMotorTorque(0);
    return;
  }
  // The negative reverse ratio turns the torque backward.
  const float torque = _currentAcceleration * CurrentMotorTorque() * _maxMotorTorque * ratio;
  const float reachableRpm = _engineRPM / ratio;
  for (const auto& wheel : _driveWheels) {
    // At 6000 rpm and a ratio of 10 the wheel may reach 600 plus a margin of 40. At 640 the torque
    // is gone, and at 704 a tenth of it pushes back.
    const float pace = std::abs(wheel->RPM()) / (std::abs(OverSpeedMargin / ratio) + std::abs(reachableRpm));
    const bool runsAhead = reachableRpm != 0 && reachableRpm * wheel->RPM() >= 0 && pace >= 1;
    wheel->SetMotorTorque(runsAhead ? torque * (1 - pace) : torque);
  }
}

void CarController::ShiftAutomatically() {
  const bool slips = std::ranges::any_of(
      _driveWheels, [](const Ref<Wheel>& wheel) { return wheel->ForwardSlipNormalized() > MaxSlipForUpShift; });
  const bool isGrounded =
      std::ranges::any_of(_driveWheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); });
  if (isGrounded && !slips && _engineRPM > Engine.RPMToNextGear && _currentGear >= 0 && _currentGear < TopGear()) {
    NextGear();
  } else if (_currentGear > 1 || (_currentGear == 1 && _engineRPM + 10 <= Engine.MinRPM)) {
    // From ratio 8 to 12, 3800 rpm becomes 5700, which with the 500 margin stays under 6500, so it
    // shifts; 4000 becomes 6000 and does not. The margin prevents shifting straight back up. Below
    // first gear lies neutral, whose ratio of 0 passes.
    const float rpmAfterShift = _engineRPM / CurrentRatio() * _allGearsRatio[CurrentGearIndex() - 1];
    if (Engine.RPMToNextGear > rpmAfterShift + Engine.RPMToPrevGearDiff) PrevGear();
  }
}

void CarController::SelectDirection() {
  if (_currentGear == 0) {
    // Brake is tested first, so both pedals together select reverse.
    SetCurrentGear(_currentBrake > 0 ? -1 : _currentAcceleration > 0 ? 1 : 0);
    return;
  }
  float rpmSum = 0;
  for (const auto& wheel : _driveWheels) rpmSum += wheel->RPM();
  // In reverse, a wheel sum of 0 or more means that the car no longer rolls backward.
  const bool hasStopped = (_currentGear < 0 && rpmSum >= 0) || CurrentSpeed() < 1;
  // A change of direction passes through neutral, and only once the driving pedal is released.
  if (hasStopped && Approximately(_currentAcceleration, 0)) SetCurrentGear(0);
}

void CarController::StepBrakes() {
  _absIsActive = false;
  const bool inBurnout = _currentAcceleration > 0 && _currentBrake > 0 && CurrentSpeed() < MaxSpeedForBurnout;
  const bool watchesLock = Steer.ABS > 0 && _currentBrake > 0;
  for (const auto& wheel : Wheels) {
    // The cases rank: the hand brake overrides a burnout, and a burnout overrides ABS.
    if (InHandBrake()) {
      wheel->SetHandBrake(true);
    } else if (inBurnout) {
      // The driven wheels spin freely while the others hold the car.
      wheel->SetBrakeTorque(wheel->DriveWheel ? 0 : _currentBrake);
    } else if (watchesLock && wheel->ForwardSlipNormalized() > 2.8f - 1.2f * Steer.ABS) {
      wheel->SetBrakeTorque(0);
      _absIsActive = true;
    } else {
      wheel->SetBrakeTorque(_currentBrake);
    }
  }
}

}  // namespace wd::Vantor
