#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/drive/wheel.h"

namespace wd::Vantor {

class VehicleSFX;

/// The root of anything on wheels. One that lacks a part that it needs logs which, and disables itself.
class VehicleController : public Component {
 public:
  std::string VehicleName;
  std::vector<Ref<Wheel>> Wheels;
  Ref<Object> COM;                           // a child that marks the centre of mass
  std::vector<Ref<MeshRenderer>> BaseViews;  // they tell whether it is visible; without any, its largest mesh
  Ref<Object> FirstPersonCameraPos;
  bool IsPlayerVehicle = false;
  Event<VehicleController&, const Collision&> CollisionAction;
  Event<VehicleController&, const Collision&> CollisionStayAction;
  Event<> BeforeResetVehicleAction;
  Event<> AfterResetVehicleAction;

  /// Whether it was created with all that it needs.
  bool IsAssembled() const { return bool(_rb); }
  RigidBody& RB() const { return *_rb; }
  /// Round its meshes, in its own space.
  const wd::Bounds& Bounds() const { return _bounds; }
  float Size() const;
  Vantor::VehicleSFX* VehicleSFX();
  /// Looked up twice a second.
  bool VehicleIsVisible();

  bool VehicleIsGrounded() const { return _vehicleIsGrounded; }
  /// The mean under its grounded wheels; straight up in the air.
  Vec3 GroundNormal() const;
  float CurrentSpeed() const { return _currentSpeed; }  // m/s
  /// In km/h or mph, as the settings say.
  float SpeedInHour() const;
  /// Degrees from its nose to the way it travels, positive to the right.
  float VelocityAngle() const { return _velocityAngle; }
  float PrevVelocityAngle() const { return _prevVelocityAngle; }
  /// 1 forward, -1 backward, 0 below walking pace.
  int VehicleDirection() const;

  /// Stands it upright and still, 2 m above where it is.
  virtual void ResetVehicle();
  /// Repairs it.
  virtual void RestoreVehicle();

  void OnCreated() override;
  void OnPhysicsStep() override;
  void OnContactBegan(const Collision& collision) override { CollisionAction(*this, collision); }
  void OnContactStay(const Collision& collision) override { CollisionStayAction(*this, collision); }

 protected:
  /// Empty when nothing is missing.
  virtual std::string_view MissingPart() const;

 private:
  void MeasureBounds();
  void AddDetectionZone();

  Ref<RigidBody> _rb;
  wd::Bounds _bounds;
  Ref<Vantor::VehicleSFX> _vehicleSFX;
  float _lastCheckVisibleTime = -Infinity;
  bool _vehicleIsVisible = false;
  bool _vehicleIsGrounded = false;
  float _currentSpeed = 0;
  float _velocityAngle = 0;
  float _prevVelocityAngle = 0;
};

/// The pose raised by `lift` metres, with only its yaw kept.
inline Pose Upright(const Pose& pose, float lift) {
  return {pose.Position + Axis::Up * lift, AngleAxis(EulerAngles(pose.Rotation).y, Axis::Up)};
}

}  // namespace wd::Vantor
