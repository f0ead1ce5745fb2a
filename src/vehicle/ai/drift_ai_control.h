#pragma once

#include "vehicle/ai/positioning_ai_control.h"

namespace wd::Vantor {

/// Aims deep into bends, and enters the sharp ones on the hand brake.
class DriftAIControl : public PositioningAIControl {
 public:
  float ObstacleHitDistance() const { return _driftAIConfig.ObstacleHitDistance; }
  float HitPointHeight() const { return _driftAIConfig.HitPointHeight; }
  float HitDellayTime() const { return _driftAIConfig.HitDellayTime; }

  void OnStarted() override;

 protected:
  void ForwardMove() override;
  void UpdateHits() override;

 protected:
  float SpeedInTraffic(float freeSpeed) const;
  void UpdateMainHit();

  DriftAIConfig _driftAIConfig;
  Sighting _ahead;
  float _lastMainHitTime = 0;
};

}  // namespace wd::Vantor
