/*
 * Answers ray, sphere and overlap queries against the pieces of the simulation's solids, and sets
 * which layers meet. The casts normalise their direction, cap their length and go through
 * ForEachHit, differing only in how they gather its hits. That in turn rests on ForEachPiece, as
 * OverlapSphere does, which settles the simulation before it looks and passes on the pieces that
 * the filter lets through.
 */
#include "engine/physics/physics.h"

#include "engine/physics/bullet/overlap.h"
#include "engine/physics/bullet/ray_cast.h"
#include "engine/physics/bullet/simulation.h"

namespace wd::Physics {
namespace {

constexpr float LongestCast = 20'000;  // m

// A piece without a body is held back by its layer or as a zone, by nothing else. `Ignore` holds
// for kinematic bodies too, but `LightestBody` does not: at 100, a kinematic body of 5 kg is still
// hit, and a moving one of 5 kg is passed through.
bool Passes(const Piece& piece, const QueryFilter& filter) {
  if (!filter.Layers.Contains(piece.Layer) || (piece.IsZone && !filter.HitZones)) return false;
  const RigidBody* body = piece.Body.Get();
  return !body || (body != filter.Ignore && (body->IsKinematic || body->Mass >= filter.LightestBody));
}

/// Calls `visit(piece, its world transform)` for what passes the filter and may reach into the bounds.
template <class Visit>
void ForEachPiece(const Bounds& bounds, const QueryFilter& filter, Visit visit) {
  Simulation::Get().Settle();
  Simulation::Get().ForEachSolid(bounds, [&](const Solid& solid) {
    for (const auto& piece : solid.Pieces) {
      if (Passes(*piece, filter)) visit(*piece, ToBullet(solid.Now) * piece->Local);
    }
  });
}

template <class Visit>
void ForEachHit(const Cast& cast, const QueryFilter& filter, Visit visit) {
  // Written as a negation so that a NaN length, which std::min lets through, also ends here
  // without a hit.
  if (!IsFinite(cast.Origin) || cast.Direction == Vec3{} || !(cast.Length > 0)) return;
  // A box round the sphere at both ends of the cast also holds it everywhere between them. For a
  // ray the radius is zero.
  Bounds reach = Bounds::Around(cast.Origin, Vec3{2 * cast.Radius});
  reach.Encapsulate(Bounds::Around(cast.End(), Vec3{2 * cast.Radius}));
  ForEachPiece(reach, filter, [&](const Piece& piece, const btTransform& transform) {
    if (auto hit = CastAgainst(cast, *piece.Form.Native, transform)) {
      hit->Other = piece.Source;
      visit(*hit);
    }
  });
}

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter) {
  return SphereCast(origin, 0, direction, maxDistance, filter);
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter) {
  std::vector<RaycastHit> hits;
  // An infinite `maxDistance` becomes 20,000 m here, which keeps the end point and the search box
  // finite.
  ForEachHit({origin, Normalized(direction), std::min(maxDistance, LongestCast)}, filter,
             [&](const RaycastHit& hit) { hits.push_back(hit); });
  std::ranges::stable_sort(hits, {}, &RaycastHit::Distance);
  return hits;
}

int RaycastNonAlloc(Vec3 origin, Vec3 direction, float maxDistance, std::span<RaycastHit> hits,
                    const QueryFilter& filter) {
  std::size_t count = 0;
  ForEachHit({origin, Normalized(direction), std::min(maxDistance, LongestCast)}, filter,
             [&](const RaycastHit& hit) { count = KeepNearest(hits.first(count), hits.size(), hit); });
  // Only the first `count` entries hold hits so far, so KeepNearest gets just those, with the
  // buffer's full size as the limit.
  return int(count);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     const QueryFilter& filter) {
  std::optional<RaycastHit> nearest;
  ForEachHit({origin, Normalized(direction), std::min(maxDistance, LongestCast), radius}, filter,
             [&](const RaycastHit& hit) {
               // Pieces come in no order of distance, so each is compared; at equal distances the
               // first one found stays.
               if (!nearest || hit.Distance < nearest->Distance) nearest = hit;
             });
  return nearest;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
  const btSphereShape sphere(radius);
  std::vector<Collider*> found;
  ForEachPiece(Bounds::Around(center, Vec3{2 * radius}), filter, [&](const Piece& piece, const btTransform& transform) {
    if (Overlap({sphere, ToBullet(Pose{center})}, {*piece.Form.Native, transform})) found.push_back(piece.Source.Get());
  });
  return found;
}

void SetLayersCollide(int a, int b, bool collide) {
  // Both layers' masks change, so that they agree whichever is asked: parting 3 and 5 clears bit 5
  // for layer 3 and bit 3 for layer 5.
  for (auto [layer, other] : {std::pair{a, b}, std::pair{b, a}}) {
    std::uint32_t& bits = Simulation::Get().Meeting.at(layer).Bits;
    bits = collide ? bits | 1u << other : bits & ~(1u << other);
  }
}

LayerMask LayersMeeting(int layer) { return Simulation::Get().Meeting.at(layer); }

}  // namespace wd::Physics
