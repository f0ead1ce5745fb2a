/*
 * Steers only the car's angular velocity in the air, so its flight path stays as it is. Each step
 * updates the air time, takes a wanted up direction from the landing spot or the flight path, and
 * blends towards the turn that leads there. One grounded wheel resets the air time, but after a
 * contact the correction stays off until a step finds all wheels grounded at once.
 */
#include "vehicle/drive/flight_assist.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace wd::Vantor {
namespace {

constexpr float MaxLandingSlope = 45;  // degrees; anything steeper is a wall
constexpr float MaxNoseAngle = 15;     // degrees
constexpr float MinFlightSpeed = 3;    // m/s across the ground, below which a flight has no direction

}  // namespace

void FlightAssist::OnPhysicsStep() {
  if (!_car->IsAssembled()) return;
  if (std::ranges::all_of(_car->Wheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); })) {
    _isTumbling = false;
  }
  _airTime = _car->VehicleIsGrounded() ? 0 : _airTime + Time::PhysicsStep;
  RigidBody& body = _car->RB();
  if (_airTime == 0 || _isTumbling || body.IsKinematic) return;

  const Vec3 up = WantedUp();
  // A rotation vector: its axis turns the car's up to the wanted one, its length is the angle in
  // radians. At 30 degrees off that is 0.52, and Levelling 3 asks for 1.57 rad/s.
  const Vec3 error = Normalized(glm::cross(Owner().Up(), up)) * (Angle(Owner().Up(), up) * DegToRad);
  const Vec3 wanted = error * Levelling + up * WantedYawRate();
  const float firmness = Firmness * InverseLerp(0, Delay, _airTime);
  body.AngularVelocity = Lerp(body.AngularVelocity, wanted, DampingShare(firmness, Time::PhysicsStep));
}

Vec3 FlightAssist::WantedUp() const {
  const RigidBody& body = _car->RB();
  // The displacement of free fall over LookAhead seconds, v * t + g * t * t / 2, probed as one
  // straight ray.
  const Vec3 path = (body.Velocity + Physics::Gravity * (LookAhead / 2)) * LookAhead;
  const auto landing =
      Physics::Raycast(body.WorldCenterOfMass(), Normalized(path), glm::length(path) + 1, {GroundMask, false, &body});
  if (landing && Angle(landing->Normal, Axis::Up) < MaxLandingSlope) return landing->Normal;

  const Vec3 across = Flattened(body.Velocity);
  if (glm::length(across) < MinFlightSpeed) return Axis::Up;
  const float climb = std::atan2(body.Velocity.y, glm::length(across)) * RadToDeg;
  // Negative is nose up: a 20 degree climb gives -7, a 45 degree one -15.75, which is held at -15.
  const float pitch = Clamp(-climb * NoseFollow, -MaxNoseAngle, MaxNoseAngle);
  return AngleAxis(pitch, Normalized(glm::cross(Axis::Up, across))) * Axis::Up;
}

float FlightAssist::WantedYawRate() const {
  const bool fliesForward =
      glm::length(Flattened(_car->RB().Velocity)) > MinFlightSpeed && _car->VehicleDirection() > 0;
  const float straightening = fliesForward ? _car->VelocityAngle() * DegToRad * Levelling : 0;
  return straightening + _car->HorizontalControl() * SteerRate;
}

}  // namespace wd::Vantor
