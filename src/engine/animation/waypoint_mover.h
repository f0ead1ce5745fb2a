#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace wd {

/// Moves its object along a line of points at a steady speed, turning it toward where it goes.
class WaypointMover : public Component {
 public:
  enum class Ending { Stop, Loop, TurnBack };

  std::vector<Vec3> Waypoints;  // in the space of the object's parent
  float Speed = 1.5f;           // m/s
  float TurnSpeed = 240;        // degrees a second
  Ending AtEnd = Ending::TurnBack;

  /// From the first waypoint.
  void StartMove();
  /// m/s; 0 before the start, at the end and while it is disabled.
  float CurrentSpeed() const { return _isMoving && IsActive() ? Speed : 0; }

  void OnFrame() override;

 private:
  void AimAtNext();

  bool _isMoving = false;
  int _next = 0;
  int _direction = 1;
};

}  // namespace wd
