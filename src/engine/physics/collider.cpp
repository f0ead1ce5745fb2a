#include "engine/physics/collider.h"

#include "engine/physics/bullet/simulation.h"

namespace wd {

RigidBody* Collider::Body() const {
  // Once the simulation has taken it in, it knows the body; until then, and after a change, it is looked for.
  if (_piece && !_piece->IsStale && _piece->Holder) return _piece->Body.Get();
  for (const Object* object = &Owner(); object; object = object->Parent()) {
    if (auto* body = object->Get<RigidBody>(); body && body->IsEnabled()) return body;
  }
  return nullptr;
}

Bounds Collider::WorldBounds() const { return LocalBoundsOf(*this).Transformed(Owner().LocalToWorld()); }

void Collider::Refresh() {
  if (IsActive()) Simulation::Get().RefreshCollider(*this);
}

void Collider::OnDeactivated() { Simulation::Get().RemoveCollider(*this); }

void Collider::OnMoved(const Object& origin) { Simulation::Get().NoteMoved(*this, origin); }

}  // namespace wd
