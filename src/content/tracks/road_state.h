#pragma once

#include "content/tracks/road_kit.h"
#include "engine/io/data_node.h"
#include "track/path/widening.h"

namespace wd {

/// What a track file carries over from one curve to the next, in the file's own signs.
struct RoadState {
  float Slope = 0;  // degrees uphill
  float Bank = 0;   // degrees leaning to the right, as a right turn wants
  float Width = 10;
  RoadDesign Design;
  bool HasChevrons = true;  // where the road bends enough to need them

  /// Takes over the keys that the node has.
  void Read(const DataNode& node);
  /// Takes slope and bank from a frame that the road must meet.
  void Match(Vec3 angles);

  Vec3 Angles(float yaw) const { return {-Slope, yaw, -Bank}; }
  RacetrackWidening Widening() const { return RacetrackWidening{1, 1} * ((Width - BaseRoadWidth) / 2); }
};

}  // namespace wd
