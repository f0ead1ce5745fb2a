#pragma once

#include "content/tracks/road_look.h"
#include "content/tracks/track_set.h"
#include "track/tracking/car_tracker.h"

namespace wd {

/// Builds the proving ground's circuit, which lies at x < -60. Its track "ramp" leads up to its track "lap".
TrackSet AddProvingCircuit(Object& parent, const RoadLook& look = {});

/// Counts the car's laps of the circuit, and puts it back when it falls off. A car that has not yet been on the
/// circuit is left alone.
RacetrackCarTracker& AddLapTracker(Object& car, const TrackSet& circuit);

}  // namespace wd
