#pragma once

#include <optional>
#include <string_view>

#include "engine/io/data_node.h"
#include "track/model/racetrack.h"

namespace wd {

struct TrackSpot {
  const Racetrack* Track = nullptr;
  float Distance = 0;  // m from its start
};

/// The tracks of one level, in the order of their file. All of this works before their meshes are built.
struct TrackSet {
  std::vector<Ref<Racetrack>> Tracks;

  Racetrack* FindTrack(std::string_view name) const;
  RacetrackCurve* FindCurve(std::string_view name) const;

  /// The world pose of a place as a level file gives it: {"on": "kicker", "at": -2, "x": 1.5, "y": 1, "turn": 90}.
  /// `further` moves it on along the road.
  Pose Locate(const DataNode& place, float further = 0) const;
  TrackSpot SpotOf(const DataNode& place) const;
};

/// The world pose on the road's surface `distance` into a curve. Racetrack::PoseAt gives it along a whole track.
Pose PoseOnCurve(const RacetrackCurve& curve, float distance, Vec2 offset = {});
/// The width that can be driven on.
float RoadWidthAt(const Racetrack& track, float distance);

}  // namespace wd
