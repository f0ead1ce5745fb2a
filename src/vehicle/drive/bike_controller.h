#pragma once

#include "vehicle/drive/car_controller.h"

namespace wd::Vantor {

struct BikeConfig {
  Curve SpeedRollAngle;                       // degrees of lean by m/s
  Curve RollAngualrLimit;                     // rad/s of roll by degrees of lean still to go
  float WheelOffsetInMaxRoll = 0.1f;          // m
  float MaxHeightDiffWheelsForChangeCom = 1;  // m
  float MaxPitchAngularInAir = 2;             // rad/s²
  float MaxYawAngularInAir = 2;               // rad/s²
  float MaxReverseSpeedForCrash = 5;
  float MaxSqrGForceForCrash = 100;
  float TargetReverseSpeed = 3;  // m/s
};

/// A two-wheeler that keeps its own balance. `Wheels` holds the front wheel, then the rear one.
class BikeController : public CarController {
 public:
  BikeConfig Bike;
  Ref<Object> Handlebar;
  Ref<Object> FrontFork;
  Ref<Object> RearForkParent;  // made when there is none
  Ref<Object> RearFork;
  Ref<Object> FrontComPosition;
  Ref<Object> RearComPosition;
  Event<> OnCrashAction;
  bool InCrash = false;  // it stops balancing

  Wheel& FrontWheel() const { return *Wheels[0]; }
  Wheel& RearWheel() const { return *Wheels[1]; }
  Vec3 PrevVelocity() const { return _prevVelocity; }  // local
  /// The lean in degrees that it steers toward: into the slide on the ground, against the steering in the air.
  float TargetLean() const;

  void ResetVehicle() override;

  void OnCreated() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

 protected:
  std::string_view MissingPart() const override;

 private:
  float PitchControl() const { return ActiveControl() ? ActiveControl()->Pitch() : 0; }
  void FollowRider();
  Vec3 ShiftedCenterOfMass(float pitch) const;
  void PaddleBackward();
  void Balance(float leanError);

  Quat _handlebarAwakeRotation;
  Vec3 _frontForkAwakePosition;
  Quat _rearForkAwakeLockRotation;
  Vec3 _prevVelocity;
  float _additionalPitchAngular = 0;
  float _additionalYawAngular = 0;
};

}  // namespace wd::Vantor
