#pragma once

#include "playtest/autopilot/pacer.h"
#include "vehicle/drive/car_controller.h"

namespace wd {

/// Drives the open level for a win. It touches nothing but a gamepad: the stick, and the pedals fully down or up.
class Autopilot {
 public:
  /// Throws when no level is open.
  Autopilot();
  /// Lets go of the gamepad.
  ~Autopilot();

  /// Once before each frame.
  void Drive(float seconds);

 private:
  struct Aim {
    Vec3 Point;
    float Speed = 0;  // m/s
  };

  Aim FollowRoute(float seconds);
  std::optional<Aim> ChaseDummy();
  float SteeringToward(Vec3 point) const;
  bool BacksOff(float seconds, float wantedSpeed);
  float ForwardSpeed() const;

  Ref<Vantor::CarController> _car;
  Ref<Object> _dummy;
  Route _route;
  Pacer _pacer;
  float _distance = 0;  // m along the route
  float _pace = Infinity;
  float _untilNextPlan = 0;  // s
  float _stuckTime = 0;      // s; negative while it backs off
  bool _isChasing = false;
};

}  // namespace wd
