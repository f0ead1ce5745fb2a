/*
 * Turns Bullet's contact manifolds into begin, stay and end calls on components. Gather may run
 * several times before one Deliver, and adds up points and impulses in _touching under the two
 * solids' serials. Deliver tells a begin from a stay by whether _touchedBefore holds the same key;
 * what is left there has ended, and _touching then takes its place. A pair is kept as the solid
 * with the lower serial sees it, and Send mirrors it for the other.
 */
#include "engine/physics/bullet/contact_reports.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/bullet/solid.h"

namespace wd {
namespace {

constexpr float TouchingGap = 0.005f;  // m
constexpr float SamePoint = 0.15f;     // m

bool Listens(const Object& object) {
  return object.Handles(Handler::ContactBegan) || object.Handles(Handler::ContactStay) ||
         object.Handles(Handler::ContactEnded);
}

bool ListensNow(const Solid& solid) {
  return (solid.Body && Listens(solid.Body->Owner())) ||
         std::ranges::any_of(solid.Pieces, [](const auto& piece) { return Listens(piece->Source->Owner()); });
}

// Bullet's normal points from the second body toward the first, so the sum is what the manifold's
// body 0 receives.
Vec3 ImpulseOnFirst(const btManifoldPoint& point) {
  return FromBullet(point.m_normalWorldOnB * point.m_appliedImpulse +
                    point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1 +
                    point.m_lateralFrictionDir2 * point.m_appliedImpulseLateral2);
}

void SendToOwners(const Ref<RigidBody>& body, const Ref<Collider>& collider, const Collision& collision,
                  void (Component::*handler)(const Collision&)) {
  // An object that owns the body and several of the touching colliders is listed once, so it gets
  // one call per collision.
  std::vector<Object*> receivers;
  const auto add = [&](const auto& component) {
    if (component && std::ranges::count(receivers, &component->Owner()) == 0) receivers.push_back(&component->Owner());
  };
  add(body);
  add(collider);
  for (const ContactPoint& contact : collision.Contacts) add(contact.ThisCollider);
  for (Object* receiver : receivers) receiver->Send(handler, collision);
}

}  // namespace

void ContactReports::Gather(btDispatcher& dispatcher, const Filter& counts) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() > 0 && (!counts || counts(manifold))) Gather(manifold);
  }
}

/// No handler comes or goes within a step, so each solid is asked once in it.
bool ContactReports::Listens(Solid& solid) const {
  // Deliver raises _steps, which makes the answer kept in each solid stale for the next step.
  if (solid.ContactListenersFoundIn != _steps) {
    solid.HasContactListeners = ListensNow(solid);
    solid.ContactListenersFoundIn = _steps;
  }
  return solid.HasContactListeners;
}

void ContactReports::Gather(const btPersistentManifold& manifold) {
  Solid &a = Solid::Of(*manifold.getBody0()), &b = Solid::Of(*manifold.getBody1());
  if (!Listens(a) && !Listens(b)) return;
  // Bullet may list the two bodies in either order, so the serials settle it: bodies with serials
  // 7 and 3 go under {3, 7}, with towardFirst at -1 to turn normals and impulses round.
  const bool isSwapped = b.Serial < a.Serial;
  const Solid &first = isSwapped ? b : a, &second = isSwapped ? a : b;
  const float towardFirst = isSwapped ? -1 : 1;

  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    // A manifold also holds points that are still apart: one with a gap of 0.02 m counts only if
    // the solver pushed at it.
    if (point.getDistance() > TouchingGap && point.m_appliedImpulse <= 0) continue;
    const Vec3 position = FromBullet(point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2.0f;
    const Vec3 relativeVelocity = second.VelocityBeforeAt(position) - first.VelocityBeforeAt(position);

    Pair& pair = _touching[{first.Serial, second.Serial}];
    pair.Bodies = {first.Body, second.Body};
    pair.IsAsleep = !a.Native.isActive() && !b.Native.isActive();
    pair.Impulse += ImpulseOnFirst(point) * towardFirst;
    if (LengthSquared(relativeVelocity) > LengthSquared(pair.RelativeVelocity))
      pair.RelativeVelocity = relativeVelocity;
    pair.Add({{position, FromBullet(point.m_normalWorldOnB) * towardFirst,
               first.PieceAt(isSwapped ? point.m_index1 : point.m_index0).Source,
               second.PieceAt(isSwapped ? point.m_index0 : point.m_index1).Source},
              point.m_appliedImpulse});
  }
}

// The first known point within reach takes the impulse and keeps its own place and normal. Of
// points at 0, 0.1 and 0.2 m along a line, the second joins the first and the third stands alone.
void ContactReports::Pair::Add(const WeighedPoint& point) {
  for (WeighedPoint& known : Points) {
    if (glm::distance(known.Contact.Point, point.Contact.Point) > SamePoint) continue;
    known.Impulse += point.Impulse;
    return;
  }
  Points.push_back(point);
}

void ContactReports::Deliver() {
  for (auto& [key, pair] : _touching) {
    // The point with the greatest impulse comes first and names the pair's colliders. There is
    // always one, as Gather adds a point to each pair it makes.
    std::ranges::stable_sort(pair.Points, std::greater{}, &WeighedPoint::Impulse);
    pair.Colliders = {pair.Points[0].Contact.ThisCollider, pair.Points[0].Contact.OtherCollider};
    // The erase has to run for sleeping pairs too, or they would be reported as ended below.
    if (!_touchedBefore.erase(key)) {
      pair.Send(&Component::OnContactBegan);
    } else if (!pair.IsAsleep) {
      pair.Send(&Component::OnContactStay);
    }
  }
  for (const auto& [key, pair] : _touchedBefore) Pair{pair.Colliders, pair.Bodies}.Send(&Component::OnContactEnded);
  _touchedBefore = std::exchange(_touching, {});
  ++_steps;
}

void ContactReports::Pair::Send(void (Component::*handler)(const Collision&)) const {
  if (!Colliders[0] || !Colliders[1]) return;
  Collision toFirst{Colliders[1], Bodies[1], {}, Impulse, RelativeVelocity};
  Collision toSecond{Colliders[0], Bodies[0], {}, -Impulse, -RelativeVelocity};
  for (const auto& [contact, impulse] : Points) {
    toFirst.Contacts.push_back(contact);
    toSecond.Contacts.push_back({contact.Point, -contact.Normal, contact.OtherCollider, contact.ThisCollider});
  }
  SendToOwners(Bodies[0], Colliders[0], toFirst, handler);
  SendToOwners(Bodies[1], Colliders[1], toSecond, handler);
}

}  // namespace wd
