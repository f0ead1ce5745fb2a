/*
 * Drives along the path while keeping a sideways offset from it, used to pass cars ahead. Three
 * rays from the nose find the nearest car, which limits the speed, and tell which side to move to;
 * two rays from the tail tell whether the way back to the route is taken. The rays are cast after
 * ForwardMove and on their own timers, so driving uses the latest stored hits, which may be some
 * steps old.
 */
#include "vehicle/ai/race_ai_control.h"

#include <algorithm>

#include "engine/core/time.h"

namespace wd::Vantor {
namespace {

constexpr float FollowingGap = 2;       // m
constexpr float UnhurriedShift = 0.2f;  // share of the sideways speed with nobody ahead

}  // namespace

void RaceAIControl::OnStarted() {
  PositioningAIControl::OnStarted();
  // StartHits needs the car's bounds, and there may be no car if starting failed. It also reads
  // the config, so that is loaded first.
  if (!IsEnabled()) return;
  _raceAIConfig = ConfigFrom(&RaceAIConfigAsset::RaceAIConfig);
  StartHits();
}

void RaceAIControl::StartHits() {
  const Vec3 half = Car().Bounds().Extents();
  const float height = HitPointHeight();
  const float front = half.x + OffsetForMainHitPoints(), rear = half.x + OffsetForAdditionalHitPoints();
  // The points are in the car's own space and computed once. With a half width of 1 and an offset
  // of 0.2 the outer rays start at -1.2 and 1.2; the middle one starts 1 m farther forward.
  _mainHitPoints = {
      {{-front, height, half.z}, {front, height, half.z}, {Car().Bounds().Center().x, height, half.z + 1}}};
  _additionalHitPoints = {{{-rear, height, -half.z}, {rear, height, -half.z}}};
}

void RaceAIControl::ForwardMove() {
  const float speed = SpeedInTraffic(SpeedFor(LookAngle(TurnPredictionPoint().Position), SpeedLimit()));
  SetVertical(PedalFor(std::min(speed, SpeedLimit())));

  const RoutePoint target = TargetPoint();
  // Must precede the steering, which uses the offset updated here.
  MoveAside(target);
  // Up crossed with the route's direction points to its right, so a positive offset lies to the
  // right.
  SteerToward(target.Position + glm::cross(Owner().Up(), target.Direction) * _currentHorizontalOffset);
  HandleStuck(Vertical());
}

// Aggressiveness raises the speed kept close behind a car, and distance raises it further. With 10
// ahead, 30 free and an aggressiveness of 0.5, close behind means 20; at 12 m with a hit distance
// of 20 the share is (12 - 2) / 20 = 0.5, which gives 25.
float RaceAIControl::SpeedInTraffic(float freeSpeed) const {
  if (!_ahead.Body) return freeSpeed;
  const float closeBehind = Lerp(glm::length(_ahead.Body->Velocity), freeSpeed, Aggressiveness());
  return std::min(freeSpeed, Lerp(closeBehind, freeSpeed, (_ahead.Distance - FollowingGap) / ObstacleHitDistance()));
}

float RaceAIControl::WantedOffset(const RoutePoint& target) const {
  const float toLeft = -target.OvertakeZoneLeft, toRight = target.OvertakeZoneRight;
  const auto& [left, right, middle] = _mainHits;
  if (left && right) return OffsetToTargetPoint() != 0 && left->Distance < right->Distance ? toRight : toLeft;
  if (left) return toRight;
  if (right) return toLeft;
  // With only the middle blocked, it stays on the side it is already on, and goes left from the
  // centre.
  if (middle) return _currentHorizontalOffset > 0 ? toRight : toLeft;
  // A car to the right of the route has to return leftward, so the left flank is checked, and the
  // other way round. While that flank is taken the offset is held.
  const bool isWayBackTaken = _additionalHits[_currentHorizontalOffset > 0 ? Left : Right].has_value();
  return isWayBackTaken ? _currentHorizontalOffset : 0;
}

void RaceAIControl::MoveAside(const RoutePoint& target) {
  // The nearer the obstacle, the faster the move: at a quarter of the hit distance it uses 0.75 of
  // the sideways speed.
  const float urgency = _ahead.Body ? 1 - _ahead.Distance / ObstacleHitDistance() : UnhurriedShift;
  const float shift = urgency * ChangeHorizontalOffsetSpeed() * Time::PhysicsStep;
  // The clamp also pulls the car in where the zones get narrower along the route.
  _currentHorizontalOffset = Clamp(MoveTowards(_currentHorizontalOffset, WantedOffset(target), shift),
                                   -target.OvertakeZoneLeft, target.OvertakeZoneRight);
}

void RaceAIControl::UpdateHits() {
  if (IsDue(_lastMainHitsTime, MainHitDellayTime())) UpdateMainHits();
  if (IsDue(_lastAdditionalHitsTime, AdditionalHitDellayTime())) UpdateAdditionalHits();
}

void RaceAIControl::UpdateMainHits() {
  // Starting at infinity lets the first hit win; if nothing is hit, Body stays empty, which
  // SpeedInTraffic takes as a free road.
  _ahead = {.Distance = Infinity};
  const float reach = ObstacleHitDistance();
  for (const Ray ray : {Left, Right, Middle}) {
    const Vec3 origin = _mainHitPoints[ray];
    // With a positive factor the outer rays lean inward, as the sideways part has the opposite
    // sign of the origin. The middle ray has no lean if the bounds are centred.
    const Vec3 direction{-origin.x * OffsetForMainHitDirections(), 0, reach};
    const auto& hit = _mainHits[ray] = LookForVehicle(
        Owner().TransformPoint(origin), Owner().TransformDirection(direction), ray == Middle ? reach / 2 : reach);
    if (hit && hit->Distance < _ahead.Distance) _ahead = *hit;
  }
}

void RaceAIControl::UpdateAdditionalHits() {
  // These rays start at the tail, so the car's length is added to reach as far past the nose.
  const float reach = ObstacleHitDistance() + Car().Bounds().Size().z;
  for (const Ray ray : {Left, Right}) {
    _additionalHits[ray] = LookForVehicle(Owner().TransformPoint(_additionalHitPoints[ray]), Owner().Forward(), reach);
  }
}

}  // namespace wd::Vantor
