#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace wd {

/// Grip by slip: it rises to the extremum, then sinks to the asymptote. Grip times load is the tyre's force.
struct FrictionCurve {
  float ExtremumSlip = 0.4f;
  float ExtremumValue = 1;
  float AsymptoteSlip = 0.8f;
  float AsymptoteValue = 0.75f;
  float Stiffness = 1;  // scales the whole curve

  float Evaluate(float slip) const;
  float Peak() const { return ExtremumValue * Stiffness; }
};

struct WheelHit {
  Vec3 Point;
  Vec3 Normal;
  Ref<Collider> Other;
  float Force = 0;         // N, the load on the tyre
  float ForwardSlip = 0;   // tread speed less road speed, over road speed: -1 when locked, positive in wheelspin
  float SidewaysSlip = 0;  // sideways speed over road speed, positive to the right
};

/// A sprung, driven wheel of the rigid body above it. At full compression its hub is at `Center`; it hangs
/// `SuspensionDistance` lower, along its object's down axis, in the air. All fields may change at any time.
class WheelCollider : public Component {
 public:
  Vec3 Center;
  float Radius = 0.35f;              // m
  float Mass = 20;                   // kg; only its spin feels it
  float SuspensionDistance = 0.25f;  // m
  float Spring = 35000;              // N/m, slack at full extension
  float Damper = 3500;               // N s/m
  float ForceAppPointDistance = 0;   // m above the contact at which tyre forces act; higher rolls the body less
  float DampingRate = 0.25f;         // N m s/rad, bearing friction
  FrictionCurve ForwardFriction;
  FrictionCurve SidewaysFriction{0.2f, 1, 0.5f, 0.75f};

  float MotorTorque = 0;  // N m
  float BrakeTorque = 0;  // N m
  float SteerAngle = 0;   // degrees, positive to the right

  float Rpm() const { return _spin * 60 / (2 * Pi); }
  bool IsGrounded() const { return GroundHit().has_value(); }
  const std::optional<WheelHit>& GroundHit() const { return _hit; }
  /// The hub, steered and spun.
  Pose WorldPose() const;
  /// At most how often in a step the spin is integrated, below and above a speed in m/s. A tyre whose slip holds
  /// still takes two parts.
  void ConfigureSubSteps(float speedThreshold, int stepsBelow, int stepsAbove);

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  friend class WheelSolver;

  Ref<RigidBody> _body;
  std::optional<WheelHit> _hit;
  float _compression = 0;  // m
  float _spin = 0;         // rad/s
  float _angle = 0;        // degrees
  float _subStepSpeed = 10;
  int _stepsBelow = 8;
  int _stepsAbove = 4;
};

}  // namespace wd
