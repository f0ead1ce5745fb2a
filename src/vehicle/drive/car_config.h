#pragma once

#include <vector>

#include "engine/core/curve.h"

namespace wd::Vantor {

struct EngineConfig {
  float MaxMotorTorque = 150;     // N m
  Curve MotorTorqueFromRpmCurve;  // share of it by thousands of rpm
  float MaxRPM = 7000;
  float MinRPM = 700;
  float RPMEngineToRPMWheelsFast = 15;  // 1/s, revving up under throttle
  float RPMEngineToRPMWheelsSlow = 4;   // 1/s
  float SpeedLimit = 0;                 // m/s; torque fades from half of it on; 0 for none

  float CutOffRPM = 6800;
  float TargetCutOffRPM = 6400;
  float CutOffTime = 0.1f;  // s

  bool EnableTurbo = false;
  float TurboIncreaseSpeed = 3;   // 1/s
  float TurboDecreaseSpeed = 10;  // 1/s
  float TurboAdditionalTorque = 0.2f;

  bool EnableBoost = false;
  float BoostAmount = 2;  // s
  float BoostAdditionalPower = 1;

  float ProbabilityBackfire = 0.2f;
  float RPMToNextGear = 6500;
  float RPMToPrevGearDiff = 500;  // a down-shift must land this far below the up-shift
};

struct SteerConfig {
  float MaxSteerAngle = 25;  // degrees
  bool EnableSteerLimit = true;
  Curve SteerLimitCurve;  // share of the angle by m/s
  // Degrees a second, by the angle between the wheels and the way of travel.
  Curve SteerChangeSpeedToVelocity;
  Curve SteerChangeSpeedFromVelocity;

  float MaxVelocityAngleForHelp = 120;  // degrees
  float MinSpeedForHelp = 1.5f;         // m/s; below it the slide angle is mostly noise
  float HelpDriftIntensity = 0.8f;      // share of the slide angle that is counter-steered
  // Yaw acceleration in rad/s², by yaw rate in rad/s.
  Curve HandBrakeAngularHelpCurve;
  Curve DriftResistanceCurve;
  float MaxSpeedForMaxAngularHelp = 20;  // m/s
  float DriftLimitAngle = 0;             // degrees; 0 for none

  float ABS = 0;  // 0 is off; more releases earlier
  float TCS = 0;  // 0 is off; more cuts earlier
};

struct GearboxConfig {
  float ChangeUpGearTime = 0.3f;    // s
  float ChangeDownGearTime = 0.2f;  // s
  bool AutomaticGearBox = true;
  std::vector<float> GearsRatio;
  float MainRatio = 1;
  bool HasRGear = true;
  float ReversGearRatio = 1;
};

}  // namespace wd::Vantor
