#include "vehicle/drive/trailer_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "vehicle/damage/detachable_object.h"

namespace wd::Vantor {
namespace {

constexpr float SupportSpeed = 1;       // m/s
constexpr float SeatedGap = 0.05f;      // m
constexpr float MinSlack = 0.01f;       // m
constexpr float RollingTorque = 1e-7f;  // N m; a wheel with any torque is not parked

std::optional<JointLimits> LimitsOf(JointMotion motion, float low, float high) {
  if (motion == JointMotion::Free) return std::nullopt;
  return motion == JointMotion::Limited ? JointLimits{low, high} : JointLimits{};
}

}  // namespace

void TrailerController::OnCreated() {
  VehicleController::OnCreated();
  if (!TrailerSupportObject) Log::Error("[{}] trailer without TrailerSupportObject", Owner().Name);
  if (!CarLighting) CarLighting = Owner().Get<Vantor::CarLighting>();
}

void TrailerController::ConnectVehicle(CarController* car) {
  if (_connectedToCar) {
    ShareLights(nullptr);
    if (CarLighting) CarLighting->SwithOffAllLights();
  }
  _connectedToCar = car;
  if (!car) return;
  CreateJoint();
  ShareLights(CarLighting.Get());
}

void TrailerController::ShareLights(Vantor::CarLighting* lighting) {
  if (auto* leader = _connectedToCar->Owner().Get<Vantor::CarLighting>()) leader->AdditionalLighting = lighting;
}

void TrailerController::CreateJoint() {
  RemoveNow(_joint.Get());
  BuildInert([this] {
    const ConfigurableJointConfig& config = JointConfig;
    auto& joint = Owner().Add<ConfigurableJoint>();
    joint.ConnectedBody = _connectedToCar->RB();
    joint.ConnectedAnchor = _connectedToCar->TrailerConnectorPosition->LocalPosition();
    joint.Anchor = TrailerConnectorPosition->LocalPosition();
    joint.IsZeroWhenAligned = true;
    joint.Axis = config.Axis;
    joint.SecondaryAxis = Axis::Right;
    joint.AngularLimits = {LimitsOf(config.AngularXMotion, config.LowAngularXLimit, config.HighAngularXLimit),
                           LimitsOf(config.AngularYMotion, -config.AngularYLimit, config.AngularYLimit),
                           LimitsOf(config.AngularZMotion, -config.AngularZLimit, config.AngularZLimit)};
    joint.BreakForce = config.BrakeForce;
    joint.BreakTorque = config.BreakTorque;
    _joint = joint;
  });
  SetSlack(HitchGap());
  _afterJointCreate = true;
}

float TrailerController::HitchGap() const {
  return glm::distance(TrailerConnectorPosition->Position(), _connectedToCar->TrailerConnectorPosition->Position());
}

void TrailerController::OnPhysicsStep() {
  VehicleController::OnPhysicsStep();
  MoveSupport();
  WatchJoint();
  if (!_connectedToCar) {
    SetWheels(0, 1);
  } else if (PullOntoHitch()) {
    SetWheels(RollingTorque, 0);
  } else {
    SetWheels(_connectedToCar->CurrentGear() != 0 ? RollingTorque : 0, _connectedToCar->CurrentBrake());
  }
}

void TrailerController::MoveSupport() {
  if (!TrailerSupportObject) return;
  const Vec3 position = TrailerSupportObject->LocalPosition();
  const Vec3 target = _connectedToCar ? ConnectedSupportPosition : DisconnectedSupportPosition;
  if (position == target) return;
  TrailerSupportObject->SetLocalPosition(MoveTowards(position, target, SupportSpeed * Time::PhysicsStep));
}

void TrailerController::WatchJoint() {
  if (_connectedToCar && !_joint) _connectedToCar->TryConnectDisconnectTrailer();
  if (_connectedToCar) return;
  RemoveNow(std::exchange(_joint, nullptr).Get());
  _afterJointCreate = false;
}

bool TrailerController::PullOntoHitch() {
  if (_afterJointCreate) {
    RB().Velocity = RB().AngularVelocity = {};
    _afterJointCreate = HitchGap() > SeatedGap;
  }
  if (_slack == 0) return false;
  const float slack = Lerp(_slack, 0, ConnectSpeed * Time::PhysicsStep);
  SetSlack(slack < MinSlack ? 0 : slack);
  return true;
}

/// Locked axes get the slack too, or they would jerk the two vehicles together.
void TrailerController::SetSlack(float slack) {
  _slack = slack;
  const std::array motions{JointConfig.XMotion, JointConfig.YMotion, JointConfig.ZMotion};
  for (std::size_t axis = 0; axis < motions.size(); ++axis) {
    _joint->LinearLimits[axis] = motions[axis] == JointMotion::Free ? std::nullopt : std::optional{slack};
  }
}

void TrailerController::SetWheels(float motorTorque, float brakeShare) {
  for (const auto& wheel : Wheels) {
    wheel->SetMotorTorque(motorTorque, true);
    wheel->SetBrakeTorque(brakeShare);
  }
}

}  // namespace wd::Vantor
