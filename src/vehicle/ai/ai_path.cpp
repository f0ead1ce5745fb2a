/*
 * Turns waypoints into a smooth route that can be asked for a place, direction, overtaking room
 * and speed limit at a distance. `OnCreated` caches places and distances, and `GetRoutePosition`
 * finds the chord for a distance and blends its two ends. Evaluations write the mutable members
 * although they are const, so they share that state.
 */
#include "vehicle/ai/ai_path.h"

#include <algorithm>
#include <cmath>

namespace wd::Vantor {
namespace {

constexpr float DirectionProbe = 0.1f;  // m

}  // namespace

void AIPath::OnCreated() {
  Register();
  if (Waypoints.size() > 1) CacheRoute();
  PointsCount = int(Waypoints.size());
  for (WaypointData& waypoint : Waypoints) waypoint.SpeedLimit = Clamp(waypoint.SpeedLimit, 0, MaxSpeedLimit);
}

void AIPath::Register() {
  // Destroyed paths go first, so that a path created after all others are gone becomes
  // `FirstPath`.
  std::erase_if(AIPaths, [](const Ref<AIPath>& path) { return !path; });
  if (AIPaths.empty()) FirstPath = this;
  AIPaths.emplace_back(this);
}

void AIPath::CacheRoute() {
  const std::size_t count = Waypoints.size();
  float sum = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Points.push_back(Waypoints[i].position());
    Distances.push_back(sum);
    sum += glm::distance(Waypoints[i].position(), Waypoints[(i + 1) % count].position());
  }
  // A looped square with sides of 10 m gets the distances 0, 10, 20, 30 and 40. An open one ends
  // at 30.
  if (LoopedPath) {
    Distances.push_back(sum);
    Points.push_back(Points.front());
  }
}

float AIPath::NormalisedDistance(float dist) const {
  if (!LoopedPath) return std::min(dist, Length());
  // Wraps both ways: on a loop of 40 m, 50 becomes 10 and -10 becomes 30.
  return Clamp(dist - Length() * std::floor(dist / Length()), 0, Length());
}

AIPath::RoutePoint AIPath::FirstWaypoint() const {
  if (Waypoints.empty()) return {};
  const Vec3 start = Points.empty() ? Waypoints.front().position() : Points.front();
  return Blend(0, 0, start);
}

AIPath::RoutePoint AIPath::Blend(int from, int to, Vec3 position) const {
  const WaypointData &a = Waypoints[from], &b = Waypoints[to];
  return {.Position = position,
          .OvertakeZoneLeft = Lerp(a.OvertakeZoneLeft, b.OvertakeZoneLeft, I),
          .OvertakeZoneRight = Lerp(a.OvertakeZoneRight, b.OvertakeZoneRight, I),
          .SpeedLimit = Lerp(a.SpeedLimit, b.SpeedLimit, I)};
}

AIPath::RoutePoint AIPath::GetRoutePosition(float dist) const {
  I = 0;
  if (Points.empty() || Length() == 0) return FirstWaypoint();
  const int n = PointsCount, distances = int(Distances.size());
  const float d = NormalisedDistance(dist);
  const int k = int(std::ranges::upper_bound(Distances, d) - Distances.begin());

  P1n = (k + n - 1) % n;
  P2n = k % n;
  // Wraps by the number of distances, not of waypoints: on the closing chord of that square, 35
  // must lie between 30 and 40, not between 30 and 0.
  I = InverseLerp(Distances[P1n], Distances[k % distances], d);
  // An open route has no neighbours beyond its ends, so the end points are used twice.
  P0n = LoopedPath ? (k + n - 2) % n : std::max(k - 2, 0);
  P3n = LoopedPath ? (k + 1) % n : std::min(k + 1, int(Points.size()) - 1);
  P0 = Points[P0n];
  P1 = Points[P1n];
  P2 = Points[P2n];
  P3 = Points[P3n];
  return Blend(P1n, P2n, CatmullRom(P0, P1, P2, P3, I));
}

AIPath::RoutePoint AIPath::GetRoutePoint(float dist) const {
  RoutePoint point = GetRoutePosition(dist);
  // This second evaluation leaves `I` and the four points as they are 0.1 m further on.
  point.Direction = Normalized(GetRoutePosition(dist + DirectionProbe).Position - point.Position);
  return point;
}

// Runs from `p1` at 0 to `p2` at 1; the outer points only shape the bend.
Vec3 AIPath::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i) {
  const Vec3 cubic = 3.0f * (p1 - p2) + p3 - p0, square = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
  return p1 + ((cubic * i + square) * i + p2 - p0) * (i / 2);
}

}  // namespace wd::Vantor
