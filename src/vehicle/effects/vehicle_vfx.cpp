/*
 * Sprays particles from the wheels, lays skid marks and plays collision effects for the vehicle
 * found among the parents. Each frame first returns faded marks to the pool, then sprays and
 * updates the mark of each wheel. A mark goes from the pool to a wheel in _activeTrails, on to
 * _fadingTrails when the slip ends, and back to _freeTrails once its lifetime has passed.
 * Collisions arrive through the vehicle's events and share one time limit.
 */
#include "vehicle/effects/vehicle_vfx.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace wd::Vantor {
namespace {

constexpr float FullSpraySpeed = 30;  // m/s
constexpr float SmallestSpray = 1;    // m
constexpr float MarkLift = 0.05f;     // m
constexpr std::string_view EffectsHolderName = "Effects Holder";

/// How the tread moves over the ground, in units of slip: along the road under the wheel's axle, and across it.
Vec3 SlipVector(const Wheel& wheel) {
  const WheelHit& hit = wheel.GetHit();
  // The cross product lies in the ground's plane, and is normalized because a tilted axle shortens
  // it. With the axle along +X and the normal along +Y, forward is +Z and sideways +X, so slips of
  // 0.5 forward and 0.2 sideways give (0.2, 0, -0.5).
  const Vec3 forward = Normalized(glm::cross(wheel.Rotation() * Axis::Right, hit.Normal));
  const Vec3 sideways = glm::cross(hit.Normal, forward);
  return sideways * hit.SidewaysSlip - forward * hit.ForwardSlip;
}

/// One for the scene, shared by every vehicle in it.
Object& EffectsHolder() {
  Object* holder = Scene::FindByName(EffectsHolderName);
  return holder ? *holder : Object::Create(std::string(EffectsHolderName));
}

}  // namespace

void VehicleVFX::OnCreated() {
  // The pattern itself must not draw; GetTrail switches on the copies made from it.
  if (TrailRef) TrailRef->Owner().SetActive(false);
  _vehicle = Owner().GetInParents<VehicleController>();
  if (!_vehicle) return GiveUp();
  _vehicle->BeforeResetVehicleAction.Add(*this, &VehicleVFX::ResetAllTrails);
  _vehicle->CollisionAction.Add(*this, &VehicleVFX::PlayCollisionParticles);
  _vehicle->CollisionStayAction.Add(*this, &VehicleVFX::CollisionStay);

  // A child for each vehicle lets OnDestroyed remove this vehicle's effects and leave the shared
  // holder alone.
  _parentForEffects = EffectsHolder().AddChild(fmt::format("Effects for {}", _vehicle->Owner().Name));
  for (const auto& wheel : _vehicle->Wheels) _activeTrails[wheel] = nullptr;
}

void VehicleVFX::GiveUp() {
  Log::Error("[{}] VehicleVFX without VehicleController in parent", Owner().Name);
  SetEnabled(false);
}

void VehicleVFX::OnDestroyed() {
  // Null when OnCreated gave up before making it.
  if (_parentForEffects) _parentForEffects->Destroy();
}

void VehicleVFX::OnFrame() {
  FreeFadedTrails();
  if (Time::Delta() == 0) return;  // particles would pile up during a pause
  // One draw serves all wheels in this frame, so their sprays flicker together.
  const float strength = _random.Value();
  for (const auto& wheel : _vehicle->Wheels) {
    const bool hasSlip = wheel->HasForwardSlip() || wheel->HasSideSlip();
    // Only the spray depends on visibility; marks are still begun and ended for a vehicle out of
    // view.
    if (!wheel->IsDead() && _vehicle->VehicleIsVisible()) SprayGround(*wheel, hasSlip, strength);
    UpdateTrail(*wheel, hasSlip && wheel->IsGrounded() && !wheel->StopEmitFX);
  }
}

void VehicleVFX::SprayGround(const Wheel& wheel, bool hasSlip, float strength) {
  const GroundConfig& ground = wheel.CurrentGroundConfig();
  ParticleSystem* spray = (hasSlip ? ground.SlipParticles : ground.IdleParticles).Get();
  if (!spray) return;
  if (ground.TemperatureDependent) strength *= wheel.WheelTemperature();
  if (ground.SpeedDependent) {
    // Turns rpm into m/s: a radius of 0.3 m at 1000 rpm gives about 31 m/s. Taking the larger of
    // the two speeds lets a wheel that spins on the spot spray fully.
    const float treadSpeed = wheel.Radius() * wheel.RPM() * Pi / 30;
    strength *= Clamp01(std::max(_vehicle->CurrentSpeed(), treadSpeed) / FullSpraySpeed);
  }
  const Vec3 hub = wheel.Owner().Position();
  // The spray starts under the hub at the height of the contact. Size has a floor but lifetime has
  // none: a strength of 0.1 with maxima of 4 m and 2 s gives a size of 1 m, not 0.4, and a life of
  // 0.2 s.
  spray->Emit(1, {.Position = Vec3{hub.x, wheel.HitPoint().y, hub.z},
                  .Velocity = SlipVector(wheel) + _vehicle->RB().Velocity,
                  .Size = std::max(strength * spray->Settings.Size.Max, SmallestSpray),
                  .Lifetime = strength * spray->Settings.Lifetime.Max});
}

