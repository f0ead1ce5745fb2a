#pragma once

#include <stdexcept>

#include "track/tracking/tracker.h"

namespace wd {

/// The older tracker. It walks `CurveSearchAhead` curves along every way on, and can tell where on the road the car is.
class RacetrackProgressTracker : public RacetrackTracker {
 public:
  struct CarState {
    bool IsValid = false;
    RacetrackSegment Segment;
    int SegmentIndex = 0;
    Vec3 Position;  // these three in the segment's frame
    Vec3 Direction;
    Vec3 Velocity;
    float Angle = 0;  // of the car's heading, to the right of the road's
    Mat4 TrackFromSeg{0};
    Mat4 SegFromTrack{0};
    float TrackDistance = 0;
  };

  struct SearchTerminatedException : std::runtime_error {
    explicit SearchTerminatedException(const std::string& reason)
        : std::runtime_error("RacetrackProgressTracker search terminated: " + reason) {}
  };

  RacetrackProgressTracker() { CurveSearchAhead = 2; }

  void OnStarted() override;
  void OnPhysicsStep() override;
  void PutCarOnRoad() override { Respawn(GetRacetrack()); }
  Routine PutCarOnRoadCoroutine();

  /// Its own track, or else the first there is.
  Racetrack* GetRacetrack();
  /// Invalid while the car is off the road.
  CarState GetCarState();

  /// `delta` counts the curves from the car's to the one at which the walk begins.
  void SearchRacetrack(Racetrack& track, int curveIndex, bool forward, int remainingSteps, int delta, int lapDelta);
  void SearchJunction(const RacetrackJunction& junction, const Racetrack* ignoreRacetrack, int remainingSteps,
                      int delta, int lapDelta);

 private:
  void CountVisit();
  void TryCurve(RacetrackCurve& curve, int lapDelta);

  Ref<Racetrack> _racetrackInstance;
  int _iterationCounter = 0;
  int _overallLapDelta = 0;
};

}  // namespace wd
