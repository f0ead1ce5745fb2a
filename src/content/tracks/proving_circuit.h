#pragma once

#include "content/tracks/road_look.h"
#include "content/tracks/track_set.h"
#include "track/tracking/car_tracker.h"

namespace wd {

/// Builds the proving ground's circuit: the track "ramp" leads from the platform's left edge up to the track "lap".
TrackSet AddProvingCircuit(Object& parent, const RoadLook& look = {});

/// Counts the car's laps of the circuit, and puts it back when it falls off. Anywhere else the car is left alone.
RacetrackCarTracker& AddLapTracker(Object& car, const TrackSet& circuit);

}  // namespace wd
