#include "vehicle/ai/ai_path.h"

#include <algorithm>

namespace wd::Vantor {
namespace {

constexpr float DirectionProbe = 0.1f;  // m

}  // namespace

void AIPath::OnCreated() {
  Register();
  for (WaypointData& waypoint : Waypoints) {
    waypoint.SpeedLimit = Clamp(waypoint.SpeedLimit, 0, MaxSpeedLimit);
    _points.push_back(
        {waypoint.position(), {}, waypoint.OvertakeZoneLeft, waypoint.OvertakeZoneRight, waypoint.SpeedLimit});
  }
  if (_points.empty()) return;
  _distances = {0};
  const int chords = int(_points.size()) - (LoopedPath ? 0 : 1);
  for (int i = 0; i < chords; ++i) {
    _distances.push_back(Length() + glm::distance(PointAt(i).Position, PointAt(i + 1).Position));
  }
}

void AIPath::Register() {
  std::erase_if(_aiPaths, [](const Ref<AIPath>& path) { return !path; });
  if (_aiPaths.empty()) _firstPath = this;
  _aiPaths.emplace_back(this);
}

const AIPath::RoutePoint& AIPath::PointAt(int index) const {
  const int count = int(_points.size());
  return _points[LoopedPath ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

AIPath::RoutePoint AIPath::GetRoutePosition(float dist) const {
  if (Length() == 0) return _points.empty() ? RoutePoint{} : _points.front();
  dist = LoopedPath ? Repeat(dist, Length()) : Clamp(dist, 0, Length());
  const int next = int(std::upper_bound(_distances.begin() + 1, _distances.end() - 1, dist) - _distances.begin());
  const float share = InverseLerp(_distances[next - 1], _distances[next], dist);
  const RoutePoint &from = PointAt(next - 1), &to = PointAt(next);
  return {
      .Position = CatmullRom(PointAt(next - 2).Position, from.Position, to.Position, PointAt(next + 1).Position, share),
      .OvertakeZoneLeft = Lerp(from.OvertakeZoneLeft, to.OvertakeZoneLeft, share),
      .OvertakeZoneRight = Lerp(from.OvertakeZoneRight, to.OvertakeZoneRight, share),
      .SpeedLimit = Lerp(from.SpeedLimit, to.SpeedLimit, share)};
}

AIPath::RoutePoint AIPath::GetRoutePoint(float dist) const {
  RoutePoint point = GetRoutePosition(dist);
  point.Direction = Normalized(GetRoutePosition(dist + DirectionProbe).Position - point.Position);
  return point;
}

Vec3 AIPath::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i) {
  const Vec3 cubic = 3.0f * (p1 - p2) + p3 - p0, square = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
  return p1 + ((cubic * i + square) * i + p2 - p0) * (i / 2);
}

}  // namespace wd::Vantor
