#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "track/model/connector.h"

namespace wd {

/// What both trackers do once they know where the car is: count and time its laps, and put it back on the road.
/// A tracker goes on the object that has the car's rigid body.
class RacetrackTracker : public Component {
 public:
  Ref<RigidBody> carBody;
  Ref<Racetrack> racetrack;  // with `currentCurve`, where the car was last found
  int currentCurve = 0;
  int CurveSearchAhead = 1;
  float OffRoadTimeout = 10;  // s
  bool AutoReset = true;
  bool CanGoBackwards = false;
  Vec3 RayOffset;  // local; it must lie above the road
  Ref<Racetrack> FinishLineRacetrack;
  int FinishLineCurve = 0;  // entering it forwards completes a lap

  int lapCount = 0;
  float LastLapTime = 0;
  float BestLapTime = 0;  // 0 before the first lap
  float CurrentLapTime = 0;
  float offRoadTimer = 0;
  bool isAboveRoad = false;

  virtual void PutCarOnRoad() = 0;
  void LapCompleted();
  /// Cancels the next forward crossing of the line.
  void BackwardLapCompleted() { _isNegativeLap = true; }
  bool IsFinishLineCurve(const RacetrackCurve* curve) const;

 protected:
  /// The end of each step, after the search.
  void KeepTime(int lapDelta);
  void Respawn(const Racetrack* track);

  /// The objects below the car, as the curve or the junction has "below", the nearest first. None below a curve whose
  /// track has not been measured.
  std::vector<Object*> ObjectsBelow(const RacetrackCurve& curve) const;
  std::vector<Object*> ObjectsBelow(const RacetrackJunction& junction) const;
  static bool IsSurfaceOf(const Object& object, const RacetrackCurve& curve);
  static RacetrackJunction* JunctionAtEnd(const Racetrack& track, bool forward);

 private:
  std::vector<Object*> ObjectsToward(Vec3 direction) const;

  bool _isNegativeLap = false;
};

}  // namespace wd
