#pragma once

#include <array>
#include <optional>

#include "engine/physics/rigid_body.h"

namespace wd {

/// Ties its object's rigid body to another, or to the world. It is set up at the first step after its activation,
/// with angle zero at the poses of that moment; limits and springs may change later. When it breaks, its object
/// gets OnJointBroken and the joint is destroyed.
class Joint : public Component {
 public:
  Ref<RigidBody> ConnectedBody;
  Vec3 Anchor;                          // local
  std::optional<Vec3> ConnectedAnchor;  // local to the connected body; without one, where `Anchor` is now
  Vec3 Axis{1, 0, 0};                   // local
  bool IsZeroWhenAligned = false;       // angle zero is where the bodies have the same rotation
  bool EnableCollision = false;         // between the two bodies
  float BreakForce = Infinity;          // N
  float BreakTorque = Infinity;         // N m

  void OnActivated() override;
  void OnDeactivated() override;
};

struct JointLimits {
  float Min = 0;  // degrees
  float Max = 0;
  float Bounciness = 0;
};

struct JointSpring {
  float Spring = 0;          // N m per radian
  float Damper = 0;          // N m s per radian
  float TargetPosition = 0;  // degrees
};

/// A positive angle turns the body as AngleAxis(angle, Axis) would.
class HingeJoint : public Joint {
 public:
  bool UseLimits = false;
  JointLimits Limits;
  bool UseSpring = false;
  JointSpring Spring;
};

/// Makes the slide limits give way: past one, the bodies are pushed back as by a spring with a damper.
struct SoftJointLimitSpring {
  float Spring = 0;  // N/m; none keeps the limits hard
  float Damper = 0;  // N s/m
};

/// Limits the slide along, and the turn about, `Axis`, `SecondaryAxis` and the axis across both.
class ConfigurableJoint : public Joint {
 public:
  Vec3 SecondaryAxis{0, 1, 0};
  std::array<std::optional<float>, 3> LinearLimits{0.0f, 0.0f, 0.0f};  // m either way; none leaves it free
  SoftJointLimitSpring LinearLimitSpring;
  std::array<std::optional<JointLimits>, 3> AngularLimits;  // none leaves it free; the second within +-85 degrees
  float AngularFriction = 0;                                // N m
};

}  // namespace wd
