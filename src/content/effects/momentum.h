#pragma once

#include "engine/scene/object.h"

namespace wd {

/// Carries an effect along with what blew up where it went off, slowed by the air: the burning gas of a car that
/// bursts at speed keeps going with the wreck for a moment. Its particles should move with their emitters.
class Momentum : public Component {
 public:
  float Reach = 3;    // m round the effect in which it looks for what burst
  float Drag = 1.1f;  // 1/s

  void OnActivated() override;
  void OnFrame() override;

 private:
  Vec3 _velocity;  // m/s
};

}  // namespace wd
