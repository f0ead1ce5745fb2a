/*
 * Walks an object from waypoint to waypoint, spending each frame's distance on as many legs as it
 * covers, then turns it toward the next goal. StartMove must come first; until then OnFrame does
 * nothing.
 */
#include "engine/animation/waypoint_mover.h"

#include "engine/core/time.h"

namespace wd {

void WaypointMover::StartMove() {
  if (Waypoints.empty()) return;
  Owner().SetLocalPosition(Waypoints.front());
  _isMoving = Waypoints.size() > 1;
  _next = _direction = 1;
}

void WaypointMover::OnFrame() {
  if (!_isMoving) return;
  Vec3 position = Owner().LocalPosition();
  float way = Speed * Time::Delta();
  // The limit on legs ends the loop when waypoints coincide, since such legs use up no distance.
  for (std::size_t legs = 0; legs < Waypoints.size() && _isMoving && way > 0; ++legs) {
    const Vec3 goal = Waypoints[_next];
    const float distance = glm::distance(position, goal);
    position = MoveTowards(position, goal, way);
    way -= distance;
    if (position == goal) AimAtNext();
  }

  Quat rotation = Owner().LocalRotation();
  if (const Vec3 ahead = Normalized(Flattened(Waypoints[_next] - position)); ahead != Vec3{}) {
    const float turn = SignedAngle(rotation * Axis::Forward, ahead, Axis::Up), most = TurnSpeed * Time::Delta();
    rotation = Euler(0, Clamp(turn, -most, most), 0) * rotation;
  }
  Owner().SetLocalPose({position, rotation});
}

void WaypointMover::AimAtNext() {
  const int count = int(Waypoints.size());
  const bool isAtEnd = _next + _direction < 0 || _next + _direction >= count;
  if (isAtEnd && AtEnd == Ending::Stop) {
    _isMoving = false;
    return;
  }
  if (isAtEnd && AtEnd == Ending::TurnBack) _direction = -_direction;
  // With three points, leaving index 2 leads to 0 under Loop; under TurnBack the direction flips
  // first, which leads to 1.
  _next = (_next + _direction) % count;
}

}  // namespace wd
