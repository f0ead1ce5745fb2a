#include "content/layers.h"
#include "content/levels/dummy_figure.h"
#include "content/levels/props/shapes.h"
#include "content/levels/views.h"
#include "content/ui/theme.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/flow/constants.h"
#include "game/flow/end_views.h"
#include "game/modes/dummy.h"

namespace wd::Levels {
namespace {

constexpr float SensorRadius = 1;  // m round the pelvis: down to the lowest bonnet, but clear of the floor
constexpr float NetRadius = 20;    // m; wider than a struck dummy's tumble, however it lies

/// Sees to it that a struck dummy enters the ground, and stops doing so: it may come to rest on the car, or be
/// shoved about for ever.
class SureLanding : public Component {
 public:
  Ref<Object> Net;  // an inactive zone of ground

  void OnZoneEntered(Collider& other) override {
    if (other.Owner().Tag == Tags::Ground && _isStruck) _hasLanded = true;
    if (other.Owner().Tag == Tags::Car && !std::exchange(_isStruck, true)) StartRoutine(Watch());
  }

 private:
  /// s that a dummy thrown the highest takes to come down; later than that it has come to rest on something else.
  static constexpr float LongestFlight = 5;
  /// s that the net stays under it before its own zone goes: long enough for a physics step to see the two meet.
  static constexpr float LongestTumble = 0.5f;

  Routine Watch() {
    co_await WaitSeconds(LongestFlight);
    Net->SetPosition(Owner().Position());
    Net->SetActive(!_hasLanded);
    co_await WaitSeconds(LongestTumble);
    Owner().Require<Collider>().SetEnabled(false);
  }

  bool _isStruck = false;
  bool _hasLanded = false;
};

/// An arrow that bobs above the dummy, as large on the screen from afar as from near by.
class Pointer : public Component {
 public:
  Ref<Ragdoll> Puppet;

  static constexpr float NearestShown = 9;      // m; nearer, the dummy is plain to see and the arrow would hide it
  static constexpr float DistancePerSize = 28;  // m of distance for each time its own size
  static constexpr float SmallestSize = 0.8f;   // near by it shrinks no further
  static constexpr float Clearance = 0.9f;      // m between the head and the arrow's tip
  static constexpr float BobHeight = 0.4f;      // m at its own size
  static constexpr float BobRate = 4;  // radians a second: a hop about every 0.8 s, brisk enough to catch the eye

  void OnFrame() override {
    const Camera* camera = Camera::Main();
    const float distance = camera ? glm::distance(camera->Owner().Position(), Puppet->Owner().Position()) : 0;
    const float size = std::max(distance / DistancePerSize, SmallestSize);
    const float bob = std::abs(std::sin(float(Time::Now()) * BobRate)) * BobHeight;
    Owner().SetLocalPosition({0, DummyHeight + Clearance + bob * size, 0});
    Owner().SetLocalScale(Vec3{size});
    Owner().Require<MeshRenderer>().SetEnabled(distance > NearestShown && !Puppet->IsDead());
  }
};

void AddPointer(Object& walker, Ragdoll& puppet) {
  constexpr Vec2 Arrow[]{{0, 0}, {0.55f, 0.7f}, {0.22f, 0.7f}, {0.22f, 1.3f}, {0, 1.3f}};
  Object& pointer = walker.AddChild("Pointer");
  const MaterialPtr red = MakeMaterial({.Name = "Pointer", .Tint = Theme::Red, .IsLit = false});
  pointer.Add<MeshRenderer>(MeshBuilder().Lathe(Arrow, 10).Build("Pointer"), red).CastsShadow = false;
  pointer.Add<Pointer>().Puppet = puppet;
}

Object& AddZone(Object& parent, std::string name, float radius) {
  Object& object = parent.AddChild(std::move(name));
  auto& zone = object.Add<SphereCollider>();
  zone.Radius = radius;
  zone.IsTrigger = true;
  return object;
}

/// The dummy never stops, so a player who arrives late can still win.
void ReadWalk(Level& level, const DataNode& node, WaypointMover& mover) {
  for (const DataNode& place : node["path"].Items()) {
    if (!place.IsList()) AllowKeys(place, {PlaceKeys});
    const Vec3 point = level.Places.Locate(place).Position;
    level.RequireAboveSea(place, point.y);
    mover.Waypoints.push_back(point);
    level.Landmarks.push_back(point);
  }
  if (mover.Waypoints.size() < 2) node["path"].Fail("expected at least two places");
  if (const auto speed = node.Find("speed")) mover.Speed = speed->Within(0.1f, 15);
  if (node.Get("loop", false)) mover.AtEnd = WaypointMover::Ending::Loop;
  mover.Owner().SetLocalPose({mover.Waypoints[0], LookRotation(Flattened(mover.Waypoints[1] - mover.Waypoints[0]))});
}

/// The view of the struck dummy's flight: close, a little above, and quick, since the dummy flies faster than a car.
void AddEnding(Level& level, Object& pelvis) {
  constexpr Vec3 Offset{-5, 3, 1};   // m, world axes: off to one side and up, so the car is not in the way
  constexpr float FollowRate = 9;    // 1/s; it keeps up with a dummy thrown at 30 m/s to within about 3 m
  constexpr float AimRate = 30;      // 1/s; the dummy stays in the middle of the picture as it tumbles
  constexpr float LowestHeight = 3;  // m above the sea; it watches a dummy sink from above the waves
  constexpr float BlendTime = 0.6f;  // s; the hit is over quickly, and a slower blend would miss the flight

  auto& ending = level.Root.AddChild("Ending").Add<KinoroDummy>();
  ending.Panel = ending.Owner().AddChild("View");
  ending.Panel->SetActive(false);
  auto& camera = ending.Panel->Add<VirtualCamera>();
  camera.Follow = camera.LookAt = pelvis;
  camera.FollowOffset = Offset;
  camera.FollowRate = FollowRate;
  camera.AimRate = AimRate;
  camera.LowestHeight = LowestHeight;
  camera.BlendTime = BlendTime;
}

}  // namespace

void AddDummy(Level& level) {
  const DataNode node = level.File["dummy"];
  node.AllowOnly({"path", "speed", "loop"});
  Object& walker = level.Root.AddChild("Dummy");
  walker.Layer = Layers::Dummy;
  auto& mover = walker.Add<WaypointMover>();
  ReadWalk(level, node, mover);
  auto& puppet = walker.Add<Ragdoll>();
  auto& walk = walker.Add<WalkAnimation>();
  walk.Mover = mover;
  Object& pelvis = AddDummyFigure(walker, puppet, walk);
  AddPointer(walker, puppet);

  Object& sensor = AddZone(pelvis, "Sensor", SensorRadius);
  auto& dummy = sensor.Add<Dummy>();
  dummy.Puppet = puppet;
  dummy.SplineMove = mover;
  dummy.Anim = walk;
  Object& net = AddZone(level.Root, "Net", NetRadius);
  net.Tag = Tags::Ground;
  net.Layer = Layers::Zone;
  net.SetActive(false);
  sensor.Add<SureLanding>().Net = net;

  AddDummyIntro(level, walker.WorldPose(), DummyHeight, mover.Waypoints);
  AddEnding(level, pelvis);
}

}  // namespace wd::Levels
