#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/levels/places.h"

namespace wd {

/// The line that the autopilot drives, and how fast each part of it can be taken.
class Route {
 public:
  static constexpr float Spacing = 2;  // m between points
  static constexpr float Braking = 7;  // m/s2 that it counts on

  struct Point {
    Vec3 Position;
    Vec3 Up = Axis::Up;
    float Speed = 0;  // m/s
    bool IsOverGround = true;
  };

  /// Where a level's way is kept, beside the programs: the game itself never reads it.
  static constexpr std::string_view Folder = "autopilot_routes";

  /// The way through a level file's level, when one is kept: {"route": [...]}.
  static std::optional<DataNode> WayOf(std::string_view levelFile);

  /// From the level's start through the `way`'s "route", or else along all its tracks, and on to `goal`.
  Route(const DataNode& level, const std::optional<DataNode>& way, const Levels::Places& places,
        std::optional<Vec3> goal);

  float Length() const { return float(_points.size() - 1) * Spacing; }
  const Point& At(float distance) const;
  Vec3 PositionAt(float distance) const;
  /// The distance along it of what is nearest to `position`, not far from where the car last was.
  float Project(Vec3 position, float lastDistance) const;

 private:
  void SlowForBends();
  void BrakeInTime();

  std::vector<Point> _points;
};

}  // namespace wd
