#pragma once

#include "vehicle/ai/base_ai_control.h"

namespace wd::Vantor {

/// Waits until its target comes into view, then chases it for good. It leads the target by the look-aheads of its
/// tuning, taken as seconds.
class PursuitAIControl : public BaseAIControl {
 public:
  Ref<RigidBody> TargetRB;

  bool InPursuit() const { return _inPursuit; }

  LayerMask ObstacleHitMask() const { return _config.ObstacleHitMask; }
  float HitPointHeight() const { return _config.HitPointHeight; }
  float VisibilityArea() const { return _config.VisibilityArea; }
  float VisibilityAreaIgnoreObstacle() const { return _config.VisibilityAreaIgnoreObstacle; }
  float HitDellayTime() const { return _config.HitDellayTime; }

  void OnStarted() override;
  void OnPhysicsStep() override;

 private:
  bool HasTarget();
  void ForwardMove();
  void UpdateHit();
  bool SeesTarget(Vec3 direction) const;

  PursuitAIConfig _config;
  float _lastHitTime = 0;
  bool _inPursuit = false;
};

}  // namespace wd::Vantor
