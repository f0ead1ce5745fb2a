/*
 * Sets up a vehicle's body, bounds and detection zone once, then refreshes its speed, travel angle
 * and grounded state each physics step. The getters for speed and direction read those stored
 * values, so they are as old as the last step, while GroundNormal asks the wheels directly. A
 * vehicle that lacks a part never gets its _rb, which is what IsAssembled reports and RB() relies
 * on. A reset is framed by two events, through which the wheels, for one, clear their own state.
 */
#include "vehicle/drive/vehicle_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "vehicle/base/settings.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/sound/vehicle_sfx.h"

namespace wd::Vantor {
namespace {

constexpr float VisibilityCheckPeriod = 0.5f;  // s
constexpr float ResetLift = 2;                 // m

}  // namespace

void VehicleController::OnCreated() {
  if (const std::string_view missing = MissingPart(); !missing.empty()) {
    Log::Error("[{}] Vehicle without {}", Owner().Name, missing);
    SetEnabled(false);
    return;
  }
  _rb = Owner().Get<RigidBody>();
  _rb->CenterOfMass = COM->LocalPosition();
  MeasureBounds();
  AddDetectionZone();
}

std::string_view VehicleController::MissingPart() const {
  if (!Owner().Get<RigidBody>()) return "a rigid body";
  if (!COM) return "a centre-of-mass marker";
  if (!Owner().GetInChildren<MeshRenderer>()) return "a mesh renderer";
  return {};
}

void VehicleController::MeasureBounds() {
  MeshRenderer* largest = nullptr;
  float largestSize = -1;
  for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>()) {
    if (!renderer->SharedMesh) continue;
    const wd::Bounds box =
        renderer->SharedMesh->LocalBounds().Transformed(Owner().WorldToLocal() * renderer->Owner().LocalToWorld());
    _bounds.Encapsulate(box);
    if (LengthSquared(box.Size()) > largestSize) {
      largestSize = LengthSquared(box.Size());
      largest = renderer;
    }
  }
  // If no renderer has a mesh, this stores a null view. VehicleIsVisible skips it and reports the
  // vehicle as unseen.
  if (BaseViews.empty()) BaseViews = {largest};
}

void VehicleController::AddDetectionZone() {
  BuildInert([this] {
    Object& holder = Owner().AddChild("Collider for AI detection");
    holder.Layer = B::GameSettings().LayerForAiDetection;
    auto& zone = holder.Add<BoxCollider>();
    zone.IsTrigger = true;
    zone.Center = _bounds.Center();
    zone.Size = _bounds.Size();
  });
}

void VehicleController::OnPhysicsStep() {
  _currentSpeed = glm::length(RB().Velocity);
  _prevVelocityAngle = _velocityAngle;
  const Vec3 travel = Flattened(Owner().InverseTransformDirection(RB().Velocity));
  // The limit is a squared speed: up to 0.1 m/s the direction of travel means little, and the
  // angle is 0.
  _velocityAngle = LengthSquared(travel) > 0.01f ? std::atan2(travel.x, travel.z) * RadToDeg : 0;
  // Keeps the angle from -180 up to but not including 180, so that straight backwards has a single
  // value.
  if (_velocityAngle >= 180) _velocityAngle = -180;
  _vehicleIsGrounded = std::ranges::any_of(Wheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); });
}

float VehicleController::Size() const {
  const Vec3 size = _bounds.Size();
  return std::max({size.x, size.y, size.z});
}

VehicleSFX* VehicleController::VehicleSFX() {
  if (!_vehicleSFX) _vehicleSFX = Owner().GetInChildren<Vantor::VehicleSFX>();
  return _vehicleSFX.Get();
}

bool VehicleController::VehicleIsVisible() {
  // The stored time starts at -Infinity, so the first call looks at once.
  if (Time::Now() - _lastCheckVisibleTime > VisibilityCheckPeriod) {
    _lastCheckVisibleTime = Time::Now();
    _vehicleIsVisible = std::ranges::any_of(BaseViews, [](const auto& view) { return view && view->IsVisible(); });
  }
  return _vehicleIsVisible;
}

Vec3 VehicleController::GroundNormal() const {
  Vec3 sum;
  for (const auto& wheel : Wheels) {
    if (wheel->IsGrounded()) sum += wheel->WheelCollider().GroundHit()->Normal;
  }
  // Without a grounded wheel the sum is zero and has no direction to normalize.
  return sum == Vec3{} ? Axis::Up : Normalized(sum);
}

float VehicleController::SpeedInHour() const {
  return _currentSpeed * (B::GameSettings().EnumMeasurementSystem == MeasurementSystem::KM ? C::KPHMult : C::MPHMult);
}

int VehicleController::VehicleDirection() const {
  if (_currentSpeed < 1) return 0;
  // An angle of 89 counts as forward, 90 already as backward.
  return std::abs(_velocityAngle) < 90 ? 1 : -1;
}

void VehicleController::ResetVehicle() {
  if (!IsAssembled()) return;
  BeforeResetVehicleAction();
  RB().Velocity = RB().AngularVelocity = {};
  Owner().SetWorldPose(Upright(RB().TruePose(), ResetLift));
  AfterResetVehicleAction();
}

void VehicleController::RestoreVehicle() {
  if (auto* damage = Owner().Get<VehicleDamageController>()) {
    damage->RestoreCar();
  } else {
    Log::Error("VehicleDamageController component not found");
  }
}

}  // namespace wd::Vantor
