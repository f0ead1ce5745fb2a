#pragma once

#include "vehicle/drive/vehicle_controller.h"

namespace wd::Vantor {

/// Sets the centre of mass of its object's rigid body.
class SetCOMRB : public Component {
 public:
  Vec3 ComPos;

  void OnStarted() override;
};

/// Pushes a vehicle at this object's place and along its axes, the harder the faster it goes.
class AerodynamicForce : public Component {
 public:
  float MaxForvardForce = 0;  // N
  float MaxUpForce = -1000;   // N
  float MaxSpeed = 100;       // m/s

  void OnStarted() override;
  void OnPhysicsStep() override;

 private:
  Ref<VehicleController> _vehicle;
};

}  // namespace wd::Vantor
