/*
 * Keeps the car parked until the target is close enough or in plain view, then chases it by
 * steering for where it will be. UpdateHit alone sets _inPursuit and is not called once that is
 * true, so the chase does not end when the target gets out of sight. The target is checked on
 * every physics step, since it can vanish during the chase.
 */
#include "vehicle/ai/pursuit_ai_control.h"

#include "engine/physics/physics.h"

namespace wd::Vantor {

void PursuitAIControl::OnStarted() {
  BaseAIControl::OnStarted();
  // IsEnabled() comes first so that a failed base start does not go on to report a missing target
  // too.
  if (IsEnabled() && HasTarget()) _pursuitAIConfig = ConfigFrom(&PursuitAIConfigAsset::PursuitAIConfig);
}

// Not a plain query: without a target it parks the car, so that the last pedal values don't
// remain, and disables the driver.
bool PursuitAIControl::HasTarget() {
  if (TargetRB) return true;
  Park();
  GiveUp("TargetRB is Null");
  return false;
}

void PursuitAIControl::OnPhysicsStep() {
  if (!HasTarget()) return;
  if (Reverse()) return ReverseMove();
  ForwardMove();
  if (!_inPursuit) UpdateHit();
}

void PursuitAIControl::ForwardMove() {
  if (!_inPursuit) return Park();
  // Undoes the hand brake that Park set while waiting.
  _handBrake = false;
  const auto targetAfter = [&](float seconds) { return TargetRB->Position() + TargetRB->Velocity * seconds; };
  const Vec3 targetPoint = targetAfter(OffsetToTargetPoint() + SpeedFactorToTargetPoint());
  const Vec3 turnPredictionPoint = targetAfter(OffsetTurnPrediction() + SpeedFactorToTurnPrediction());

  // With the predicted point behind the car, it turns round at MinSpeed instead of taking its
  // speed from the angle.
  const bool isBehind = Owner().WorldPose().InverseTransformPoint(targetPoint).z < 0;
  SetVertical(PedalFor(isBehind ? MinSpeed() : SpeedFor(LookAngle(turnPredictionPoint), MaxSpeed())));
  SteerToward(targetPoint);
  HandleStuck(Vertical());
}

void PursuitAIControl::UpdateHit() {
  const Vec3 toTarget = TargetRB->Position() - Owner().Position();
  // Within the inner radius neither a ray nor the timer is used. Farther out, a step on which no
  // ray is due leaves the result false, as it was.
  _inPursuit = glm::length(toTarget) <= VisibilityAreaIgnoreObstacle() ||
               (IsDue(_lastHitTime, HitDellayTime()) && SeesTarget(Normalized(toTarget)));
}

bool PursuitAIControl::SeesTarget(Vec3 direction) const {
  if (glm::dot(direction, Owner().Forward()) <= 0) return false;
  const float startHitPointDistance = Car().Size() / 2 + 0.1f;
  const Vec3 origin = Owner().Position() + direction * startHitPointDistance + Axis::Up * HitPointHeight();
  const auto hit =
      Physics::Raycast(origin, direction, VisibilityArea(), {.Layers = ObstacleHitMask(), .Ignore = &Car().RB()});
  // The first thing hit must be the target itself, so its layer has to be in ObstacleHitMask, and
  // anything nearer on those layers hides it.
  return hit && hit->Other->Body() == TargetRB.Get();
}

}  // namespace wd::Vantor
