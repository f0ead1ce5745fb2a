#pragma once

#include <map>

#include "content/tracks/track_set.h"

namespace wd::Levels {

/// The keys that give a place.
inline constexpr std::string_view PlaceKeys = "on at x y ahead turn";

/// Fails on a key that none of these space-separated lists has.
void AllowKeys(const DataNode& node, std::initializer_list<std::string_view> lists);

/// The pose with only its heading kept.
inline Pose Levelled(const Pose& pose) {
  return {pose.Position, LookRotation(Flattened(pose.Rotation * Axis::Forward))};
}

/// Finds the places that a level file speaks of: in the world, along a road, or on a named prop.
class Places : public Component {
 public:
  TrackSet Roads;
  std::map<std::string, Pose, std::less<>> Props;

  /// `further` moves the place on: along its road, or else straight ahead.
  Pose Locate(const DataNode& place, float further = 0) const;
  bool IsOnRoad(const DataNode& place) const;
};

}  // namespace wd::Levels
