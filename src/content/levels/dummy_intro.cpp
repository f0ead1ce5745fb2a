#include "content/levels/flight.h"
#include "content/ui/theme.h"
#include "engine/render/text/world_label.h"
#include "game/flow/intros.h"
#include "game/hud/hud_labels.h"

namespace wd::Levels {
namespace {

/// Shares of the intro at which the flight passes each stage. It comes to rest on the dummy with time to spare, for the
/// player to take in what to hit.
constexpr float RiseAt = 0.19f, ViewsFrom = 0.33f, ViewsTo = 0.5f, DropAt = 0.61f, WalkAt = 0.73f, DummyAt = 0.85f;
constexpr float FacingDistance = 2.4f;  // dummy heights: all of it, with its taunt above
constexpr float ApproachDistance = 9;   // dummy heights, from where the flight comes down to it
constexpr float ApproachHeight = 9;     // m above the dummy's feet

/// Over the driver's shoulder, down the road.
Shot FromTheStart(const Pose& start) {
  const Pose level = Levelled(start);
  return {level.TransformPoint({2.5f, 3.5f, -9}), level.TransformPoint({0, 1.5f, 30})};
}

/// High above the car, looking down the course to where the road gives out.
Shot AboveTheStart(const Pose& start, const Pose& roadEnd) {
  return {Levelled(start).TransformPoint({-5, 20, 4}), Lerp(start.Position, roadEnd.Position, 0.6f)};
}

/// Behind the road's end, as a driver comes to it: the way down, and the walk beyond. High enough to clear what
/// stands between.
Shot OverTheDrop(const Pose& roadEnd, Vec3 walkMiddle) {
  return {Levelled(roadEnd).TransformPoint({7, 16, -20}), Lerp(roadEnd.Position, walkMiddle, 0.7f)};
}

/// Face to face with the dummy, from the way that it faces (where its walk leads, and so clear of what it walks
/// round), a little off its line. `distance` is in dummy heights.
Shot FaceToFace(const Pose& dummy, float height, float distance, float rise) {
  const Vec3 subject = dummy.Position + Axis::Up * height * 0.85f;  // between the head and the taunt
  const Vec3 ahead = Normalized(Flattened(dummy.Rotation * Axis::Forward)), aside = glm::cross(Axis::Up, ahead);
  return {subject + (ahead + aside * 0.35f) * distance * height + Axis::Up * rise, subject};
}

Vec3 MiddleOf(std::span<const Vec3> points) {
  Vec3 sum{};
  for (const Vec3& point : points) sum += point;
  return sum / float(points.size());
}

std::vector<FlightKey> FlightOf(const Level& level, const Pose& dummy, float height, std::span<const Vec3> walk) {
  const auto& roads = level.Places.Roads.Tracks;
  const Pose roadEnd = roads.empty() ? level.Start : roads.back()->PoseAt(roads.back()->RoadLength());
  constexpr float Length = KinoroIntroDummy::Duration;
  std::vector<FlightKey> keys{{0, FromTheStart(level.Start)}, {RiseAt * Length, AboveTheStart(level.Start, roadEnd)}};
  const std::vector<Shot> views = ReadShots(level);
  for (std::size_t i = 0; i < views.size(); ++i) {
    const float share = (float(i) + 0.5f) / float(views.size());
    keys.push_back({Lerp(ViewsFrom, ViewsTo, share) * Length, views[i]});
  }
  keys.push_back({DropAt * Length, OverTheDrop(roadEnd, MiddleOf(walk))});
  keys.push_back({WalkAt * Length, FaceToFace(dummy, height, ApproachDistance, ApproachHeight)});
  keys.push_back({DummyAt * Length, FaceToFace(dummy, height, FacingDistance, 0.05f * height)});
  return keys;
}

}  // namespace

void AddDummyIntro(Level& level, const Pose& dummy, float height, std::span<const Vec3> walk) {
  auto& intro = level.Root.AddChild("Intro").Add<KinoroIntroDummy>();
  intro.Panel = intro.Owner().AddChild("Views");
  Object& flight = intro.Panel->AddChild("Flight");
  flight.Add<Flight>(FlightOf(level, dummy, height, walk));
  flight.Add<VirtualCamera>().BlendTime = 0;

  Object& taunt = intro.Owner().AddChild("Taunt", dummy.Position + Axis::Up * height * 1.2f);
  auto& label = taunt.Add<WorldLabel>();
  label.Text = "HIT ME!";
  label.Style = Theme::Outlined(0.6f);
  label.Tint = Theme::Gold;
  taunt.Add<UI_HudIntroDummy>().Cam = flight;
  intro.HideList = {taunt};
}

}  // namespace wd::Levels
