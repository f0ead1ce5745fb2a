#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "vehicle/ai/ai_config.h"

namespace wd::Vantor {

/// A smooth route through waypoints, whose places are read once, on creation. Distances along it are those of its
/// chords.
class AIPath : public Component {
 public:
  struct WaypointData {
    Ref<Object> Point;
    float OvertakeZoneLeft = 0;  // m of room
    float OvertakeZoneRight = 0;
    float SpeedLimit = 0;  // m/s

    Vec3 position() const { return Point ? Point->Position() : Vec3{}; }
    Vec3 localPosition() const { return Point ? Point->LocalPosition() : Vec3{}; }
  };
  struct RoutePoint {
    Vec3 Position;
    Vec3 Direction;  // zero where the route leads nowhere
    float OvertakeZoneLeft = 0;
    float OvertakeZoneRight = 0;
    float SpeedLimit = 0;
  };

  bool LoopedPath = true;
  float MaxSpeedLimit = 150;       // m/s
  AIConfigAssetPtr AIConfigAsset;  // for drivers that have none
  std::vector<WaypointData> Waypoints;

  /// Every path created so far; destroyed ones leave it when the next one registers.
  static inline std::vector<Ref<AIPath>> AIPaths;
  /// For drivers that name no path: the one that registered while there was no other.
  static inline Ref<AIPath> FirstPath;

  /// The route as it stood on creation. A route needs two waypoints; with fewer these stay empty.
  int PointsCount = 0;
  std::vector<Vec3> Points;      // the waypoints' places, and on a loop the first once more
  std::vector<float> Distances;  // m along the chords to each of the Points

  /// The four points and the blend of the latest evaluation, for a look at how the route is followed.
  mutable int P0n = 0, P1n = 0, P2n = 0, P3n = 0;
  mutable float I = 0;
  mutable Vec3 P0, P1, P2, P3;

  static Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i);

  /// m; on a loop the closing chord counts.
  float Length() const { return Distances.empty() ? 0 : Distances.back(); }
  Object* GetLastPoint() const { return Waypoints.empty() ? nullptr : Waypoints.back().Point.Get(); }
  RoutePoint GetRoutePoint(float dist) const;
  /// The same without the direction.
  RoutePoint GetRoutePosition(float dist) const;

  void OnCreated() override;

 private:
  void Register();
  void CacheRoute();
  float NormalisedDistance(float dist) const;
  /// What a route that leads nowhere answers: its first waypoint.
  RoutePoint FirstWaypoint() const;
  RoutePoint Blend(int from, int to, Vec3 position) const;
};

}  // namespace wd::Vantor
