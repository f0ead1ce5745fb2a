/*
 * Loads and builds the circuit's tracks, and gives a car a lap tracker whose automatic reset is
 * armed only out on the circuit.
 */
#include "content/tracks/proving_circuit.h"

#include "content/tracks/track_loader.h"
#include "track/build/trackloom.h"

namespace wd {
namespace {

constexpr float CircuitEdge = -60;  // x

class ResetOnCircuitOnly : public Component {
 public:
  // The reset is armed once the car is beyond the edge and above road, and then stays armed while
  // it falls. Back at x = -60 or more it is disarmed, and the lap time is held at 0 until it is
  // armed again.
  void OnPhysicsStep() override {
    auto& tracker = Owner().Require<RacetrackCarTracker>();
    tracker.AutoReset = Owner().Position().x < CircuitEdge && (tracker.AutoReset || tracker.isAboveRoad);
    if (!tracker.AutoReset) tracker.CurrentLapTime = 0;
  }
};

}  // namespace

TrackSet AddProvingCircuit(Object& parent, const RoadLook& look) {
  const DataNode file = DataNode::Load("tracks/proving_circuit.json");
  TrackSet circuit = LoadTracks(file["tracks"], parent.AddChild("Circuit"), look);
  for (const auto& track : circuit.Tracks) Trackloom::Rebuild(*track);
  return circuit;
}

RacetrackCarTracker& AddLapTracker(Object& car, const TrackSet& circuit) {
  auto& tracker = car.Add<RacetrackCarTracker>();
  tracker.racetrack = circuit.FindTrack("lap");
  tracker.CurveSearchAhead = 2;
  tracker.CanGoBackwards = true;
  tracker.OffRoadTimeout = 3;  // longer than the jump takes
  tracker.RayOffset = {0, 0.5f, 0};
  tracker.AutoReset = false;
  car.Add<ResetOnCircuitOnly>();
  return tracker;
}

}  // namespace wd
