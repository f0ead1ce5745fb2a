#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "vehicle/ai/ai_config.h"

namespace wd::Vantor {

/// A smooth route through waypoints, which are read once, on creation. Distances along it are those of its chords.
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

  /// For drivers that name no path: the one that was created while there was no other.
  static AIPath* FirstPath() { return _firstPath.Get(); }
  static Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i);

  float Length() const { return _distances.empty() ? 0 : _distances.back(); }
  Object* GetLastPoint() const { return Waypoints.empty() ? nullptr : Waypoints.back().Point.Get(); }
  RoutePoint GetRoutePoint(float dist) const;
  /// The same without the direction.
  RoutePoint GetRoutePosition(float dist) const;

  void OnCreated() override;

 private:
  void Register();
  const RoutePoint& PointAt(int index) const;

  static inline std::vector<Ref<AIPath>> _aiPaths;
  static inline Ref<AIPath> _firstPath;

  std::vector<RoutePoint> _points;
  std::vector<float> _distances;  // to each point, and on a loop to the first one again
};

}  // namespace wd::Vantor
