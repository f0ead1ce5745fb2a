#pragma once

#include <vector>

#include "engine/physics/joint.h"

namespace wd {

/// A figure of bones that animation poses while it lives, and that is a jointed, limp body once it is killed.
class Ragdoll : public Component {
 public:
  /// An object with its origin at its joint, unrotated at rest, and with a collider that is disabled until the kill.
  /// It hangs from the nearest bone above it.
  struct Bone {
    Ref<Object> Part;
    float Mass = 5;                     // kg
    std::array<JointLimits, 3> Limits;  // about its x, y and z
  };

  std::vector<Bone> Bones;  // parents before their children
  float Reach = 4;          // m round the first bone in which it looks for what has hit it
  float Lift = 0.45f;       // share of that one's speed with which it is thrown upward

  /// Goes limp, with the momentum of the heaviest moving body within reach. A second call does nothing.
  void Kill();
  bool IsDead() const { return _isDead; }

 private:
  bool _isDead = false;
};

}  // namespace wd
