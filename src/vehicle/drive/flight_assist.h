#pragma once

#include "vehicle/drive/car_controller.h"

namespace wd::Vantor {

/// Keeps a jumping car level and meets the ground wheels first. Once the body has hit something it lets the car
/// tumble, until that is back on its wheels.
class FlightAssist : public Component {
 public:
  float Delay = 0.25f;       // s in the air until it acts in full
  float Levelling = 3;       // rad/s for each radian that the car is off
  float Firmness = 7;        // 1/s at which the car takes on that rate
  float NoseFollow = 0.35f;  // share of its flight path's slope by which the car pitches
  float SteerRate = 0.7f;    // rad/s of yaw at full lock
  float LookAhead = 0.7f;    // s
  LayerMask GroundMask = LayerMask::All();

  void OnStarted() override { _car = Owner().Require<CarController>(); }
  void OnPhysicsStep() override;
  void OnContactBegan(const Collision&) override { _isTumbling = true; }

 private:
  Vec3 WantedUp() const;
  float WantedYawRate() const;

  Ref<CarController> _car;
  float _airTime = 0;
  bool _isTumbling = false;
};

}  // namespace wd::Vantor
