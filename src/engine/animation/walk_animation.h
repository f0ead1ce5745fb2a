#pragma once

#include <vector>

#include "engine/animation/waypoint_mover.h"

namespace wd {

/// Swings limbs about their x axes in step with a waypoint mover.
class WalkAnimation : public Component {
 public:
  struct Limb {
    Ref<Object> Bone;
    float Swing = 0;  // degrees to either side
    float Bend = 0;   // degrees; the middle of the swing
    float Phase = 0;  // share of a stride
  };

  Ref<WaypointMover> Mover;
  std::vector<Limb> Limbs;
  float StrideLength = 1.6f;  // m for two steps

  void OnFrame() override;

 private:
  float _strides = 0;
  float _vigour = 0;  // 0 standing, 1 walking
};

}  // namespace wd
