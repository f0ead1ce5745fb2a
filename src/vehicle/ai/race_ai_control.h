#pragma once

#include <array>

#include "vehicle/ai/positioning_ai_control.h"

namespace wd::Vantor {

/// Slows for bends and for a car ahead, and moves aside within the path's overtaking zones to pass it.
class RaceAIControl : public PositioningAIControl {
 public:
  /// Metres to the right of the route.
  float CurrentHorizontalOffset() const { return _currentHorizontalOffset; }

  float Aggressiveness() const { return _raceAIConfig.Aggressiveness; }
  float ObstacleHitDistance() const { return _raceAIConfig.ObstacleHitDistance; }
  float HitPointHeight() const { return _raceAIConfig.HitPointHeight; }
  float ChangeHorizontalOffsetSpeed() const { return _raceAIConfig.ChangeHorizontalOffsetSpeed; }
  float OffsetForMainHitPoints() const { return _raceAIConfig.OffsetForMainHitPoints; }
  float OffsetForMainHitDirections() const { return _raceAIConfig.OffsetForMainHitDirections; }
  float OffsetForAdditionalHitPoints() const { return _raceAIConfig.OffsetForAdditionalHitPoints; }
  float MainHitDellayTime() const { return _raceAIConfig.MainHitDellayTime; }
  float AdditionalHitDellayTime() const { return _raceAIConfig.AdditionalHitDellayTime; }

  void OnStarted() override;

 protected:
  void ForwardMove() override;
  void UpdateHits() override;

 protected:
  enum Ray { Left, Right, Middle };

  void StartHits();
  void UpdateMainHits();
  void UpdateAdditionalHits();
  float SpeedInTraffic(float freeSpeed) const;
  float WantedOffset(const RoutePoint& target) const;
  void MoveAside(const RoutePoint& target);

  RaceAIConfig _raceAIConfig;
  float _currentHorizontalOffset = 0;
  Sighting _ahead;
  std::array<Vec3, 3> _mainHitPoints;  // at the nose, by Ray
  std::array<std::optional<Sighting>, 3> _mainHits;
  std::array<Vec3, 2> _additionalHitPoints;  // at the tail, looking along each flank
  std::array<std::optional<Sighting>, 2> _additionalHits;
  float _lastMainHitsTime = 0;
  float _lastAdditionalHitsTime = 0;
};

}  // namespace wd::Vantor
