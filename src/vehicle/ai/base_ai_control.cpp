/*
 * Turns a wanted speed and a point in the world into the pedal and steering values that the car
 * reads through ICarControl, and frees a car that is stuck. OnStarted hooks this control into the
 * car, after which derived drivers call PedalFor and SteerToward on each driving step. HandleStuck
 * has to come last in such a step, because it may replace the pedal and steering just set. While
 * Reverse() is true, drivers call ReverseMove instead of driving forward.
 */
#include "vehicle/ai/base_ai_control.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "vehicle/base/settings.h"

namespace wd::Vantor {
namespace {

constexpr float StuckSpeed = 1;  // m/s
constexpr float StuckPedal = 0.1f;

}  // namespace

void BaseAIControl::OnStarted() {
  _car = Owner().Get<CarController>();
  if (!_car) return GiveUp("AI driver without CarController");
  _car->CarControl = this;
  // The bitwise AND keeps the layer index from 0 to LayerCount - 1, whatever number the settings
  // hold.
  _aiDetectionMask = LayerMask::Of({B::GameSettings().LayerForAiDetection & (LayerCount - 1)});
  if (!AIConfigAsset) return GiveUp("AIConfigAsset is Null");
  _baseAIConfig = AIConfigAsset->AIConfig;
}

// Disables the component, so a derived OnStarted can test IsEnabled() to learn that an earlier
// stage failed.
void BaseAIControl::GiveUp(std::string_view reason) {
  Log::Error("{}", reason);
  SetEnabled(false);
}

void BaseAIControl::OnZoneEntered(Collider& other) {
  auto* trigger = other.Owner().Get<AITrigger>();
  // Entering the zone that is already active is ignored, so the boost chance is not drawn a second
  // time.
  if (trigger && trigger != ActiveTrigger()) SetActiveTrigger(trigger);
}

void BaseAIControl::OnZoneExited(Collider& other) {
  // Only leaving the active zone clears it. With overlapping zones A and B, entering A, then B,
  // then leaving A keeps B active.
  if (_activeTrigger && &_activeTrigger->Owner() == &other.Owner()) SetActiveTrigger(nullptr);
}

void BaseAIControl::SetActiveTrigger(AITrigger* trigger) {
  _activeTrigger = trigger;
  _boost = trigger && trigger->Boost() && Random().Chance(trigger->BoostProbability);
}

// The current time is stored, not lastTime + period, so a late call shifts the later ones instead
// of causing a burst to catch up.
bool BaseAIControl::IsDue(float& lastTime, float period) {
  if (Time::Now() - lastTime < period) return false;
  lastTime = Time::Now();
  return true;
}

float BaseAIControl::LookAngle(Vec3 point) const {
  return SignedAngle(Axis::Forward, Flattened(Owner().WorldPose().InverseTransformPoint(point)), Axis::Up);
}

// The pedal is the relative speed error: for a target of 20, a speed of 16 gives 0.25 and a speed
// of 25 gives -0.2. From twice the speed upward it is full throttle.
float BaseAIControl::PedalFor(float targetSpeed) const {
  // Backing up counts as standing: there the brake pedal would only speed it further backward.
  const float speed = _car->CurrentGear() < 0 ? 0 : _car->CurrentSpeed();
  // Standing still is handled apart, as the division below needs a speed other than zero.
  if (speed == 0) return targetSpeed > 0 ? 1 : 0;
  return Clamp(targetSpeed / speed - 1, -1, 1);
}

void BaseAIControl::SteerToward(Vec3 point) {
  _horizontal = Clamp(LookAngle(point) / _car->Steer.MaxSteerAngle * SetSteerAngleMultiplayer(), -1, 1);
}

void BaseAIControl::Park() {
  _horizontal = _vertical = 0;
  _handBrake = true;
}

std::optional<BaseAIControl::Sighting> BaseAIControl::LookForVehicle(Vec3 origin, Vec3 direction,
                                                                     float distance) const {
  const auto hit = Physics::Raycast(origin, Normalized(direction), distance,
                                    {.Layers = _aiDetectionMask, .HitZones = true, .Ignore = &_car->RB()});
  return hit ? std::optional{Sighting{hit->Distance, hit->Other->Body()}} : std::nullopt;
}

void BaseAIControl::HandleStuck(float reversePedal) {
  const bool isStuck = _vertical > StuckPedal && _car->CurrentSpeed() < StuckSpeed;
  if (isStuck && _reverseTimer < ReverseWaitTime()) {
    _reverseTimer += Time::PhysicsStep;
    return;
  }
  // ReverseMove counts with the same timer, so it must start from zero. This also restarts the
  // wait whenever the car gets moving.
  _reverseTimer = 0;
  if (!isStuck) return;
  // A car stuck again soon after backing up is reset instead. With a limit of 5 s and a reversal
  // that ended at 100 s, it is reset at 103 s but backs up again at 106 s.
  if (Time::Now() - _lastReverseTime > BetweenReverseTimeForReset()) {
    _horizontal = -_horizontal;
    _vertical = -reversePedal;
    _reverse = true;
  } else {
    _horizontal = _vertical = 0;
    _car->ResetVehicle();
  }
}

// Leaves pedal and steering as HandleStuck set them until the time is up. The moment noted is the
// end of the reversal, from which HandleStuck measures.
void BaseAIControl::ReverseMove() {
  if (_reverseTimer < ReverseTime()) {
    _reverseTimer += Time::PhysicsStep;
    return;
  }
  _lastReverseTime = Time::Now();
  _reverseTimer = 0;
  _reverse = false;
}

}  // namespace wd::Vantor
