/*
 * Keeps the laps and times of a car, puts it back on the road and casts the rays that tell what
 * lies below it. A derived tracker sets `isAboveRoad` in its search and then calls `KeepTime`,
 * which may call back into its `PutCarOnRoad`. `Respawn` and the curve rays both need the track's
 * `CurveInfos`.
 */
#include "track/tracking/tracker.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "track/build/markers.h"

namespace wd {

void RacetrackTracker::KeepTime(int lapDelta) {
  offRoadTimer = AutoReset && !isAboveRoad ? offRoadTimer + Time::PhysicsStep : 0;
  // The first test keeps a car on the road from being reset when the timeout is negative.
  if (offRoadTimer > 0 && offRoadTimer > OffRoadTimeout) PutCarOnRoad();

  // Added before the laps are counted, so the step that crosses the line belongs to the lap it
  // ends.
  CurrentLapTime += Time::PhysicsStep;
  if (lapDelta > 0) LapCompleted();
  if (lapDelta < 0) BackwardLapCompleted();
}

void RacetrackTracker::LapCompleted() {
  // Returns before the times are touched: a car that backs over the line and crosses it again is
  // still in the same lap, and its clock runs on.
  if (std::exchange(_isNegativeLap, false)) return;
  LastLapTime = std::exchange(CurrentLapTime, 0);
  ++lapCount;
  if (BestLapTime == 0 || LastLapTime < BestLapTime) BestLapTime = LastLapTime;
}

bool RacetrackTracker::IsFinishLineCurve(const RacetrackCurve* curve) const {
  return curve && curve->Index == FinishLineCurve && &curve->Track() == FinishLineRacetrack.Get();
}

void RacetrackTracker::Respawn(const Racetrack* track) {
  const char* obstacle = !track                       ? "Racetrack instance not found"
                         : !track->CurveInfos         ? "Racetrack curves have not been generated"
                         : track->CurveInfos->empty() ? "Racetrack has no curves"
                                                      : nullptr;
  if (obstacle) return Log::Error("{}. Cannot place car on track.", obstacle);

  const auto& infos = *track->CurveInfos;
  // The index may come from a longer track, hence the clamp. Then it goes back to the nearest
  // curve that allows a respawn, from 5 to 3 if 5 and 4 do not, and stops at 0 in any case.
  currentCurve = std::clamp(currentCurve, 0, int(infos.size()) - 1);
  while (currentCurve > 0 && !infos[currentCurve].CanRespawn) --currentCurve;
  Owner().SetWorldPose({track->Owner().TransformPoint(infos[currentCurve].RespawnPosition),
                        track->Owner().Rotation() * infos[currentCurve].RespawnRotation});
  if (auto* body = Owner().Get<RigidBody>()) body->Velocity = body->AngularVelocity = {};
  offRoadTimer = 0;
}

std::vector<Object*> RacetrackTracker::ObjectsBelow(const RacetrackCurve& curve) const {
  // A track whose curves have not been measured gives no way to look.
  const auto& infos = curve.Track().CurveInfos;
  if (!infos || curve.Index < 0 || curve.Index >= std::ssize(*infos)) return {};
  return ObjectsToward(-(*infos)[curve.Index].Normal);
}

std::vector<Object*> RacetrackTracker::ObjectsBelow(const RacetrackJunction& junction) const {
  return ObjectsToward(-junction.Owner().Up());
}

std::vector<Object*> RacetrackTracker::ObjectsToward(Vec3 direction) const {
  const Vec3 origin = carBody->Owner().TransformPoint(RayOffset);
  std::vector<Object*> objects;
  // Leaves out the car's own body, which the ray could otherwise hit before the road.
  for (const RaycastHit& hit : Physics::RaycastAll(origin, direction, Infinity, {.Ignore = carBody.Get()})) {
    objects.push_back(&hit.Other->Owner());
  }
  return objects;
}

bool RacetrackTracker::IsSurfaceOf(const Object& object, const RacetrackCurve& curve) {
  const auto* surface = object.Get<RacetrackSurface>();
  // Curve indices repeat from track to track, so the surface must also belong to the curve's own
  // track.
  return surface && surface->ContainsCurveIndex(curve.Index) && object.GetInParents<Racetrack>() == &curve.Track();
}

RacetrackJunction* RacetrackTracker::JunctionAtEnd(const Racetrack& track, bool forward) {
  const auto& connector = forward ? track.EndConnector : track.StartConnector;
  return connector ? connector->Junction() : nullptr;
}

}  // namespace wd