void VehicleVFX::UpdateTrail(Wheel& wheel, bool hasSlip) {
  // A reference into the map, so assigning to it below changes what the wheel is recorded as
  // drawing.
  Ref<TrailRenderer>& mark = _activeTrails[wheel];
  if (!hasSlip || !TrailRef) {
    // Emptying the slot makes the next skid take another trail, instead of dragging this one
    // along.
    if (mark) SetTrailAsFree(*std::exchange(mark, nullptr));
    return;
  }
  // Measured from the wheel's centre: a radius of 0.35 m puts the mark 0.30 m below it, just above
  // the bottom of the tread.
  const Vec3 position = wheel.WheelView->Position() + wheel.Owner().Up() * (MarkLift - wheel.Radius());
  if (!mark) {
    mark = GetTrail(position);
    mark->Owner().SetParent(&wheel.Owner());
  }
  mark->Owner().SetWorldPose({position, wheel.Owner().Rotation()});
}

void VehicleVFX::ResetAllTrails() {
  // Ends each mark before the reset, since one still attached would draw a line to wherever the
  // vehicle is put.
  for (const auto& wheel : _vehicle->Wheels) UpdateTrail(*wheel, false);
}

TrailRenderer& VehicleVFX::GetTrail(Vec3 position) {
  // The pool grows only when it is empty, so the number of trails settles at the most that were in
  // use or fading at once.
  if (_freeTrails.empty()) {
    _freeTrails.emplace_back(
        Instantiate(TrailRef->Owner(), std::nullopt, _parentForEffects.Get()).Require<TrailRenderer>());
  }
  TrailRenderer& trail = *_freeTrails.front();
  _freeTrails.pop_front();
  trail.Owner().SetPosition(position);
  trail.Owner().SetActive(true);
  // Comes after the move, so that no stretch joins the trail's former place to the new one.
  trail.Clear();
  return trail;
}

void VehicleVFX::SetTrailAsFree(TrailRenderer& trail) {
  // Taken off the wheel, or the mark would travel on with the vehicle. One released at 10 s with a
  // lifetime of 5 s can be used again from 15 s.
  trail.Owner().SetParent(_parentForEffects.Get());
  _fadingTrails.push_back({trail, Time::Now() + trail.Lifetime});
}

/// Kept by the time that each mark is gone, so that it comes back to the pool also after the vehicle has been away.
void VehicleVFX::FreeFadedTrails() {
  // The predicate also does the reclaiming, which works because std::erase_if tests each entry
  // exactly once. An entry whose trail no longer exists is dropped without going to the pool.
  std::erase_if(_fadingTrails, [this](const FadingTrail& fading) {
    if (!Clock::HasReached(Time::Now(), fading.FadedAt)) return false;
    if (TrailRenderer* trail = fading.Trail.Get()) {
      trail->Clear();
      trail->Owner().SetActive(false);
      _freeTrails.push_back(*trail);
    }
    return true;
  });
}

void VehicleVFX::PlayCollisionParticles(VehicleController& vehicle, const Collision& collision) {
  if (collision.Contacts.empty() || !vehicle.VehicleIsVisible()) return;
  if (Time::Now() - _lastCollisionTime < MinTimeBetweenCollisions) return;
  // Set before the effect is looked up, so a hit that has no effect uses up the interval too.
  _lastCollisionTime = Time::Now();
  // Counts only the speed into the surface: a relative velocity of (3, 0, 4) against a normal of
  // (0, 0, 1) gives 4, so a long scrape ranks as a light hit.
  const float magnitude = std::abs(glm::dot(collision.RelativeVelocity, collision.Contacts.front().Normal));
  ParticleSystem* particles = GetParticlesForCollision(StruckLayer(collision), magnitude);
  if (!particles) return;
  for (const ContactPoint& contact : collision.Contacts) {
    particles->Owner().SetPosition(contact.Point);
    particles->Play();
  }
}

void VehicleVFX::CollisionStay(VehicleController& vehicle, const Collision& collision) {
  if (IsGrinding(vehicle, collision)) PlayCollisionParticles(vehicle, collision);
}

ParticleSystem* VehicleVFX::GetParticlesForCollision(int layer, float collisionMagnitude) const {
  // The default stands in only when no rule matches; a matching rule with an empty effect gives
  // null, and the caller then plays nothing.
  const CollissionParticles* rule = FindRule(CollisionParticlesList, layer, collisionMagnitude);
  return (rule ? rule->Effect : DefaultCollisionParticles).Get();
}

}  // namespace wd::Vantor
