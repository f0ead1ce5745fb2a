/*
 * Simulates the engine: starting, pedals, revs, cut-off, turbo and boost. While it is off, a step
 * only clears its state and waits for throttle to start it. While it runs, the pedals come first,
 * as everything after depends on them, and the revs then chase a target set by the drive wheels or
 * by the throttle. CurrentMotorTorque() combines the results into the factor that the transmission
 * applies.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "vehicle/drive/car_controller.h"

namespace wd::Vantor {
namespace {

constexpr float Step = Time::PhysicsStep;
constexpr float FullLoadRpmGap = 300;
constexpr float FreeRevRpmGain = 1000;

// Divides by the count, so the list must not be empty.
float MeanForwardSlip(const std::vector<Ref<Wheel>>& wheels) {
  float sum = 0;
  for (const auto& wheel : wheels) sum += wheel->ForwardSlipNormalized();
  return sum / float(wheels.size());
}

// Disabled wheels are left out. With none remaining there is no mean, and the caller falls back to
// idle speed.
std::optional<float> MeanRpmOfAttached(const std::vector<Ref<Wheel>>& wheels) {
  float sum = 0;
  int count = 0;
  for (const auto& wheel : wheels) {
    if (!wheel->IsEnabled()) continue;
    sum += wheel->RPM();
    ++count;
  }
  return count > 0 ? std::optional{sum / float(count)} : std::nullopt;
}

}  // namespace

void CarController::StartEngine() {
  if (!_startEngineCoroutine.IsRunning()) _startEngineCoroutine = StartRoutine(CrankEngine());
}

Routine CarController::CrankEngine() {
  OnStartEngineAction(StartEngineDellay);
  // The revs climb with the square of the time: halfway through the delay, an idle speed of 700
  // stands at 175. A delay of 0 skips the loop and with it the division.
  for (float timer = 0; timer < StartEngineDellay;) {
    co_await NextFrame();
    timer += Time::Delta();
    _engineRPM = Engine.MinRPM * Square(Clamp01(timer / StartEngineDellay));
  }
  _engineRPM = Engine.MinRPM;
  // The draw comes after the cranking, so a damaged engine turns over for the full time and may
  // still fail.
  _engineIsOn = !EngineDamageableObject || EngineHealth() >= Random().Value();
}

void CarController::StopEngine() {
  _engineIsOn = false;
  _engineRPM = 0;
  OnStopEngineAction();
}

void CarController::PlayBackfireWithProbability(float probability) {
  if (Random().Chance(probability)) BackFireAction();
}

float CarController::CurrentMotorTorque() const {
  const float turbo = 1 + _currentTurbo * Engine.TurboAdditionalTorque;
  const float boost = _inBoost ? 1 + Engine.BoostAdditionalPower : 1;
  const float limit = Engine.SpeedLimit;
  // With a limit of 40 m/s the factor is 1 up to 20, 0.5 at 30 and 0 at 40.
  const float limiter = limit > 0 ? InverseLerp(limit, limit / 2, CurrentSpeed()) : 1;
  return Engine.MotorTorqueFromRpmCurve.Evaluate(_engineRPM / 1000) * turbo * boost * _tcsMultiplayer * limiter;
}

void CarController::StepEngine() {
  if (!_engineIsOn) {
    StepStoppedEngine();
    return;
  }
  ReadPedals();
  StepCutOff();
  // Cleared here because FollowWheels() is skipped in a cut-off, which would otherwise keep the
  // last load.
  _engineLoad = 0;
  if (!_inCutOff) FollowWheels();
  if (_engineRPM >= Engine.CutOffRPM) {
    PlayBackfireWithProbability();
    _inCutOff = true;
    // Set again on each step that the revs are still at or above CutOffRPM, so the time runs out
    // only after they have dropped below.
    _cutOffTimer = Engine.CutOffTime;
  }
  if (Engine.EnableTurbo) StepTurbo();
  if (Engine.EnableBoost) StepBoost();
}

void CarController::StepStoppedEngine() {
  // The start routine is raising the revs; clearing them here would undo its ramp.
  if (_startEngineCoroutine.IsRunning()) return;
  _engineRPM = _currentTurbo = _currentBrake = _currentAcceleration = 0;
  if (ActiveControl() && ActiveControl()->Acceleration() > 0.5f) StartEngine();
}

void CarController::ReadPedals() {
  const ICarControl* control = ActiveControl();
  _currentAcceleration = control ? control->Acceleration() : 0;
  _currentBrake = control ? control->BrakeReverse() : 0;
  // In automatic reverse the brake pedal drives and the throttle brakes.
  if (Gearbox.AutomaticGearBox && _currentGear < 0) std::swap(_currentAcceleration, _currentBrake);

  const bool watchesTraction = Steer.TCS > 0 && _currentAcceleration > 0.1f;
  // With TCS at 1, a mean slip of 1 still leaves full torque, 1.25 leaves half and 1.5 none.
  _tcsMultiplayer = watchesTraction ? Clamp01(4 - Steer.TCS - 2 * MeanForwardSlip(_driveWheels)) : 1;
  // Applied after the swap, so damage weakens whichever pedal drives and never the brake.
  _currentAcceleration *= EngineHealth();
}

void CarController::StepCutOff() {
  if (!_inCutOff) return;
  if (_cutOffTimer > 0) {
    _cutOffTimer -= Step;
    _engineRPM = Lerp(_engineRPM, Engine.TargetCutOffRPM, Engine.RPMEngineToRPMWheelsFast * Step);
  } else {
    _inCutOff = false;
    _engineRPM = Engine.TargetCutOffRPM;
  }
}

void CarController::FollowWheels() {
  const float wheelRpm = MeanRpmOfAttached(_driveWheels).value_or(Engine.MinRPM);
  // Wheels that stand still or turn against the gear do not hold the engine, so it can rev up to
  // pull away.
  const bool isCoupled = wheelRpm * float(_currentGear) > 0 || InHandBrake();
  // Coupled, wheels at 600 rpm with a ratio of 8 ask for 4800. Free at 3000 rpm, half throttle
  // asks for 2000, while full throttle stays 1000 ahead and keeps the revs climbing.
  const float wanted =
      isCoupled ? std::abs(wheelRpm * CurrentRatio()) : (_engineRPM + FreeRevRpmGain) * _currentAcceleration;
  _targetRPM = Clamp(IsInMissingGear() ? 0 : wanted, Engine.MinRPM, Engine.MaxRPM);

  const bool isRevvingUp = std::abs(_currentAcceleration) > 0.1f && _targetRPM > _engineRPM;
  const float rate = isRevvingUp ? Engine.RPMEngineToRPMWheelsFast : Engine.RPMEngineToRPMWheelsSlow;
  // Must use the revs from before the update below. At full throttle a gap of 150 rpm is a load of
  // 0.5.
  _engineLoad = Clamp((_targetRPM - _engineRPM) / FullLoadRpmGap, -1, 1) * _currentAcceleration;
  _engineRPM = Lerp(_engineRPM, _targetRPM, rate * Step);
}

void CarController::StepTurbo() {
  const float revs = Clamp01(_engineRPM / Engine.CutOffRPM);
  // The turbo collapses during a shift or below a fifth of throttle. Low revs both lower its
  // target and slow its build-up.
  const float target = InChangeGear() || _currentAcceleration < 0.2f ? 0 : revs;
  const float rate = target > _currentTurbo ? revs * Engine.TurboIncreaseSpeed : Engine.TurboDecreaseSpeed;
  _currentTurbo = Lerp(_currentTurbo, target, rate * Step);
}

void CarController::StepBoost() {
  _inBoost = ActiveControl() && ActiveControl()->Boost() && _boostAmount > 0;
  if (_inBoost) _boostAmount = std::max(_boostAmount - Step, 0.0f);
}

}  // namespace wd::Vantor
