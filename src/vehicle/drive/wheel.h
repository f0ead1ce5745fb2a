#pragma once

#include <utility>
#include <vector>

#include "engine/physics/wheel_collider.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/ground/ground_detection.h"

namespace wd::Vantor {

class VehicleController;

/// Beside a WheelCollider: measures the tyre, works its brake and moves its view. Killed, it rolls away.
class Wheel : public MoveableDO {
 public:
  static constexpr float TemperatureChangeSpeed = 0.1f;  // 1/s

  float SteerPercent = 0;  // share of the steer angle; negative steers the other way
  bool DriveWheel = false;
  float MaxBrakeTorque = 0;  // N m
  bool HandBrakeWheel = false;
  Ref<Object> WheelView;           // a child, whose own children hold the meshes and a disabled collider
  Ref<Object> WheelHub;            // optional: follows the view without spinning
  float MaxVisualDamageAngle = 5;  // degrees of wobble once all health is gone
  float AntiRollBar = 0;
  Ref<Wheel> AntiRollWheel;
  float MaxSuspensionWheelAngle = 0;  // degrees of tilt over the suspension's travel
  bool DependentSuspension = false;   // tilts with its axle
  bool StopEmitFX = false;
  float BrakeSpeed = 2;          // 1/s at which brake torque builds up
  float CurrentBrakeTorque = 0;  // N m, as asked for

  void SetMotorTorque(float torque, bool force = false);
  void SetSteerAngle(float angle);
  void SetBrakeTorque(float share) { CurrentBrakeTorque = MaxBrakeTorque * share; }
  void SetHandBrake(bool on) { CurrentBrakeTorque = on && HandBrakeWheel ? MaxBrakeTorque : 0; }

  wd::WheelCollider& WheelCollider() const {
    return _wheelCollider ? *_wheelCollider : Owner().Require<wd::WheelCollider>();
  }
  float RPM() const { return WheelCollider().Rpm(); }
  float Radius() const { return WheelCollider().Radius; }
  bool IsSteeringWheel() const { return !Approximately(SteerPercent, 0); }
  bool IsGrounded() const { return !IsDead() && WheelCollider().IsGrounded(); }
  /// The last one, also in the air.
  const WheelHit& GetHit() const { return _hit; }
  Vec3 HitPoint() const { return _hitPoint; }
  /// The hub, in the world and in the wheel's own space.
  Vec3 Position() const { return _pose.Position; }
  Quat Rotation() const { return _pose.Rotation; }
  Vec3 LocalPosition() const { return _localPosition; }
  Vec3 LocalPositionOnAwake() const { return _initialPos; }

  float CurrentForwardSlip() const { return _currentForwardSlip; }
  float CurrentSidewaysSlip() const { return _currentSidewaysSlip; }
  float CurrentMaxSlip() const { return std::max(_currentForwardSlip, _currentSidewaysSlip); }
  /// 1 at the peak of grip.
  float ForwardSlipNormalized() const { return _forwardSlipNormalized; }
  float SidewaysSlipNormalized() const { return _sidewaysSlipNormalized; }
  float SlipNormalized() const { return _slipNormalized; }
  bool HasForwardSlip() const { return _currentForwardSlip > WheelCollider().ForwardFriction.AsymptoteSlip; }
  bool HasSideSlip() const { return _currentSidewaysSlip > WheelCollider().SidewaysFriction.AsymptoteSlip; }
  float WheelTemperature() const { return _wheelTemperature; }      // 0 to 1
  float CurrentRotateAngle() const { return _currentRotateAngle; }  // degrees of the view's spin
  /// 0 fully extended, 1 fully compressed.
  float SuspensionPos() const { return _suspensionPos; }
  float PrevSuspensionPos() const { return _prevSuspensionPos; }
  float SuspensionPosDiff() const { return _suspensionPos - _prevSuspensionPos; }
  const GroundConfig& CurrentGroundConfig() const { return *_currentGroundConfig; }
  /// Friction stiffness of the current ground.
  float GroundStiffness() const { return _groundStiffness; }
  static GroundConfigPtr DefaultGroundConfig() { return GroundDetection::GetDefaultGroundConfig(); }

  void SetDamage(float damage) override;
  void RestoreObject() override;

  void OnCreated() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

 protected:
  void DoDeath() override;
  /// False while nobody sees the vehicle.
  bool AdvanceView();
  Quat Spin() const { return AngleAxis(_currentRotateAngle, Axis::Right); }

 private:
  void ReadPose();
  float MeasureSuspension() const;
  void ReadContact(const WheelHit& hit);
  void ReadAir();
  void ApplyStiffness();
  void ApplyBrake();
  void ApplyAntiRoll();
  float SuspensionTilt() const;
  void ClearSlip();
  void SetCurrentGroundConfig(GroundConfigPtr config);
  void OnResetAction();
  void SetAttached(bool attached);

  Ref<VehicleController> _vehicle;
  Ref<wd::WheelCollider> _wheelCollider;
  std::vector<std::pair<Ref<Object>, Quat>> _initialChildRotations;
  Ref<Object> _initialParent;

  WheelHit _hit;
  GroundConfigPtr _currentGroundConfig = std::make_shared<GroundConfig>();
  Pose _pose;
  Vec3 _localPosition;
  Vec3 _hitPoint;
  float _groundStiffness = 1;
  float _currentForwardSlip = 0;
  float _currentSidewaysSlip = 0;
  float _forwardSlipNormalized = 0;
  float _sidewaysSlipNormalized = 0;
  float _slipNormalized = 0;
  float _suspensionPos = 0;
  float _prevSuspensionPos = 0;
  float _wheelTemperature = 0;
  float _currentRotateAngle = 0;
};

/// A wheel whose view hangs in a fork, which moves and steers it.
class BikeWheel : public Wheel {
 public:
  void MoveObject(Vec3 damageVelocity) override;
  void RestoreObject() override;

  void OnCreated() override;
  void OnLateFrame() override;

 private:
  Vec3 _initialViewPos;
};

}  // namespace wd::Vantor
