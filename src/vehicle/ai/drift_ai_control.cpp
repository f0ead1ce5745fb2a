/*
 * Drives along the path by aiming at the midpoint between the target point and the turn prediction
 * point, whose angle from the nose sets both the speed and the use of the hand brake. ForwardMove
 * reads the sighting in _ahead, which UpdateHits refreshes after it, so a new sighting affects the
 * speed from the next step on.
 */
#include "vehicle/ai/drift_ai_control.h"

#include <algorithm>

namespace wd::Vantor {
namespace {

constexpr float SlidingAngle = 15;       // degrees
constexpr float HandBrakePedal = -0.1f;  // it pulls the hand brake in place of braking harder than this

}  // namespace

void DriftAIControl::OnStarted() {
  PositioningAIControl::OnStarted();
  // Needs no check that the base start succeeded: ConfigFrom gives defaults when there is no
  // asset.
  _driftAIConfig = ConfigFrom(&DriftAIConfigAsset::DriftAIConfig);
}

void DriftAIControl::ForwardMove() {
  const Vec3 aim = (TargetPoint().Position + TurnPredictionPoint().Position) / 2.0f;
  const float angle = std::abs(LookAngle(aim));
  const float pedal = PedalFor(std::min(SpeedInTraffic(SpeedFor(angle, MaxSpeed())), SpeedLimit()));
  // Once the car slides by SlidingAngle or more, the hand brake is released and normal braking
  // returns.
  const bool wantsToSlide = angle > LookAngleSppedFactor() && Car().VelocityAngle() < SlidingAngle;
  _handBrake = wantsToSlide && pedal < HandBrakePedal;
  // The foot brake is held back while a slide is wanted: a pedal of -0.3 becomes 0 with the hand
  // brake on, and -0.05 becomes 0 without it.
  SetVertical(wantsToSlide ? Clamp01(pedal) : pedal);
  SteerToward(aim);
  HandleStuck(1);
}

// Blends from the other car's speed up to the free speed with distance: behind a car at 10 with a
// free speed of 30, half the hit distance gives 20.
float DriftAIControl::SpeedInTraffic(float freeSpeed) const {
  if (!_ahead.Body) return freeSpeed;
  return std::min(freeSpeed,
                  Lerp(glm::length(_ahead.Body->Velocity), freeSpeed, _ahead.Distance / ObstacleHitDistance()));
}

void DriftAIControl::UpdateHits() {
  if (IsDue(_lastMainHitTime, HitDellayTime())) UpdateMainHit();
}

void DriftAIControl::UpdateMainHit() {
  // In a slide the ray points between the nose and the direction of travel.
  const Vec3 way = (Owner().Forward() + Normalized(Car().RB().Velocity)) / 2.0f;
  const float startPointDistance = Car().Size() / 2 + 0.5f;
  const Vec3 origin = Owner().TransformPoint(Axis::Up * HitPointHeight()) + way * startPointDistance;
  // A miss stores an empty sighting, otherwise a car that is gone would go on slowing this one.
  _ahead = LookForVehicle(origin, way, ObstacleHitDistance()).value_or(Sighting{});
}

}  // namespace wd::Vantor
