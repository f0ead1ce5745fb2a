/*
 * Plays the open level through the gamepad's analog inputs. Each Drive picks an aim, a point and a
 * speed: ChaseDummy supplies it once a chase is on, otherwise FollowRoute takes it from the route
 * and the pacer. SteeringToward turns the point into a stick position, and the pedals follow the
 * speed. BacksOff overrides both when the car has stopped getting anywhere.
 */
#include "playtest/autopilot/autopilot.h"

#include "content/levels/level_loader.h"
#include "engine/animation/waypoint_mover.h"
#include "engine/input/input_system.h"
#include "game/modes/car_main.h"
#include "game/modes/demolition_object.h"
#include "game/modes/finish.h"
#include "save/game_context.h"

namespace wd {
namespace {

constexpr float Wheelbase = 2.7f;  // m, about

template <class T>
Object* ObjectWith() {
  const T* component = Scene::Find<T>();
  return component ? &component->Owner() : nullptr;
}

Route RouteOfOpenLevel() {
  const auto* places = Scene::Find<Levels::Places>();
  if (!places) throw std::runtime_error("no level is open");
  const auto mode = GameContext::CurrentLevelType();
  // Without such an object the route simply ends at its last stop.
  const Object* goal = mode == GameEnum::LevelType::Crash ? ObjectWith<Finish>() : ObjectWith<DemolitionObject>();
  const std::string file = Levels::FileOf(mode, GameContext::GetCurrentLevel(mode));
  return {DataNode::Load(file), Route::WayOf(file), *places, goal ? std::optional(goal->Position()) : std::nullopt};
}

void Press(float steering, bool throttle, bool brake) {
  InputSystem& input = InputSystem::Get();
  input.SetAnalog(Analog::LeftX, Clamp(steering, -1, 1));
  input.SetAnalog(Analog::RightTrigger, throttle ? 1 : 0);
  input.SetAnalog(Analog::LeftTrigger, brake ? 1 : 0);
}

}  // namespace

// The pacer keeps a reference to _route and reads it while being built, so _route must stay
// declared before _pacer.
Autopilot::Autopilot() : _dummy(ObjectWith<WaypointMover>()), _route(RouteOfOpenLevel()), _pacer(_route) {
  _car = CarMain::Instance().Owner().Require<Vantor::CarController>();
  // It may take over anywhere.
  const auto gapAt = [&](float distance) { return glm::distance(_route.PositionAt(distance), _car->RB().Position()); };
  for (float distance = 0; distance < _route.Length(); distance += Route::Spacing) {
    // A later point must be over half a metre nearer to win, so where the route passes the car
    // twice at about the same gap, the earlier pass is kept.
    if (gapAt(distance) < gapAt(_distance) - 0.5f) _distance = distance;
  }
}

Autopilot::~Autopilot() { Press(0, false, false); }

// For an aim of 20 m/s the throttle is down below 19.7 and the brake above 20.8; in between the
// car coasts, which keeps the pedals from flickering.
void Autopilot::Drive(float seconds) {
  if (!_car) return;
  const std::optional<Aim> chase = ChaseDummy();
  const Aim aim = chase ? *chase : FollowRoute(seconds);
  const float steering = _car->VehicleIsGrounded() ? SteeringToward(aim.Point) : 0, speed = ForwardSpeed();
  // The steering is reversed because the car rolls backwards, so its nose still swings toward the
  // aim.
  if (BacksOff(seconds, aim.Speed)) return Press(-Sign(steering), false, true);
  // At a standstill the brake pedal reverses.
  Press(steering, speed<aim.Speed - 0.3f, speed> aim.Speed + 0.8f && _car->VehicleIsGrounded());
}

Autopilot::Aim Autopilot::FollowRoute(float seconds) {
  constexpr float PlanPeriod = 0.1f, Reaction = 0.15f;  // s
  const float speed = std::max(ForwardSpeed(), 0.0f);
  _distance = _route.Project(_car->RB().Position(), _distance);
  // A plan simulates many runs, so its result is reused for a tenth of a second. The countdown
  // starts at 0, which makes the first frame plan at once.
  if ((_untilNextPlan -= seconds) <= 0) {
    _untilNextPlan = PlanPeriod;
    _pace = _pacer.SpeedFor(_distance, speed);
  }
  // Also looks at the limit 0.15 s ahead, 3 m at 20 m/s. At that speed the aim point lies 5 + 7 =
  // 12 m ahead.
  const float allowed = std::min(_route.At(_distance).Speed, _route.At(_distance + speed * Reaction).Speed);
  return {_route.PositionAt(_distance + 5 + speed * 0.35f), std::min(_pace, allowed)};
}

/// From the route's end, or from where the dummy is close ahead, it makes for where the dummy will be.
std::optional<Autopilot::Aim> Autopilot::ChaseDummy() {
  constexpr float Near = 40, TurningSpeed = 9, RammingSpeed = 24;
  if (!_dummy) return std::nullopt;
  const Pose car = _car->RB().TruePose();
  const Vec3 local = car.InverseTransformPoint(_dummy->Position());
  const float range = glm::length(local), bearing = Angle(Axis::Forward, local);
  // Once set, this stays set: a dummy that slips out of view ahead is still chased.
  _isChasing |= _distance > _route.Length() - 8 || (range < Near && bearing < 20 && std::abs(local.y) < 2);
  if (!_isChasing) return std::nullopt;

  // The floor under the speed keeps a standing car from dividing by zero: 12 m away at rest gives
  // 12 / 9 = 1.33 s of lead.
  const float lead = std::min(range / std::max(ForwardSpeed(), TurningSpeed), 1.5f);
  const Vec3 meeting = _dummy->Position() + _dummy->Forward() * _dummy->Require<WaypointMover>().CurrentSpeed() * lead;
  // A dummy off to the side calls for a slower turn: bearing 35 is halfway, giving 16.5 m/s.
  const float speed = Lerp(RammingSpeed, TurningSpeed, InverseLerp(20, 50, bearing));
  return Aim{meeting, std::min(speed, _route.At(_route.Length()).Speed)};
}

/// The arc through the point gives a rate of turn; the wheels are set for it, and corrected by the rate that results.
float Autopilot::SteeringToward(Vec3 point) const {
  constexpr float YawGain = 1.6f, FarthestAim = 22;
  const RigidBody& body = _car->RB();
  // Pulling in a far point keeps its direction but tightens the arc, so steering does not fade
  // with distance.
  const Vec3 local = ClampLength(Flattened(body.TruePose().InverseTransformPoint(point)), FarthestAim);
  if (local.z < 0) return Sign(local.x);
  const float speed = std::max(ForwardSpeed(), 0.0f);
  // A point 2 m right and 10 m ahead gives 4 / 104 = 0.038 per metre, an arc of 26 m radius.
  const float curvature = 2 * local.x / std::max(LengthSquared(local), 1.0f);
  const float lock = _car->Steer.MaxSteerAngle * _car->Steer.SteerLimitCurve.Evaluate(speed) * DegToRad;
  const float yawRate = glm::dot(body.AngularVelocity, body.Rotation() * Axis::Up);
  return std::atan(curvature * Wheelbase) / lock + YawGain * (curvature * speed - yawRate);
}

bool Autopilot::BacksOff(float seconds, float wantedSpeed) {
  constexpr float Patience = 2, BackingTime = 1.5f;  // s
  const bool isStuck = wantedSpeed > 0 && _car->CurrentSpeed() < 1;
  // One timer serves both phases. It counts up while stuck, jumps to -1.5 s after 2 s, then climbs
  // back to 0 whatever the car does. Waiting at a wanted speed of 0 never counts as stuck.
  _stuckTime = isStuck || _stuckTime < 0 ? _stuckTime + seconds : 0;
  if (_stuckTime > Patience) _stuckTime = -BackingTime;
  return _stuckTime < 0;
}

float Autopilot::ForwardSpeed() const { return glm::dot(_car->RB().Velocity, _car->RB().Rotation() * Axis::Forward); }

}  // namespace wd
