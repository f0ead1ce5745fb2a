#include "content/effects/momentum.h"

#include "content/layers.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace wd {

void Momentum::OnActivated() {
  _velocity = VelocityOfWhatBurst();
  _room = RoomAhead();
}

void Momentum::OnFrame() {
  const float seconds = Time::Delta(), speed = glm::length(_velocity);
  if (speed <= 0 || _room <= 0) return;
  const float travel = std::min(speed * seconds, _room);
  Owner().SetPosition(Owner().Position() + _velocity / speed * travel);
  _room -= travel;
  _velocity *= 1 - DampingShare(Drag, seconds);
}

/// The fastest body within reach is the one that burst; the others are what it struck or shed.
Vec3 Momentum::VelocityOfWhatBurst() const {
  Vec3 fastest{};
  for (const RigidBody* body : World::Get().AllActive<RigidBody>()) {
    const bool isNear = glm::distance(body->Position(), Owner().Position()) < Reach;
    if (isNear && LengthSquared(body->Velocity) > LengthSquared(fastest)) fastest = body->Velocity;
  }
  return fastest;
}

/// As far as the air would let it go, short of the first solid thing on the way.
float Momentum::RoomAhead() const {
  const float speed = glm::length(_velocity);
  if (speed <= 0) return 0;
  const float drift = speed / Drag;
  const auto hit = Physics::Raycast(Owner().Position(), _velocity / speed, drift + Clearance,
                                    {.Layers = LayerMask::Of({Layers::Default, Layers::Debris})});
  return hit ? std::max(hit->Distance - Clearance, 0.0f) : drift;
}

}  // namespace wd
