#pragma once

#include <vector>

#include "engine/core/current.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace wd {

/// Turns the wheels' springs, spin and grip into forces on their bodies, one body at a time.
class WheelSolver : public Current<WheelSolver> {
 public:
  void Add(WheelCollider& wheel) { _wheels.push_back(&wheel); }
  void Remove(WheelCollider& wheel) { std::erase(_wheels, &wheel); }
  void Step();

 private:
  struct Chassis;
  struct Patch;

  void StepVehicle(RigidBody& body);
  static std::optional<Patch> FindGround(WheelCollider& wheel, const Chassis& chassis);
  static void PressSpring(Patch& patch, Chassis& chassis);
  static void Roll(Patch& patch, Chassis& chassis);
  static void SpinFreely(WheelCollider& wheel);

  std::vector<WheelCollider*> _wheels;
};

}  // namespace wd
