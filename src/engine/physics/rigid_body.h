#pragma once

#include <memory>
#include <optional>

#include "engine/scene/object.h"

namespace wd {

class Solid;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Makes its object move under physics, as one solid with the colliders on it and below it (down to the next rigid
/// body). Its fields may change at any time, and moving its object teleports it. In a physics step the object has
/// the body's true pose; in a frame, one interpolated between the last two steps.
class RigidBody : public Component {
 public:
  float Mass = 1;                    // kg
  std::optional<Vec3> CenterOfMass;  // local; without one, the middle of the colliders
  float InertiaScale = 1;            // on the inertia of a solid box round the colliders
  float Drag = 0;                    // 1/s
  float AngularDrag = 0.05f;         // 1/s
  bool UseGravity = true;
  bool IsKinematic = false;  // moved by code alone; it pushes others and nothing pushes it
  bool Interpolate = true;
  bool ContinuousCollision = false;  // splits steps so that it never passes through anything; for cars and the like
  glm::bvec3 FreezePosition;         // world axes
  glm::bvec3 FreezeRotation;

  Vec3 Velocity;         // m/s, of the centre of mass
  Vec3 AngularVelocity;  // rad/s, world axes

  /// The pose after the last step, never interpolated.
  Pose TruePose() const;
  Vec3 Position() const { return TruePose().Position; }
  Quat Rotation() const { return TruePose().Rotation; }
  void SetPosition(Vec3 position) { Owner().SetWorldPose({position, Rotation()}); }
  void SetRotation(const Quat& rotation) { Owner().SetWorldPose({Position(), rotation}); }
  /// A kinematic body travels there during the next step, carrying what it touches; any other is put there.
  void MovePosition(Vec3 position);
  void MoveRotation(const Quat& rotation);

  Vec3 WorldCenterOfMass() const;
  Vec3 PointVelocity(Vec3 point) const;
  /// In world axes; zero for a kinematic body.
  glm::mat3 InverseInertia() const;
  bool IsSleeping() const;

  /// Forces act during the next step; impulses and velocity changes at once. All are in world space.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
  Vec3 PendingForce() const { return _force; }
  Vec3 PendingTorque() const { return _torque; }

  void OnActivated() override;
  void OnDeactivated() override;
  void OnMoved(const Object& origin) override;

 private:
  friend class Simulation;
  friend class Solid;

  /// With every pending change taken in; null while it is inactive.
  Solid* SettledSolid() const;
  void RefreshColliders();

  Transient<std::shared_ptr<Solid>> _solid;
  Vec3 _force;
  Vec3 _torque;
};

}  // namespace wd
