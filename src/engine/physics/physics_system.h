#pragma once

#include <memory>

namespace wd {

/// What the engine's frame sees of the physics.
class PhysicsSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem();

  /// Puts the bodies' objects at their true poses, ahead of a step's handlers.
  void ShowTruePoses();
  /// Simulates one step, then reports its contacts, zones and broken joints.
  void Step();
  /// Puts the bodies' objects a share of the way through the last step.
  void Interpolate(float share);

 private:
  std::unique_ptr<class Simulation> _simulation;
};

}  // namespace wd
