#pragma once

#include <algorithm>
#include <optional>

#include "vehicle/ai/ai_config.h"
#include "vehicle/drive/car_controller.h"

namespace wd::Vantor {

/// On a zone along a route: a driver that enters it may boost until it leaves.
class AITrigger : public Component {
 public:
  float BoostProbability = 0;

  bool Boost() const { return BoostProbability > 0; }
};

/// A computer driver, on the object of its car.
class BaseAIControl : public Component, public ICarControl {
 public:
  AIConfigAssetPtr AIConfigAsset;

  float Acceleration() const override { return std::max(_vertical, 0.0f); }
  float BrakeReverse() const override { return std::max(-_vertical, 0.0f); }
  float Horizontal() const override { return _horizontal; }
  float Pitch() const override { return 0; }
  bool HandBrake() const override { return _handBrake; }
  bool Boost() const override { return _boost; }
  /// Both pedals as one: the brake is negative.
  float Vertical() const { return _vertical; }
  void SetVertical(float vertical) { _vertical = vertical; }

  CarController& Car() const { return *_car; }
  /// Whether it is backing away from what stopped it.
  bool Reverse() const { return _reverse; }
  AITrigger* ActiveTrigger() const { return _activeTrigger.Get(); }
  void SetActiveTrigger(AITrigger* trigger);

  float MaxSpeed() const { return _baseAIConfig.MaxSpeed; }
  float MinSpeed() const { return _baseAIConfig.MinSpeed; }
  float SetSteerAngleMultiplayer() const { return _baseAIConfig.SetSteerAngleMultiplayer; }
  float OffsetToTargetPoint() const { return _baseAIConfig.OffsetToTargetPoint; }
  float SpeedFactorToTargetPoint() const { return _baseAIConfig.SpeedFactorToTargetPoint; }
  float OffsetTurnPrediction() const { return _baseAIConfig.OffsetTurnPrediction; }
  float SpeedFactorToTurnPrediction() const { return _baseAIConfig.SpeedFactorToTurnPrediction; }
  float LookAngleSppedFactor() const { return _baseAIConfig.LookAngleSppedFactor; }
  float ReverseWaitTime() const { return _baseAIConfig.ReverseWaitTime; }
  float ReverseTime() const { return _baseAIConfig.ReverseTime; }
  float BetweenReverseTimeForReset() const { return _baseAIConfig.BetweenReverseTimeForReset; }

  void OnStarted() override;
  void OnZoneEntered(Collider& other) override;
  void OnZoneExited(Collider& other) override;

 protected:
  struct Sighting {
    float Distance = 0;  // m
    Ref<RigidBody> Body;
  };

  void GiveUp(std::string_view reason);
  /// The part of the asset that only one kind of driver has, or its defaults.
  template <class Asset, class Config>
  Config ConfigFrom(Config Asset::*part) const {
    const auto* asset = dynamic_cast<const Asset*>(AIConfigAsset.get());
    return asset ? asset->*part : Config{};
  }
  /// True, and noted, once `period` has passed since the last time.
  static bool IsDue(float& lastTime, float period);

  /// Degrees from the car's nose, positive to the right.
  float LookAngle(Vec3 point) const;
  float SpeedFor(float lookAngle, float topSpeed) const { return _baseAIConfig.SpeedFor(lookAngle, topSpeed); }
  float PedalFor(float targetSpeed) const;
  void SteerToward(Vec3 point);
  void Park();
  std::optional<Sighting> LookForVehicle(Vec3 origin, Vec3 direction, float distance) const;

  /// The last step of driving forward. It backs up with that much pedal.
  void HandleStuck(float reversePedal);
  void ReverseMove();

  bool _handBrake = false;

 private:
  Ref<CarController> _car;
  Vantor::BaseAIConfig _baseAIConfig;
  LayerMask _aiDetectionMask;
  Ref<AITrigger> _activeTrigger;
  float _vertical = 0;
  float _horizontal = 0;
  bool _boost = false;
  bool _reverse = false;
  float _reverseTimer = 0;
  float _lastReverseTime = 0;
};

}  // namespace wd::Vantor
