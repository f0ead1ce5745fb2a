/*
 * Tracks how far the car has come along an AIPath and gives derived drivers points ahead of it to
 * aim at. Starting finds the nearest place on the path; from then on each physics step moves the
 * progress forward, and then either continues a reversal or lets the derived class drive and look
 * for obstacles. Progress is updated first because the speed limit and the look-ahead points
 * depend on it.
 */
#include "vehicle/ai/positioning_ai_control.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace wd::Vantor {
namespace {

constexpr float SearchStride = 0.5f;  // m

}  // namespace

void PositioningAIControl::OnStarted() {
  if (!AIPath) AIPath = Vantor::AIPath::FirstPath;
  if (!AIPath) return GiveUp("AIPath not found");
  // The path's config has to be filled in before the base start, which gives up without one.
  if (!AIConfigAsset) AIConfigAsset = AIPath->AIConfigAsset;
  if (!AIConfigAsset) return GiveUp("AIConfig not found");
  BaseAIControl::OnStarted();
  FindNearestPoint();
}

void PositioningAIControl::FindNearestPoint() {
  float nearest = 0, leastGap = Infinity;
  // Comparing the previous sample with the length lets the last one reach or pass the end: a
  // length of 10.2 is sampled up to 10.5.
  for (float distance = 0; distance - SearchStride < AIPath->Length(); distance += SearchStride) {
    const float gap = LengthSquared(AIPath->GetRoutePosition(distance).Position - Owner().Position());
    // On a tie the earlier distance wins.
    if (gap >= leastGap) continue;
    leastGap = gap;
    nearest = distance;
  }
  SetProgress(nearest);
}

void PositioningAIControl::OnPhysicsStep() {
  // The path must be tested first: Finished() is false without one, and UpdateProgress would then
  // use it.
  if (!AIPath) return LosePath();
  if (Finished()) return Park();
  UpdateProgress();
  if (Reverse()) return ReverseMove();
  ForwardMove();
  UpdateHits();
}

/// Its path was destroyed under it: the car stops where it is.
void PositioningAIControl::LosePath() {
  Log::Error("[{}] AI driver lost its AIPath", Owner().Name);
  Park();
  SetEnabled(false);
}

// Moves the progress point on until it is no longer behind the car, measured along the route's
// direction; it never goes back. The stride is the distance driven in one step but at least
// SearchStride, and the search covers about one path length at most, so it ends even if no point
// lies ahead.
void PositioningAIControl::UpdateProgress() {
  const float stride = std::max(Car().CurrentSpeed() * Time::PhysicsStep, SearchStride);
  const auto isBehind = [&] {
    return glm::dot(_progressPoint.Position - Owner().Position(), _progressPoint.Direction) < 0;
  };
  for (float searched = 0; searched < AIPath->Length() && isBehind(); searched += stride) {
    SetProgress(_progressDistance + stride);
  }
}

void PositioningAIControl::SetProgress(float distance) {
  _progressDistance = distance;
  _progressPoint = AIPath->GetRoutePoint(distance);
}

// The lead grows with speed: an offset of 5 and a factor of 0.5 at 20 m/s look 15 m past the
// progress point.
PositioningAIControl::RoutePoint PositioningAIControl::TargetPoint() const {
  const float lead = OffsetToTargetPoint() + SpeedFactorToTargetPoint() * Car().CurrentSpeed();
  return AIPath->GetRoutePoint(_progressDistance + lead);
}

PositioningAIControl::RoutePoint PositioningAIControl::TurnPredictionPoint() const {
  const float lead = OffsetTurnPrediction() + SpeedFactorToTurnPrediction() * Car().CurrentSpeed();
  return AIPath->GetRoutePoint(_progressDistance + lead);
}

}  // namespace wd::Vantor
