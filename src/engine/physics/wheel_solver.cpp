#include "engine/physics/wheel_solver.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/tyre.h"

namespace wd {
namespace {

constexpr float Dt = Time::PhysicsStep;
constexpr float SlowestSlipSpeed = 3;     // m/s; slip is a ratio, which would be all noise below this
constexpr float StandstillSpeed = 0.5f;   // m/s; below it a tyre holds with all its grip
constexpr float SteepestGround = 0.3f;    // cosine between the wheel's axis and the ground's normal
constexpr float LightestGround = 0.1f;    // share of the vehicle's mass; lighter things are run over
constexpr float HardestBumpStop = 16;     // m/s; in a harder landing the body hits the ground
constexpr float BumpStopRecovery = 0.5f;  // m/s
constexpr float RollingResistance = 0.01f;
constexpr int Iterations = 8;

float InertiaOf(const WheelCollider& wheel) { return 0.5f * wheel.Mass * Square(wheel.Radius); }

}  // namespace

/// The body as it will move at the end of the step, with all that has pushed it so far.
struct WheelSolver::Chassis {
  RigidBody& Body;
  Vec3 Center = Body.WorldCenterOfMass();
  glm::mat3 InverseInertia = Body.InverseInertia();
  Vec3 Velocity = Body.Velocity + Body.PendingForce() / Body.Mass * Dt;
  Vec3 Spin = Body.AngularVelocity + InverseInertia * Body.PendingTorque() * Dt;

  Vec3 StartVelocityAt(Vec3 point) const { return Body.Velocity + glm::cross(Body.AngularVelocity, point - Center); }
  Vec3 EndVelocityAt(Vec3 point) const { return Velocity + glm::cross(Spin, point - Center); }
  float MassAlong(Vec3 direction, Vec3 point) const {
    const Vec3 lever = glm::cross(point - Center, direction);
    return 1 / (1 / Body.Mass + glm::dot(lever, InverseInertia * lever));
  }
  void Push(Vec3 impulse, Vec3 point) {
    Velocity += impulse / Body.Mass;
    Spin += InverseInertia * glm::cross(point - Center, impulse);
  }
};

/// Where one tyre meets the ground, or is about to.
struct WheelSolver::Patch {
  /// An impulse within limits that brings the speed of a point along an axis to a goal.
  struct Row {
    Vec3 Direction, Point;
    float Goal = 0, Least = 0, Most = 0;
    float Impulse = 0;

    void Relax(Chassis& chassis) {
      if (Least == Most) return;
      const float miss = Goal - glm::dot(chassis.EndVelocityAt(Point), Direction);
      const float before =
          std::exchange(Impulse, Clamp(Impulse + miss * chassis.MassAlong(Direction, Point), Least, Most));
      chassis.Push(Direction * (Impulse - before), Point);
    }
  };

