/*
 * Hitches a trailer to a car with a joint that starts loose and tightens. ConnectVehicle stores
 * the car, builds the joint with as much play as the gap between the two connectors, and lends the
 * trailer's lights to the car. The physics step does the rest: it moves the support leg, clears up
 * after a lost joint or car, holds the trailer still until the gap has nearly closed, and shrinks
 * the play to zero. Only then do the wheels follow the car's gear and brake.
 */
#include "vehicle/drive/trailer_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "vehicle/damage/detachable_object.h"

namespace wd::Vantor {
namespace {

constexpr float SupportSpeed = 1;    // m/s
constexpr float SeatedGap = 0.05f;   // m
constexpr float MinLimit = 0.01f;    // m
constexpr float LimitSpring = 1e7f;  // N/m, past the play that is left
constexpr float LimitDamper = 1e6f;  // N s/m
/// The least torque there is: it turns nothing, but a wheel with none at all is held where it stands.
constexpr float RollingTorque = 1e-7f;  // N m

std::optional<JointLimits> LimitsOf(JointMotion motion, float low, float high) {
  if (motion == JointMotion::Free) return std::nullopt;
  return motion == JointMotion::Limited ? JointLimits{low, high} : JointLimits{};
}

}  // namespace

void TrailerController::OnCreated() {
  VehicleController::OnCreated();
  if (!TrailerSupportObject) Log::Error("[{}] trailer without TrailerSupportObject", Owner().Name);
  _supportTargetPos = DisconnectedSupportPosition;
  if (!CarLighting) CarLighting = Owner().Get<Vantor::CarLighting>();
}

void TrailerController::ConnectVehicle(CarController* car) {
  if (_connectedToCar) {
    // ShareLights reaches the car through _connectedToCar, so the old car must give up the lights
    // before that field changes.
    ShareLights(nullptr);
    if (CarLighting) CarLighting->SwithOffAllLights();
  }
  _connectedToCar = car;
  if (car && TrailerConnectorPosition && car->TrailerConnectorPosition) {
    CreateJoint(*car);
    ShareLights(CarLighting.Get());
  } else if (car) {
    // The car stays stored although no joint was built. If the trailer has no joint at all, the
    // next WatchJoint undoes the connection.
    Log::Error("[{}] trailer or car without TrailerConnectorPosition", Owner().Name);
  }
  _supportTargetPos = car ? ConnectedSupportPosition : DisconnectedSupportPosition;
}

void TrailerController::ShareLights(Vantor::CarLighting* lighting) {
  if (auto* leader = _connectedToCar->Owner().Get<Vantor::CarLighting>()) leader->AdditionalLighting = lighting;
}

/// The angles count from where the two face the same way, as if the trailer had been turned to the car.
void TrailerController::CreateJoint(CarController& car) {
  RemoveNow(_configurableJoint.Get());
  BuildInert([&] {
    const ConfigurableJointConfig& config = JointConfig;
    auto& joint = Owner().Add<ConfigurableJoint>();
    joint.ConnectedBody = car.RB();
    joint.ConnectedAnchor = car.TrailerConnectorPosition->LocalPosition();
    joint.Anchor = TrailerConnectorPosition->LocalPosition();
    joint.IsZeroWhenAligned = true;
    joint.Axis = config.Axis;
    joint.SecondaryAxis = Axis::Right;
    joint.AngularLimits = {LimitsOf(config.AngularXMotion, config.LowAngularXLimit, config.HighAngularXLimit),
                           LimitsOf(config.AngularYMotion, -config.AngularYLimit, config.AngularYLimit),
                           LimitsOf(config.AngularZMotion, -config.AngularZLimit, config.AngularZLimit)};
    joint.LinearLimitSpring = {LimitSpring, LimitDamper};
    joint.BreakForce = config.BrakeForce;
    joint.BreakTorque = config.BreakTorque;
    _configurableJoint = joint;
  });
  // The play equals the present gap, so the joint starts with nothing to correct. This writes to
  // _configurableJoint, which therefore has to be set first.
  SetLinearLimit(HitchGap());
  _afterJointCreate = true;
}

float TrailerController::HitchGap() const {
  return glm::distance(TrailerConnectorPosition->Position(), _connectedToCar->TrailerConnectorPosition->Position());
}

void TrailerController::OnPhysicsStep() {
  VehicleController::OnPhysicsStep();
  MoveSupport();
  // Must come before the lines below: it clears _afterJointCreate once the car is gone, and
  // HoldUntilSeated measures the gap to that car.
  WatchJoint();
  if (_afterJointCreate) HoldUntilSeated();
  if (!_configurableJoint) {
    SetWheels(false, 1);
  } else if (LinearLimit() > 0) {
    TakeInPlay();
    SetWheels(true, 0);
  } else {
    SetWheels(_connectedToCar->CurrentGear() != 0, _connectedToCar->CurrentBrake());
  }
}

void TrailerController::MoveSupport() {
  if (!TrailerSupportObject) return;
  const Vec3 position = TrailerSupportObject->LocalPosition();
  if (position == _supportTargetPos) return;
  TrailerSupportObject->SetLocalPosition(MoveTowards(position, _supportTargetPos, SupportSpeed * Time::PhysicsStep));
}

/// A broken hitch unhitches the car; a hitch left by the car goes.
void TrailerController::WatchJoint() {
  if (_connectedToCar && !_configurableJoint) {
    // While the car still counts this trailer as its own, the release goes through the car, whose
    // record has to change too. Otherwise only this side has something to clear.
    if (_connectedToCar->ConnectedTrailer() == this) {
      _connectedToCar->TryConnectDisconnectTrailer();
    } else {
      ConnectVehicle(nullptr);
    }
  }
  if (_connectedToCar) return;
  RemoveNow(std::exchange(_configurableJoint, nullptr).Get());
  _afterJointCreate = false;
}

float TrailerController::LinearLimit() const {
  // SetLinearLimit gives the same value to the axes that are not free, so the first one found
  // speaks for them. With all axes free the result is 0, which counts as seated.
  const auto limited = std::ranges::find_if(_configurableJoint->LinearLimits, [](auto play) { return bool(play); });
  return limited == _configurableJoint->LinearLimits.end() ? 0 : **limited;
}

/// Locked axes get the play too, or they would jerk the two vehicles together.
void TrailerController::SetLinearLimit(float limit) {
  const std::array motions{JointConfig.XMotion, JointConfig.YMotion, JointConfig.ZMotion};
  for (std::size_t axis = 0; axis < motions.size(); ++axis) {
    _configurableJoint->LinearLimits[axis] = motions[axis] == JointMotion::Free ? std::nullopt : std::optional{limit};
  }
}

/// The trailer waits where it stands until the hitch has come to it.
void TrailerController::HoldUntilSeated() {
  RB().Velocity = RB().AngularVelocity = {};
  _afterJointCreate = HitchGap() > SeatedGap;
}

void TrailerController::TakeInPlay() {
  // The play shrinks by a share of itself, so it needs the cut at MinLimit to reach 0. With
  // ConnectSpeed 2 and steps of 0.02 s it loses 4 % a step: 0.4 m falls below 0.01 m after 91
  // steps, about 1.8 s.
  const float limit = Lerp(LinearLimit(), 0, ConnectSpeed * Time::PhysicsStep);
  SetLinearLimit(limit < MinLimit ? 0 : limit);
}

void TrailerController::SetWheels(bool isRolling, float brakeShare) {
  for (const auto& wheel : Wheels) {
    // Forced, since SetMotorTorque otherwise skips a wheel that is not a DriveWheel.
    wheel->SetMotorTorque(isRolling ? RollingTorque : 0, true);
    wheel->SetBrakeTorque(brakeShare);
  }
}

}  // namespace wd::Vantor
