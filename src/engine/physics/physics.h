#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace wd {

struct RaycastHit {
  Vec3 Point;
  Vec3 Normal;
  float Distance = 0;
  Ref<Collider> Other;
};

struct QueryFilter {
  LayerMask Layers = LayerMask::All();
  bool HitZones = false;
  const RigidBody* Ignore = nullptr;
  float LightestBody = 0;  // kg; lighter bodies are passed through, unless they are kinematic
};

/// Queries see bodies at their true poses. A cast does not hit a convex collider in which it starts.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter = {});
/// One hit for each collider, the nearest first.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter = {});
/// Fills `hits` with the nearest hits, one for each collider, the nearest first, and tells how many it wrote. Further
/// hits than the buffer holds are left out. Nothing is allocated.
int RaycastNonAlloc(Vec3 origin, Vec3 direction, float maxDistance, std::span<RaycastHit> hits,
                    const QueryFilter& filter = {});
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     const QueryFilter& filter = {});
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {});

/// All layers meet until told otherwise. It holds for contacts, zones and wheels, across scene loads.
void SetLayersCollide(int a, int b, bool collide);
LayerMask LayersMeeting(int layer);

}  // namespace Physics
}  // namespace wd
