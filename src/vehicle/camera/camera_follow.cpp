/*
 * Moves the camera rig after its car. Physics steps record how fast the speed changes; each late
 * frame then chooses the pivot angles, poses the root, turns the pivots, eases the field of view
 * and sets the holder by obstacles, G-force and shake. That order matters, because the obstacle
 * ray runs from the root's new position towards the holder, whose place depends on the pivots. A
 * running glide between views takes over the obstacle and G-force part.
 */
#include <algorithm>
#include <span>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "vehicle/camera/camera_controller.h"

namespace wd::Vantor {
namespace {

constexpr float FullSpeed = 100;      // m/s
constexpr float RayStart = 0.2f;      // m from the root
constexpr float LevelUpToSlope = 30;  // degrees

bool MovesAcross(const VehicleController& car) { return LengthSquared(Flattened(car.RB().Velocity)) > 0.1f; }

}  // namespace

void CameraController::OnPhysicsStep() {
  if (!Car()) return;
  const float gained = Car()->CurrentSpeed() - std::exchange(_prevCarSpeed, Car()->CurrentSpeed());
  // The value before this step is kept as well, so that ShownSpeedDelta can blend between the two
  // in the frames that follow.
  _prevCarSpeedDelta = _carSpeedDelta;
  _carSpeedDelta = Lerp(_carSpeedDelta, gained, ActivePreset().GForceLerp);
  _lastStepTime = Time::Now();
}

void CameraController::OnLateFrame() {
  if (!Car() || !Car()->IsAssembled()) return;
  const CameraPreset& view = ActivePreset();
  const float speedShare = Clamp01(Car()->CurrentSpeed() / FullSpeed);
  // With a VelocityMultiplier of 2, a car at 50 m/s has a share of 0.5 and is led by 1 m.
  const Vec3 lead = Car()->Owner().Forward() * (std::max(view.VelocityMultiplier, 0.0f) * speedShare);

  AimPivots();
  const Quat rotation = Lerp(Owner().Rotation(), RootRotationGoal(), view.SetRotationSpeed * Time::Delta());
  Owner().SetWorldPose({TargetPoint() + lead, rotation});
  TurnPivots();
  UpdateFieldOfView(speedShare);
  // Glide places the holder and does both of these itself, so running them here too would shift
  // the holder twice. The G-force shift is left out at an obstacle, as it could push the camera
  // into it.
  if (!_glide.IsRunning() && !CheckObstacles()) ApplyGForce();
  // The new offset is picked up by the next CheckObstacles call.
  UpdateShake();
}

void CameraController::AimPivots() {
  if (!ActivePreset().EnableRotation) {
    _targetHorizontalRotation = _targetVerticalRotation = 0;
    return;
  }
  if (UserControl) _manualRotation = UserControl->ManualCameraRotation();
  if (_manualRotation) {
    AimByHand(UserControl ? UserControl->ViewDelta() : Vec2{});
  } else if (CameraWasRotatedManually()) {
    // The timer runs only above 1 m/s, so a view set by hand holds for as long as the car stands
    // still.
    if (Car()->CurrentSpeed() > 1) _timerAfterMouseMove -= Time::Delta();
  } else {
    _targetHorizontalRotation = AutomaticYaw();
    _targetVerticalRotation = 0;
  }
}

void CameraController::AimByHand(Vec2 drag) {
  const CameraPreset& view = ActivePreset();
  // A drag that begins after the timer ran out starts from straight ahead, not from the yaw the
  // camera had chosen by itself.
  if (!CameraWasRotatedManually()) _targetHorizontalRotation = _targetVerticalRotation = 0;
  _targetHorizontalRotation += drag.x;
  _targetVerticalRotation = Clamp(_targetVerticalRotation - drag.y, view.MinVerticalAngle, view.MaxVerticalAngle);
  _timerAfterMouseMove = DellayAfterMouseMove;
}

float CameraController::AutomaticYaw() const {
  const CarController& car = *Car();
  if (!MovesAcross(car) || !car.VehicleIsGrounded()) return 0;
  // Both signs look straight back; they differ in the first person, where the yaw is a plain angle
  // and its sign decides which way the head turns.
  if (car.CurrentGear() < 0) return Eye() && Eye()->LocalPosition().x > 0 ? -180 : 180;  // over the inner shoulder
  if (car.CurrentSpeed() <= 1) return _targetHorizontalRotation;
  const float slide = car.VelocityAngle();
  // The full slide angle takes over as the car comes to travel backwards. With a multiplier of
  // 0.5, a slide of 90 degrees gives 45, one of 135 gives 101.25, and one of 180 gives 180.
  return Lerp(slide * ActivePreset().AdditionalRotationMultiplier, slide, InverseLerp(90, 180, std::abs(slide)));
}

Quat CameraController::RootRotationGoal() const {
  const CameraPreset& view = ActivePreset();
  const CarController& car = *Car();
  if (!view.EnableRotation) return {};
  // The order of these cases is their priority: the eye point wins over a yaw-only view, and that
  // over facing the flight path in the air.
  if (Eye()) return Eye()->Rotation();
  if (view.OnlyYRotation) return LookRotation(Flattened(car.Owner().Forward()));
  if (!car.VehicleIsGrounded() && car.CurrentSpeed() > 1 && MovesAcross(car)) return LookRotation(car.RB().Velocity);
  const Vec3 normal = car.GroundNormal();
  // The rig leans with the ground only on steep slopes: up is still the world's at 30 degrees,
  // halfway to the ground normal at 60, and the normal itself at 90.
  const Vec3 up = Lerp(Axis::Up, normal, InverseLerp(LevelUpToSlope, 90, Angle(normal, Axis::Up)));
  return LookRotation(car.Owner().Forward(), up);
}

void CameraController::TurnPivots() {
  const CameraPreset& view = ActivePreset();
  const float share = view.SetRotationSpeed * Time::RealDelta();
  if (view.IsFirstPerson) {
    const float limit = view.LookingBackLimitAngle;
    // The head's yaw is eased as a number within the limit, so a turn from one side to the other
    // passes the front. Blending rotations, as the other views do, could take it through the back
    // of the seat.
    float& yaw = _limitedHorizontalRotation;
    if (std::abs(_targetHorizontalRotation) != limit) {
      yaw = Lerp(yaw, Clamp(_targetHorizontalRotation, -limit, limit), share);
    }
    // The head shifts in proportion to its yaw: 85 degrees of a 170 limit with an offset of 0.15 m
    // gives 0.075 m. A limit of 0 must not reach the division.
    const float aside = limit > 0 ? view.LookingBackXOffset * yaw / limit : 0;
    HorizontalRotation->SetLocalPose({Axis::Right * aside, AngleAxis(yaw, Axis::Up)});
  } else {
    const Quat yaw = AngleAxis(_targetHorizontalRotation, Axis::Up);
    HorizontalRotation->SetLocalRotation(Lerp(HorizontalRotation->LocalRotation(), yaw, share));
  }
  const Quat pitch = AngleAxis(_targetVerticalRotation, Axis::Right);
  VerticalRotation->SetLocalRotation(Lerp(VerticalRotation->LocalRotation(), pitch, share));
}

void CameraController::UpdateFieldOfView(float speedShare) {
  if (!MainCamera) return;
  const CameraPreset& view = ActivePreset();
  const float boost = Car()->InBoost() ? Car()->CurrentAcceleration() : 0;
  // With the default view, 50 m/s aims for 60 + 0.5 * 30 = 75 degrees, and a boost of 1 raises
  // that to 90.
  const float goal = Lerp(view.StandardFOV, view.BoostFOV, boost) + speedShare * view.SpeedFOVOffset;
  MainCamera->FieldOfView = Lerp(MainCamera->FieldOfView, goal, view.ChangeFovSpeed * Time::Delta());
}

bool CameraController::CheckObstacles() {
  // Going back to the rest position first undoes the last frame's pull-in and G-force shift, even
  // when no ray is cast.
  CameraParentTransform->SetLocalPosition(_localCameraPos + _currentShakeCameraPos);
  _hit.reset();
  if (!ActivePreset().CheckObstacles || _rayDistance <= RayStart) return false;
  const Vec3 root = Owner().Position();
  const Vec3 direction = Normalized(CameraParentTransform->Position() - root);
  if (const RaycastHit* obstacle = direction == Vec3{} ? nullptr : FindObstacle(root, direction)) _hit = *obstacle;
  if (!_hit) return false;
  // The hit is measured from the start of the ray, so RayStart is added back: a hit at 1.5 m puts
  // the holder 0.2 + 1.5 - 0.1 = 1.6 m from the root. The next line keeps it from going beyond the
  // ray's full length, even for a large ClosestApproach.
  const float distance = std::max(RayStart + _hit->Distance - DistanceToObstacle, ClosestApproach);
  CameraParentTransform->SetPosition(root + direction * std::min(distance, _rayDistance));
  return true;
}

/// The nearest hit on something that stays put: a loose body would only push the camera about.
const RaycastHit* CameraController::FindObstacle(Vec3 root, Vec3 direction) {
  const int count =
      Physics::RaycastNonAlloc(root + direction * RayStart, direction, _rayDistance - RayStart, _hits, {ObstacleMask});
  for (const RaycastHit& hit : std::span(_hits).first(std::size_t(count))) {
    if (hit.Other && !hit.Other->Body()) return &hit;
  }
  return nullptr;
}

void CameraController::ApplyGForce() {
  const CameraPreset& view = ActivePreset();
  if (!view.EnableGForceOffset) return;
  const float speedDelta = ShownSpeedDelta();
  const float multiplier = speedDelta > 0 ? view.AccelerationGForceMultiplier : view.BrakeGForceMultiplier;
  // Speeding up by 0.05 m/s a step with a multiplier of 20 drops the camera 1 m back; braking as
  // hard with a multiplier of 10 moves it 0.5 m forward.
  const Vec3 lag = Axis::Forward * (speedDelta * multiplier);
  CameraParentTransform->SetLocalPosition(CameraParentTransform->LocalPosition() - lag);
}

float CameraController::ShownSpeedDelta() const {
  return Lerp(_prevCarSpeedDelta, _carSpeedDelta, (Time::Now() - _lastStepTime) / Time::PhysicsStep);
}

void CameraController::UpdateShake() {
  const CameraPreset& view = ActivePreset();
  if (!view.EnableShake) {
    _currentShakeCameraPos = {};
    return;
  }
  float strength = InverseLerp(view.MinSpeedForStartShake, view.MaxSpeedForMaxShake, Car()->CurrentSpeed());
  if (Car()->CurrentSpeed() < view.MinSpeedForStartShake) {
    _targetShakeCameraPos = {};
    // Strength falls to 0 at the starting speed and would leave the camera off centre, so a slow
    // car uses full strength to bring it back.
    strength = 1;
  } else if (LengthSquared(_currentShakeCameraPos - _targetShakeCameraPos) < 1e-10f) {
    // A new target is drawn only once the last is reached. With the defaults, 37.5 m/s gives a
    // strength of 0.5, so 0.04 m of reach at 0.5 m/s.
    const Vec2 reach = view.ShakeCameraRadius * strength;
    _targetShakeCameraPos = {_shakeRandom.Range(-reach.x, reach.x), _shakeRandom.Range(-reach.y, reach.y), 0};
  }
  _currentShakeCameraPos =
      MoveTowards(_currentShakeCameraPos, _targetShakeCameraPos, strength * view.ShakeSpeed * Time::Delta());
}

}  // namespace wd::Vantor
