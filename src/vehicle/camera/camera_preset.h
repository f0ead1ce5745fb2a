#pragma once

#include <string>

#include "engine/scene/object.h"

namespace wd::Vantor {

/// One view of the follow camera. Angles are in degrees, and speeds of following in 1/s.
struct CameraPreset {
  std::string PresetName;
  bool IsFirstPerson = false;
  bool CheckObstacles = false;
  float LookingBackLimitAngle = 170;  // in the first person
  float LookingBackXOffset = 0.15f;   // m that the head moves aside at that angle

  // Where the camera sits for the smallest and the largest vehicle. Init takes the poses from markers that are set.
  Ref<Object> MinCameraLocalPosition;
  Ref<Object> MaxCameraLocalPosition;
  Vec3 GetMinLocalPosition;
  Quat GetMinLocalRotation;
  Vec3 GetMaxLocalPosition;
  Quat GetMaxLocalRotation;
  float MinTargetVehicleSize = 5;   // m
  float MaxTargetVehicleSize = 40;  // m

  float VelocityMultiplier = 0;  // m of lead at 100 m/s
  bool EnableGForceOffset = false;
  float AccelerationGForceMultiplier = 20;  // m for each m/s gained in a step
  float BrakeGForceMultiplier = 10;
  float GForceLerp = 0.01f;

  bool EnableRotation = false;
  bool OnlyYRotation = false;
  float MinVerticalAngle = -15;
  float MaxVerticalAngle = 40;
  float SetRotationSpeed = 5;
  float AdditionalRotationMultiplier = 0.5f;  // share of the slide angle by which it swings round

  float StandardFOV = 60;
  float BoostFOV = 75;
  float SpeedFOVOffset = 30;  // at 100 m/s
  float ChangeFovSpeed = 5;

  bool EnableShake = true;
  Vec2 ShakeCameraRadius{0.08f};     // m
  float ShakeSpeed = 1;              // m/s
  float MinSpeedForStartShake = 15;  // m/s
  float MaxSpeedForMaxShake = 60;    // m/s

  /// Reads the markers and destroys them.
  void Init();
  Vec3 GetLocalPosition(float targetSize) const;
  Quat GetLocalRotation(float targetSize) const;
};

}  // namespace wd::Vantor
