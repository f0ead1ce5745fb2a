/*
 * Returns the vehicle to its recorded shape, parts and mass, at once through ForceRestoreCar or
 * spread over time through SmoothRestore. The smooth way lifts the body if it is set to, brings
 * the parts back, morphs the meshes and then writes the exact initial shape. Both entry points
 * first stop the routines under way, so that two repairs do not overlap.
 */
#include "engine/core/time.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/drive/vehicle_controller.h"

namespace wd::Vantor {
namespace {

constexpr float LiftHeight = 1;           // m
constexpr float TimeBetweenParts = 0.1f;  // s

template <class Part>
void RestoreAll(const std::vector<Ref<Part>>& parts) {
  for (const auto& part : parts) {
    if (part) part->RestoreObject();
  }
}

}  // namespace

void VehicleDamageController::RestoreCar() {
  if (!_rb) return;  // not started, so not damaged
  StopAllRoutines();
  if (SmoothMeshRestore) {
    StartRoutine(SmoothRestore());
  } else {
    ForceRestoreCar();
  }
}

void VehicleDamageController::ForceRestoreCar() {
  if (!_rb) return;
  StopAllRoutines();
  ReleaseBody();
  _damageQueue.clear();
  if (MoveCarWhileRestoring) Owner().SetWorldPose(RaisedPose());
  RestoreMeshes();
  RestoreAll(_detachableObjects);
  RestoreDamageables();
  RestoreAll(_moveObjects);
  _rb->Mass = _initialMass;
}

Pose VehicleDamageController::RaisedPose() const { return Upright(_rb->TruePose(), LiftHeight); }

Routine VehicleDamageController::SmoothRestore() {
  // Hits still waiting would otherwise dent the car anew during or after the repair.
  _damageQueue.clear();
  _rb->Mass = _initialMass;
  _rb->Velocity = _rb->AngularVelocity = {};
  if (MoveCarWhileRestoring) co_await Lift();
  for (const auto& part : _detachableObjects) {
    // Only detached parts wait, so three of them take 0.3 s. The part is tested again afterwards,
    // since it may be gone by then.
    if (part && part->IsDetached()) co_await WaitSeconds(TimeBetweenParts);
    if (part) part->RestoreObject();
  }
  RestoreAll(_moveObjects);
  co_await MorphBack();
  RestoreMeshes();
  RestoreDamageables();
  _isHoldingBody = _rb->IsKinematic = false;
}

/// A smooth repair that was stopped half-way would otherwise leave the body held where it was lifted.
void VehicleDamageController::ReleaseBody() {
  if (std::exchange(_isHoldingBody, false)) _rb->IsKinematic = false;
}

Routine VehicleDamageController::Lift() {
  _rb->IsKinematic = _isHoldingBody = true;
  const Pose start = _rb->TruePose();
  const Pose target = RaisedPose();
  for (float t = 0; t < 1;) {
    // At the default speed of 2 the lift takes 1 / (2 * 2) = 0.25 s.
    t += Time::PhysicsStep * SmoothRestoreSpeed * 2;
    _rb->MovePosition(Lerp(start.Position, target.Position, t));
    _rb->MoveRotation(Lerp(start.Rotation, target.Rotation, t));
    co_await WaitPhysicsStep();
  }
}

Routine VehicleDamageController::MorphBack() {
  std::vector<std::vector<Vec3>> dented;
  for (const DamageMeshData& data : _damageableMeshes) dented.push_back(data.Mesh->Vertices);
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t += Time::Delta() * SmoothRestoreSpeed;
    const float progress = SmoothRestoreCurve.Evaluate(t);
    for (std::size_t m = 0; m < dented.size(); ++m) {
      DamageMeshData& data = _damageableMeshes[m];
      for (std::size_t i = 0; i < dented[m].size(); ++i) {
        // Starts from the dented copy each time, and unclamped: where the curve gives -0.1, a dent
        // of 0.1 m deepens to 0.11 m.
        data.Mesh->Vertices[i] = LerpUnclamped(dented[m][i], data.InitialVerts[i], progress);
      }
      Publish(data, false);
    }
  }
}

void VehicleDamageController::RestoreMeshes() {
  for (DamageMeshData& data : _damageableMeshes) {
    data.Mesh->Vertices = data.InitialVerts;
    data.Mesh->Normals = data.InitialNormals;
    Publish(data, false);
    // Has to follow Publish, which without normals calls Forget and would undo this mark.
    data.Normals.Restored();
  }
}

void VehicleDamageController::RestoreDamageables() {
  for (const DamageableObjectData& part : _damageableObjects) {
    if (part.DamageableObject) part.DamageableObject->RestoreObject();
  }
}

}  // namespace wd::Vantor
