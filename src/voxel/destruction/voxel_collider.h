#pragma once

#include "engine/scene/object.h"

namespace wd::Krumbel {

/// Damages the voxel objects that it runs into.
class VoxelCollider : public Component {
 public:
  float collisionScale = 1;   // a hit's strength for each m/s
  bool onlyDetectRb = false;  // only those that have a rigid body

  void OnContactBegan(const Collision& collision) override;
};

}  // namespace wd::Krumbel
