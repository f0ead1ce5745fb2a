#include "content/effects/momentum.h"

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace wd {

/// The fastest body within reach is the one that burst; the others are what it struck or shed.
void Momentum::OnActivated() {
  _velocity = {};
  for (const RigidBody* body : Scene::FindAll<RigidBody>()) {
    const bool isNear = glm::distance(body->Position(), Owner().Position()) < Reach;
    if (isNear && LengthSquared(body->Velocity) > LengthSquared(_velocity)) _velocity = body->Velocity;
  }
}

void Momentum::OnFrame() {
  const float seconds = Time::Delta();
  Owner().SetPosition(Owner().Position() + _velocity * seconds);
  _velocity *= 1 - DampingShare(Drag, seconds);
}

}  // namespace wd
