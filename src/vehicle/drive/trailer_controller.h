#pragma once

#include "engine/physics/joint.h"
#include "vehicle/drive/car_controller.h"
#include "vehicle/lights/car_lighting.h"

namespace wd::Vantor {

enum class JointMotion { Locked, Limited, Free };

/// Its x is `Axis`, its y the trailer's right and its z the axis across both.
struct ConfigurableJointConfig {
  Vec3 Axis{0, 1, 0};
  JointMotion XMotion = JointMotion::Locked;
  JointMotion YMotion = JointMotion::Limited;
  JointMotion ZMotion = JointMotion::Locked;
  JointMotion AngularXMotion = JointMotion::Limited;
  JointMotion AngularYMotion = JointMotion::Limited;
  JointMotion AngularZMotion = JointMotion::Limited;
  float HighAngularXLimit = 100;  // degrees
  float LowAngularXLimit = -100;
  float AngularYLimit = 20;
  float AngularZLimit = 13;
  float BrakeForce = 5000000;   // N at which the hitch breaks
  float BreakTorque = 5000000;  // N m
};

/// A towed vehicle. Unhitched, it stands braked on its support leg.
class TrailerController : public VehicleController {
 public:
  Ref<Object> TrailerConnectorPosition;
  Ref<Object> TrailerSupportObject;
  Vec3 ConnectedSupportPosition;
  Vec3 DisconnectedSupportPosition;
  float ConnectSpeed = 2;  // 1/s at which it is pulled onto the hitch
  ConfigurableJointConfig JointConfig;
  Ref<Vantor::CarLighting> CarLighting;  // without one, that of its object

  CarController* ConnectedToCar() const { return _connectedToCar.Get(); }
  /// For the car's TryConnectDisconnectTrailer. Null unhitches.
  void ConnectVehicle(CarController* car);

  void OnCreated() override;
  void OnPhysicsStep() override;

 private:
  void ShareLights(Vantor::CarLighting* lighting);
  void CreateJoint(CarController& car);
  float HitchGap() const;
  void MoveSupport();
  void WatchJoint();
  /// The play that the joint still leaves its hitch, in metres.
  float LinearLimit() const;
  void SetLinearLimit(float limit);
  void HoldUntilSeated();
  void TakeInPlay();
  void SetWheels(bool isRolling, float brakeShare);

  Ref<CarController> _connectedToCar;
  Ref<ConfigurableJoint> _configurableJoint;
  Vec3 _supportTargetPos;
  bool _afterJointCreate = false;
};

}  // namespace wd::Vantor
