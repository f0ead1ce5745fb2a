#pragma once

#include <stdexcept>
#include <variant>

#include "track/tracking/tracker.h"

namespace wd {

/// The older tracker. It walks `CurveSearchAhead` curves along every way on, and can tell where on the road the car is.
class RacetrackProgressTracker : public RacetrackTracker {
 public:
  /// Position, direction and velocity are in the frame of the segment below the car.
  struct CarState {
    bool IsValid = false;
    RacetrackSegment Segment;
    int SegmentIndex = 0;
    Vec3 Position;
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

  /// Both search on through the junctions and loops they come to. `delta` counts the curves from the car's to the one
  /// at which the walk begins.
  void SearchRacetrack(Racetrack& track, int curveIndex, bool forward, int remainingSteps, int delta, int lapDelta);
  void SearchJunction(const RacetrackJunction& junction, const Racetrack* ignoreRacetrack, int remainingSteps,
                      int delta, int lapDelta);

 private:
  /// How far a search has come on its way to a walk or a junction.
  struct Reach {
    int RemainingSteps;
    int Delta;
    int LapDelta;
  };
  struct Walk {
    Racetrack* Track;
    int CurveIndex;
    bool Forward;
    Reach From;
  };
  struct JunctionVisit {
    const RacetrackJunction* Junction;
    const Racetrack* IgnoreRacetrack;
    Reach From;
  };
  using Stop = std::variant<Walk, JunctionVisit>;
  using Pending = std::vector<Stop>;

  /// Takes the stops in the order in which a depth-first search would come to them.
  void Search(Stop first);
  void Take(const Walk& walk, Pending& pending);
  void Take(const JunctionVisit& visit, Pending& pending);
  void CountVisit();
  void TryCurve(RacetrackCurve& curve, int lapDelta);

  Ref<Racetrack> _racetrackInstance;
  int _iterationCounter = 0;
  int _overallLapDelta = 0;
};

}  // namespace wd
