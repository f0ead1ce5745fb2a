/*
 * Builds the autopilot's line as points with a speed limit each, and answers lookups by distance
 * along it. ReadStops gathers the stops, the constructor samples the legs between them,
 * SlowForBends lowers speeds where the tyres would slip, and BrakeInTime spreads those limits
 * backwards. That order matters, since braking can only prepare for limits already set.
 */
#include "playtest/autopilot/route.h"

#include "content/layers.h"
#include "engine/io/assets.h"
#include "engine/physics/physics.h"

namespace wd {
namespace {

namespace fs = std::filesystem;

constexpr float TopSpeed = 60, Crawl = 9;  // m/s
constexpr float Grip = 0.95f;              // the share of its load that it asks of a tyre, sideways

struct Stop {
  Vec3 Position;
  TrackSpot Spot;
  float Lane = 0;  // m to the right of the road's middle
  float Speed = TopSpeed;
};

Stop StopOn(const Racetrack& track, float distance, float speed) {
  return {track.PoseAt(distance).Position, {&track, distance}, 0, speed};
}

Stop StopAt(const DataNode& place, const Levels::Places& places, float speed) {
  Stop stop{.Position = places.Locate(place).Position, .Speed = speed};
  if (place.IsList()) return stop;
  Levels::AllowKeys(place, {Levels::PlaceKeys, "speed"});
  place.Read("speed", stop.Speed);
  // Only a stop with a Spot lets a leg follow the road; others are joined by straight lines.
  if (places.IsOnRoad(place) && !place.Has("ahead")) {
    stop.Spot = places.Roads.SpotOf(place);
    stop.Lane = place.Get("x", 0.0f);
  }
  return stop;
}

std::vector<Stop> ReadStops(const DataNode& level, const std::optional<DataNode>& way, const Levels::Places& places) {
  const auto& tracks = places.Roads.Tracks;
  std::vector stops{level.Has("start") ? StopAt(level["start"], places, TopSpeed) : StopOn(*tracks.at(0), 0, TopSpeed)};
  const auto driveToEnd = [&](const Racetrack& track) {
    // Copied as a value, because push_back may move the stops.
    const float speed = stops.back().Speed;
    // A stop already on this track is driven on from where it is, not from the track's start.
    if (stops.back().Spot.Track != &track) stops.push_back(StopOn(track, 0, speed));
    stops.push_back(StopOn(track, track.RoadLength(), speed));
  };
  if (!way) {
    for (const auto& track : tracks) driveToEnd(*track);
    return stops;
  }
  way->AllowOnly({"route"});
  for (const DataNode& item : (*way)["route"].Items()) {
    if (!item.IsText()) {
      // The previous stop's speed is handed on, so a place given as a list, which has none of its
      // own, keeps it.
      stops.push_back(StopAt(item, places, stops.back().Speed));
    } else if (const Racetrack* track = places.Roads.FindTrack(item.As<std::string>())) {
      driveToEnd(*track);
    } else {
      item.Fail("no track has this name");
    }
  }
  return stops;
}

bool FollowsRoad(const Stop& from, const Stop& to) { return from.Spot.Track && from.Spot.Track == to.Spot.Track; }

Route::Point Between(const Stop& from, const Stop& to, float share) {
  Pose pose{Lerp(from.Position, to.Position, share)};
  if (FollowsRoad(from, to)) {
    const float lane = Lerp(from.Lane, to.Lane, SmoothStep(share));
    pose = from.Spot.Track->PoseAt(Lerp(from.Spot.Distance, to.Spot.Distance, share), {lane, 0});
  }
  const Vec3 up = pose.Rotation * Axis::Up;
  // The ray runs from 1.5 m above the line to 1.5 m below it; a miss marks a gap in the ground.
  const auto ground = Physics::Raycast(pose.Position + up * 1.5f, -up, 3, {LayerMask::Of({Layers::Default})});
  // A stop's speed holds for the leg that leaves it, not the one that reaches it.
  return {pose.Position, up, from.Speed, ground.has_value()};
}

}  // namespace

std::optional<DataNode> Route::WayOf(std::string_view levelFile) {
  const fs::path name = fs::path(Folder) / fs::path(levelFile).filename();
  // Looks beside the running program, so the working directory does not matter.
  const auto text = ReadFile(fs::read_symlink("/proc/self/exe").parent_path() / name);
  if (!text) return std::nullopt;
  return DataNode::Parse(*text, name.string());
}

Route::Route(const DataNode& level, const std::optional<DataNode>& way, const Levels::Places& places,
             std::optional<Vec3> goal) {
  std::vector<Stop> stops = ReadStops(level, way, places);
  if (goal) stops.push_back({*goal});
  float next = 0;  // m into the leg
  for (std::size_t leg = 0; leg + 1 < stops.size(); ++leg) {
    const Stop &from = stops[leg], &to = stops[leg + 1];
    const float length = FollowsRoad(from, to) ? std::abs(to.Spot.Distance - from.Spot.Distance)
                                               : glm::distance(from.Position, to.Position);
    // `next` carries the remainder across stops to keep the spacing even: a 5 m leg gets points at
    // 0, 2 and 4, and the next leg starts 1 m in. A leg of zero length adds none, so nothing is
    // divided by zero.
    for (; next < length; next += Spacing) _points.push_back(Between(from, to, next / length));
    next -= length;
  }
  // Guarantees at least one point, which Length and At rely on. Not being over ground, it also
  // keeps SlowForBends away from windows that include it.
  _points.push_back({stops.back().Position, Axis::Up, stops.back().Speed, false});
  SlowForBends();
  BrakeInTime();
}

/// Crests count too: a car that is light on its wheels cannot turn.
void Route::SlowForBends() {
  constexpr std::size_t Reach = 4;
  // Each bend is judged over 8 m either way. Adding Reach to i, rather than subtracting it from
  // the unsigned size, keeps short routes from wrapping round.
  for (std::size_t i = Reach; i + Reach < _points.size(); ++i) {
    const auto span = std::span(_points).subspan(i - Reach, 2 * Reach + 1);
    if (!std::ranges::all_of(span, &Point::IsOverGround)) continue;
    Point& point = _points[i];
    const Vec3 in = point.Position - span.front().Position, out = span.back().Position - point.Position;
    // The change of direction per metre, pointing to the inside of the bend; over a crest it
    // points down and so lightens the load below.
    const Vec3 bend = (Normalized(out) - Normalized(in)) / ((glm::length(in) + glm::length(out)) / 2);
    const Vec3 right = Normalized(glm::cross(point.Up, in + out));
    const auto holds = [&](float speed) {
      // On a flat bend of 50 m radius with gravity at 9.81, the sideways share reaches the limit
      // near 21.6 m/s, so the loop stops at 21.5.
      const Vec3 load = bend * Square(speed) - Physics::Gravity;
      return std::abs(glm::dot(load, right)) <= Grip * glm::dot(load, point.Up);
    };
    while (point.Speed > Crawl && !holds(point.Speed)) point.Speed -= 0.5f;
  }
}

void Route::BrakeInTime() {
  // Runs from the end to the start, so that each point sees its successor's final speed.
  for (std::size_t i = _points.size() - 1; i-- > 0;) {
    Point& point = _points[i];
    const Point& next = _points[i + 1];
    const float downhill = Physics::Gravity.y * (next.Position.y - point.Position.y);
    // On level ground 14 is shed per step: before a point at 9 m/s, sqrt(81 + 28) = 10.4 is
    // allowed. Over a gap nothing can be shed, so the car must already be slow enough when it
    // takes off.
    const float shed = point.IsOverGround ? std::max(Braking * Spacing - downhill, 0.0f) : 0;
    point.Speed = std::min(point.Speed, std::sqrt(Square(next.Speed) + 2 * shed));
  }
}

const Route::Point& Route::At(float distance) const {
  return _points[std::size_t(Clamp(distance, 0, Length()) / Spacing)];
}

Vec3 Route::PositionAt(float distance) const {
  // At 5 m this is halfway between points 2 and 3; past the end both lookups give the last point.
  return Lerp(At(distance).Position, At(distance + Spacing).Position,
              Repeat(std::max(distance, 0.0f), Spacing) / Spacing);
}

float Route::Project(Vec3 position, float lastDistance) const {
  constexpr float Behind = 6, Ahead = 20, Stride = 0.5f;  // m
  float best = lastDistance, nearest = Infinity;
  // The narrow window keeps the car from jumping to another part of the route that passes close
  // by.
  for (float distance = lastDistance - Behind; distance < lastDistance + Ahead; distance += Stride) {
    // Height along the road's up is ignored, so a car in the air still projects onto the road
    // beneath it.
    const float gap = LengthSquared(ProjectOnPlane(PositionAt(distance) - position, At(lastDistance).Up));
    if (gap < nearest) std::tie(best, nearest) = std::pair(distance, gap);
  }
  return Clamp(best, 0, Length());
}

}  // namespace wd
