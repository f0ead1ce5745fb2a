#pragma once

#include "engine/scene/object.h"

namespace wd {

enum class RotateAxis { X, Y, Z };

/// Spins its object.
class RotateItem : public Component {
 public:
  RotateAxis axis = RotateAxis::X;
  float speed = 0;  // degrees taken off the angle in each tick
  Ref<Object> trans;
  Vec3 rotation;  // degrees, each from 0 to 360

  void OnActivated() override;
  void OnStarted() override;
  void OnDeactivated() override { StopAllRoutines(); }

  void Stop() { _isPlay = false; }
  void Play() { _isPlay = true; }
  void Play(const Quat& angle);

 private:
  Routine TickRoutine();

  float _waitForSeconds = 1.0f / 60;  // s, the tick
  bool _isPlay = false;
};

}  // namespace wd
