#pragma once

#include "vehicle/ai/base_ai_control.h"

namespace wd::Vantor {

/// Waits until its target comes into view, then chases it for good. It leads the target by the look-aheads of its
/// tuning, taken as seconds.
class PursuitAIControl : public BaseAIControl {
 public:
  Ref<RigidBody> TargetRB;

  bool InPursuit() const { return _inPursuit; }

  LayerMask ObstacleHitMask() const { return _pursuitAIConfig.ObstacleHitMask; }
  float HitPointHeight() const { return _pursuitAIConfig.HitPointHeight; }
  float VisibilityArea() const { return _pursuitAIConfig.VisibilityArea; }
  float VisibilityAreaIgnoreObstacle() const { return _pursuitAIConfig.VisibilityAreaIgnoreObstacle; }
  float HitDellayTime() const { return _pursuitAIConfig.HitDellayTime; }

  void OnStarted() override;
  void OnPhysicsStep() override;

 protected:
  bool HasTarget();
  void ForwardMove();
  void UpdateHit();
  bool SeesTarget(Vec3 direction) const;

  PursuitAIConfig _pursuitAIConfig;
  float _lastHitTime = 0;
  bool _inPursuit = false;
};

}  // namespace wd::Vantor
