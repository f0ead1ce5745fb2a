#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/math.h"
#include "engine/scene/layers.h"

// Speeds are in m/s, lengths in metres, angles in degrees and times in seconds.
namespace wd::Vantor {

struct BaseAIConfig {
  float MaxSpeed = 80;
  float MinSpeed = 6;
  float SetSteerAngleMultiplayer = 2;  // steer angle by the angle to the aim

  // How far ahead it aims, and how far ahead it looks for bends: a length, and one more for each m/s.
  float OffsetToTargetPoint = 5;
  float SpeedFactorToTargetPoint = 0.5f;
  float OffsetTurnPrediction = 11;
  float SpeedFactorToTurnPrediction = 0.6f;
  float LookAngleSppedFactor = 30;  // the angle to the bend at which it is slowest

  float ReverseWaitTime = 2;
  float ReverseTime = 2;
  float BetweenReverseTimeForReset = 6;  // stuck again this soon, it has the car reset

  /// 1 for a bend straight ahead, 0 at `LookAngleSppedFactor`, and 1 again from twice that angle on: so sharp a bend
  /// lies beside the car, not ahead of it.
  float SpeedFactor(float lookAngle) const {
    return std::min(std::abs(1 - std::abs(lookAngle) / LookAngleSppedFactor), 1.0f);
  }
  /// The speed for a bend at that angle, where the way allows `topSpeed`.
  float SpeedFor(float lookAngle, float topSpeed) const {
    return Clamp(Lerp(MinSpeed, topSpeed, SpeedFactor(lookAngle)), MinSpeed, MaxSpeed);
  }
};

struct RaceAIConfig {
  float Aggressiveness = 0.5f;  // 0 to 1: how little it slows for a car ahead
  float ObstacleHitDistance = 15;
  float HitPointHeight = 0.5f;
  float ChangeHorizontalOffsetSpeed = 3;
  float OffsetForMainHitPoints = 0.7f;        // of the front rays, beyond the car's sides
  float OffsetForMainHitDirections = 0.8f;    // their inward slant
  float OffsetForAdditionalHitPoints = 1.2f;  // of the rays along its flanks
  float MainHitDellayTime = 0.4f;
  float AdditionalHitDellayTime = 0.6f;
};

struct DriftAIConfig {
  float ObstacleHitDistance = 15;
  float HitPointHeight = 0.5f;
  float HitDellayTime = 0.5f;
};

struct PursuitAIConfig {
  LayerMask ObstacleHitMask = LayerMask::Of({0, 8, 10, 11, 12, 13, 15, 17});  // must hold the target's layer
  float HitPointHeight = 0.5f;
  float VisibilityArea = 150;
  float VisibilityAreaIgnoreObstacle = 30;
  float HitDellayTime = 5;
};

struct BaseAIConfigAsset {
  BaseAIConfig AIConfig;

  virtual ~BaseAIConfigAsset() = default;
};

struct RaceAIConfigAsset : BaseAIConfigAsset {
  Vantor::RaceAIConfig RaceAIConfig;
};

struct DriftAIConfigAsset : BaseAIConfigAsset {
  Vantor::DriftAIConfig DriftAIConfig;
};

struct PursuitAIConfigAsset : BaseAIConfigAsset {
  Vantor::PursuitAIConfig PursuitAIConfig;
};

using AIConfigAssetPtr = std::shared_ptr<const BaseAIConfigAsset>;

}  // namespace wd::Vantor
