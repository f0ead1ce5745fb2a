/*
 * Two helpers that find their body or vehicle at start, and log an error and destroy themselves
 * without one.
 */
#include "vehicle/drive/body_helpers.h"

#include "engine/core/log.h"

namespace wd::Vantor {

void SetCOMRB::OnStarted() {
  if (auto* body = Owner().Get<RigidBody>()) {
    body->CenterOfMass = ComPos;
    return;
  }
  Log::Error("[{}.SetCOMRB] Without Rigidbody", Owner().Name);
  Destroy();
}

void AerodynamicForce::OnStarted() {
  _vehicle = Owner().GetInParents<VehicleController>();
  if (_vehicle) return;
  Log::Error("VehicleController not found");
  Destroy();
}

void AerodynamicForce::OnPhysicsStep() {
  if (!_vehicle || !_vehicle->IsAssembled()) return;
  const Vec3 force = Owner().TransformDirection({0, MaxUpForce, MaxForvardForce});
  // The force grows linearly with speed: at the defaults, 50 m/s gives half of it, 500 N downward.
  _vehicle->RB().AddForceAtPosition(force * InverseLerp(0, MaxSpeed, _vehicle->CurrentSpeed()), Owner().Position());
}

}  // namespace wd::Vantor
