/*
 * Evaluates the grip curve, places the hub for display, and enters the wheel with the solver while
 * it is active.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/wheel_solver.h"

namespace wd {

float FrictionCurve::Evaluate(float slip) const {
  const float size = std::abs(slip);
  // A parabola, level at the extremum: with that at 0.4, a slip of 0.2 gives 1 - 0.25, or 75% of
  // the peak.
  if (size < ExtremumSlip) return Peak() * (1 - Square(1 - size / ExtremumSlip));
  return Stiffness * Lerp(ExtremumValue, AsymptoteValue, SmoothStep(InverseLerp(ExtremumSlip, AsymptoteSlip, size)));
}

Pose WheelCollider::WorldPose() const {
  return {Owner().TransformPoint(Center) - Owner().Up() * (SuspensionDistance - _compression),
          Owner().Rotation() * Euler(_angle, SteerAngle, 0)};
}

void WheelCollider::ConfigureSubSteps(float speedThreshold, int stepsBelow, int stepsAbove) {
  _subStepSpeed = speedThreshold;
  // At least one part, as the tyre divides the step by this count.
  _stepsBelow = std::max(1, stepsBelow);
  _stepsAbove = std::max(1, stepsAbove);
}

void WheelCollider::OnActivated() {
  _body = Owner().GetInParents<RigidBody>();
  WheelSolver::Get().Add(*this);
}

void WheelCollider::OnDeactivated() {
  WheelSolver::Get().Remove(*this);
  // Without this, an inactive wheel would go on reporting its last contact as grounded.
  _hit.reset();
  _spin = 0;
}

}  // namespace wd
