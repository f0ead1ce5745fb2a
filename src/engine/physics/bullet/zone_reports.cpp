/*
 * Finds the pairs of zone and collider that met during a step, and tells both sides about
 * entering, staying and leaving. Gather collects the pairs in `_inside`: zones on bodies each
 * search the world, while still zones share one pass over whatever can move. Deliver compares them
 * with the pairs of the delivery before and then makes them the new reference, so it has to follow
 * each Gather.
 */
#include "engine/physics/bullet/zone_reports.h"

#include <glm/gtx/component_wise.hpp>

#include "engine/physics/bullet/overlap.h"
#include "engine/physics/bullet/simulation.h"

namespace wd {
namespace {

bool Listens(const Piece& piece) {
  return piece.Source->Owner().Handles(Handler::Zone) || (piece.Body && piece.Body->Owner().Handles(Handler::Zone));
}

/// A piece over the course of the step, carried by its body if it has one.
struct Passage {
  const btCollisionShape& Form;
  Pose Now, Before;

  Passage(const Solid& holder, const Piece& piece) : Form(*piece.Form.Native) {
    const btTransform now = ToBullet(holder.Now) * piece.Local;
    // A zone has a solid of its own even when it rides on a body, so the earlier pose is taken
    // from the body's solid and not from the holder.
    const Solid* body = piece.Body ? Simulation::SolidOf(*piece.Body) : nullptr;
    Now = FromBullet(now);
    // The piece's pose relative to its body now is applied to where the body was before. Without a
    // body it has not moved.
    Before = body ? FromBullet(ToBullet(body->Before) * ToBullet(body->Now).inverseTimes(now)) : Now;
  }

  float Thickness() const { return glm::compMin(BoundsOf(Form, btTransform::getIdentity()).Size()); }
  PlacedShape At(float share) const { return {Form, ToBullet(PoseBetween(Before, Now, share))}; }
};

/// Looks at moments so close together that neither could slip through the other between two.
bool HaveMet(const Passage& zone, const Passage& other) {
  const float travel =
      glm::distance(zone.Now.Position - zone.Before.Position, other.Now.Position - other.Before.Position);
  const float stride = std::max(0.05f, (zone.Thickness() + other.Thickness()) / 2);
  // With 1.2 m of relative travel and a stride of 0.5 m there are int(2.4) + 1 = 3 moments, at
  // shares 1, 2/3 and 1/3. Share 0 is left out, being the end of the step before. The cap keeps it
  // to 101 overlap tests.
  const int moments = int(std::min(travel / stride, 100.0f)) + 1;
  for (int moment = moments; moment > 0; --moment) {
    const float share = float(moment) / float(moments);
    if (Overlap(zone.At(share), other.At(share))) return true;
  }
  return false;
}

void Send(const std::array<Ref<Collider>, 2>& pair, void (Component::*handler)(Collider&)) {
  if (!pair[0] || !pair[1]) return;
  for (int side = 0; side < 2; ++side) {
    Object& owner = pair[side]->Owner();
    const RigidBody* body = pair[side]->Body();
    owner.Send(handler, *pair[1 - side]);
    // The body's object hears of it as well, unless it is the collider's own object, which would
    // then get the report twice.
    if (body && &body->Owner() != &owner) body->Owner().Send(handler, *pair[1 - side]);
  }
}

}  // namespace

void ZoneReports::Gather(float longestTravel) {
  _stillReaches.clear();
  for (const Solid* zone : _zones) {
    const Bounds bounds = BoundsOf(*zone->Native.getCollisionShape(), zone->Native.getWorldTransform());
    // The bounds are those at the end of the step, so they are widened by one travel for the zone
    // and one for the other, to include what has already passed through.
    const Bounds reach{bounds.Min - 2 * longestTravel, bounds.Max + 2 * longestTravel};
    if (zone->Pieces[0]->Body) {
      Simulation::Get().ForEachSolid(reach, [&](const Solid& other) { Test(*zone, other); });
    } else {
      _stillReaches.emplace_back(zone, btDbvtAabbMm::FromMM(ToBullet(reach.Min), ToBullet(reach.Max)));
    }
  }
  if (!_stillReaches.empty()) GatherInStillZones();
}

/// What may enter a zone that stands still is a body, or a zone that moves with one: scenery stands as still.
void ZoneReports::GatherInStillZones() {
  const auto meet = [&](const Solid& other, const btDbvtAabbMm& bounds) {
    for (const auto& [zone, reach] : _stillReaches) {
      if (Intersect(bounds, reach)) Test(*zone, other);
    }
  };
  Simulation::Get().ForEachBody(meet);
  for (const Solid* zone : _zones) {
    // A zone on a body is not among that body's pieces, so the pass over the bodies does not bring
    // it here.
    if (zone->Pieces[0]->Body && zone->IsInWorld()) meet(*zone, Simulation::TreeBoundsOf(*zone));
  }
}

void ZoneReports::Test(const Solid& zoneHolder, const Solid& other) {
  const Piece& zone = *zoneHolder.Pieces[0];
  for (const auto& piece : other.Pieces) {
    // Two zones can each find the other. Of zones 3 and 7 only the pair {3, 7} is kept, so that
    // they report once and under the same key in every step.
    const bool isOthersTurn = piece->IsZone && piece->Serial < zone.Serial;
    // Equal bodies are one and the same, or none: scenery does not enter scenery.
    if (piece->Body == zone.Body || isOthersTurn || !Simulation::Get().Meeting[zone.Layer].Contains(piece->Layer))
      continue;
    if ((Listens(zone) || Listens(*piece)) && HaveMet({zoneHolder, zone}, {other, *piece})) {
      _inside[{zone.Serial, piece->Serial}] = {zone.Source, piece->Source};
    }
  }
}

void ZoneReports::Deliver() {
  for (const auto& [key, pair] : _inside) {
    // Erasing tells whether the pair was there before: if so it stays, otherwise it has entered.
    // What is left in `_insideBefore` after the loop was not met again and has been left.
    Send(pair, _insideBefore.erase(key) ? &Component::OnZoneStay : &Component::OnZoneEntered);
  }
  for (const auto& [key, pair] : _insideBefore) Send(pair, &Component::OnZoneExited);
  _insideBefore = std::exchange(_inside, {});
}

}  // namespace wd
