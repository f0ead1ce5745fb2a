#pragma once

#include "engine/scene/object.h"

namespace wd {

/// Carries an effect along with what blew up where it went off, slowed by the air: the burning gas of a car that
/// bursts at speed keeps going with the wreck for a moment, until the air or a wall holds it back. Its particles
/// should move with their emitters.
class Momentum : public Component {
 public:
  float Reach = 3;         // m round the effect in which it looks for what burst
  float Drag = 1.1f;       // 1/s
  float Clearance = 1.5f;  // m that it keeps from what stops it: about the fireball's size

  void OnActivated() override;
  void OnFrame() override;

 private:
  Vec3 VelocityOfWhatBurst() const;
  float RoomAhead() const;

  Vec3 _velocity;   // m/s
  float _room = 0;  // m that it may still go
};

}  // namespace wd