  WheelCollider& Wheel;
  RaycastHit Ground;
  Vec3 GroundVelocity;
  Vec3 Velocity;  // of the wheel over the ground
  float Slope;    // cosine between the wheel's axis and the ground's normal
  float Travel;   // m left to full compression
  float Load = 0;
  Row BumpStop, Side, Along;
};

void WheelSolver::Step() {
  std::vector<RigidBody*> done;
  for (const WheelCollider* wheel : _wheels) {
    RigidBody* body = wheel->_body.Get();
    if (!body || !body->IsActive() || std::ranges::find(done, body) != done.end()) continue;
    done.push_back(body);
    StepVehicle(*body);
  }
}

void WheelSolver::StepVehicle(RigidBody& body) {
  Chassis chassis{body};
  if (body.UseGravity) chassis.Velocity += Physics::Gravity * Dt;

  std::vector<Patch> patches;
  for (WheelCollider* wheel : _wheels) {
    if (wheel->_body.Get() != &body) continue;
    if (const auto patch = FindGround(*wheel, chassis)) patches.push_back(*patch);
    if (!wheel->_hit) SpinFreely(*wheel);
    wheel->_angle = Repeat(wheel->_angle + wheel->_spin * Dt * RadToDeg, 360);
  }
  for (Patch& patch : patches) {
    PressSpring(patch, chassis);
    if (patch.Wheel._hit) Roll(patch, chassis);
  }
  for (int i = 0; i < Iterations; ++i) {
    for (Patch& patch : patches) {
      for (Patch::Row* row : {&patch.BumpStop, &patch.Side, &patch.Along}) row->Relax(chassis);
    }
  }

  for (const Patch& patch : patches) {
    const Vec3 grip = (patch.Side.Direction * patch.Side.Impulse + patch.Along.Direction * patch.Along.Impulse) / Dt;
    const Vec3 spring = patch.Ground.Normal * patch.Load;
    body.AddForceAtPosition(spring, patch.Ground.Point);
    body.AddForceAtPosition(grip, patch.Side.Point);
    body.AddForceAtPosition(patch.Ground.Normal * patch.BumpStop.Impulse, patch.Ground.Point, ForceMode::Impulse);
    if (RigidBody* carrier = patch.Ground.Other->Body())
      carrier->AddForceAtPosition(-spring - grip, patch.Ground.Point);
  }
}

/// Looks a step's fall beyond the wheel's reach, so that the bump stop can catch a hard landing in time.
std::optional<WheelSolver::Patch> WheelSolver::FindGround(WheelCollider& wheel, const Chassis& chassis) {
  const Object& mount = wheel.Owner();
  const Vec3 up = mount.Up();
  const Vec3 top = mount.TransformPoint(wheel.Center) + up * wheel.Radius;
  const float compressed = 2 * wheel.Radius;
  const float lookAhead = glm::length(chassis.Body.Velocity) * Dt;
  const QueryFilter filter{.Layers = Physics::LayersMeeting(mount.Layer),
                           .Ignore = &chassis.Body,
                           .LightestBody = chassis.Body.Mass * LightestGround};
  const auto ground = Physics::Raycast(top, -up, compressed + std::max(wheel.SuspensionDistance, lookAhead), filter);

  wheel._hit.reset();
  wheel._compression = 0;
  if (!ground || glm::dot(ground->Normal, up) < SteepestGround) return std::nullopt;

  const float travel = ground->Distance - compressed;
  wheel._compression = Clamp(wheel.SuspensionDistance - travel, 0, wheel.SuspensionDistance);
  if (travel <= wheel.SuspensionDistance) wheel._hit = WheelHit{ground->Point, ground->Normal, ground->Other};
  const RigidBody* carrier = ground->Other->Body();
  const Vec3 groundVelocity = carrier ? carrier->PointVelocity(ground->Point) : Vec3{};
  return Patch{wheel,
               *ground,
               groundVelocity,
               chassis.StartVelocityAt(ground->Point) - groundVelocity,
               glm::dot(ground->Normal, up),
               travel};
}

/// The spring pushes along the ground's normal, so that a body that leans on it is not pushed along.
void WheelSolver::PressSpring(Patch& patch, Chassis& chassis) {
  WheelCollider& wheel = patch.Wheel;
  const Vec3 normal = patch.Ground.Normal;
  const float leastSpeed = std::min(-patch.Travel * patch.Slope / Dt, BumpStopRecovery);
  patch.BumpStop = {normal, patch.Ground.Point, glm::dot(patch.GroundVelocity, normal) + leastSpeed, 0,
                    HardestBumpStop * chassis.MassAlong(normal, patch.Ground.Point)};
  if (!wheel._hit) return;

  // No more damping than stops the corner within the step; more would throw it back.
  const float damper = std::min(wheel.Damper, chassis.MassAlong(normal, patch.Ground.Point) / (2 * Dt));
  patch.Load = std::max(0.0f, wheel.Spring * wheel._compression - damper * glm::dot(patch.Velocity, normal));
  wheel._hit->Force = patch.Load;
  chassis.Push(normal * patch.Load * Dt, patch.Ground.Point);
}

void WheelSolver::Roll(Patch& patch, Chassis& chassis) {
  WheelCollider& wheel = patch.Wheel;
  const Vec3 axle = wheel.Owner().Rotation() * Euler(0, wheel.SteerAngle, 0) * Axis::Right;
  const Vec3 forward = Normalized(glm::cross(axle, patch.Ground.Normal));
  const Vec3 right = glm::cross(patch.Ground.Normal, forward);
  const Vec3 point = patch.Ground.Point + wheel.Owner().Up() * wheel.ForceAppPointDistance;
  const float roadSpeed = glm::dot(patch.Velocity, forward), sideSpeed = glm::dot(patch.Velocity, right);
  const float slipSpeed = std::max(std::abs(roadSpeed), SlowestSlipSpeed);
  const float moving = InverseLerp(StandstillSpeed, SlowestSlipSpeed, std::hypot(roadSpeed, sideSpeed));

  const FrictionCurve &along = wheel.ForwardFriction, &side = wheel.SidewaysFriction;
  const float sideGrip = side.Evaluate(sideSpeed / slipSpeed);
  const float sideShare = side.Peak() > 0 ? sideGrip / side.Peak() : 0;
  const float resistance = wheel.BrakeTorque + RollingResistance * patch.Load * wheel.Radius;

  const Tyre tyre{.Along = along,
                  .SideShare = sideShare,
                  .SlipSpeed = slipSpeed,
                  .RoadSpeed = roadSpeed,
                  .Load = patch.Load,
                  .Resistance = resistance,
                  .MotorTorque = wheel.MotorTorque,
                  .Radius = wheel.Radius,
                  .Inertia = InertiaOf(wheel),
                  .DampingRate = wheel.DampingRate};
  const int steps = std::abs(roadSpeed) < wheel._subStepSpeed ? wheel._stepsBelow : wheel._stepsAbove;
  const Spun spun = tyre.Spin(wheel._spin, steps, Dt);
  const float impulse = spun.Impulse, circleScale = spun.CircleScale;
  wheel._spin = spun.Spin;
  wheel._hit->ForwardSlip = (wheel._spin * wheel.Radius - roadSpeed) / slipSpeed;
  wheel._hit->SidewaysSlip = sideSpeed / slipSpeed;

  const float sideLimit = patch.Load * Lerp(side.Peak(), sideGrip, moving) * circleScale * Dt;
  patch.Side = {right, point, glm::dot(patch.GroundVelocity, right), -sideLimit, sideLimit};
  if (wheel._spin == 0 && moving < 1) {
    // A wheel that stands still is a constraint: the curve alone would let a parked car creep.
    const float holding = std::max(0.0f, resistance - std::abs(wheel.MotorTorque)) / wheel.Radius;
    const float limit = std::max(std::abs(impulse), std::min(patch.Load * along.Peak() * (1 - moving), holding) * Dt);
    patch.Along = {forward, point, glm::dot(patch.GroundVelocity, forward), -limit, limit};
  } else {
    patch.Along = {.Direction = forward, .Impulse = impulse};
    chassis.Push(forward * impulse, point);
  }
}

void WheelSolver::SpinFreely(WheelCollider& wheel) {
  const float inertia = InertiaOf(wheel);
  const float momentum = MoveTowards(inertia * wheel._spin + wheel.MotorTorque * Dt, 0, wheel.BrakeTorque * Dt);
  wheel._spin = momentum / (inertia + wheel.DampingRate * Dt);
}

}  // namespace wd
