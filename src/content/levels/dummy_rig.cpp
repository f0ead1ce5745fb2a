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
  Routine Watch() {
    constexpr float LongestFlight = 5, LongestTumble = 0.5f;  // s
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

  void OnFrame() override {
    constexpr float NearestShown = 9, DistancePerSize = 28;  // m
    const Camera* camera = Camera::Main();
    const float distance = camera ? glm::distance(camera->Owner().Position(), Puppet->Owner().Position()) : 0;
    const float size = std::max(distance / DistancePerSize, 0.8f);
    const float bob = std::abs(std::sin(float(Time::Now()) * 4)) * 0.4f;
    Owner().SetLocalPosition({0, DummyHeight + 0.9f + bob * size, 0});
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

void AddEnding(Level& level, Object& pelvis) {
  auto& ending = level.Root.AddChild("Ending").Add<KinoroDummy>();
  ending.Panel = ending.Owner().AddChild("View");
  ending.Panel->SetActive(false);
  auto& camera = ending.Panel->Add<VirtualCamera>();
  camera.Follow = camera.LookAt = pelvis;
  camera.FollowOffset = Vec3{-5, 3, 1};
  camera.FollowRate = 9;
  camera.AimRate = 30;
  camera.LowestHeight = 3;
  camera.BlendTime = 0.6f;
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
  Object& net = AddZone(level.Root, "Net", 20);
  net.Tag = Tags::Ground;
  net.Layer = Layers::Zone;
  net.SetActive(false);
  sensor.Add<SureLanding>().Net = net;

  AddDummyIntro(level, walker.WorldPose(), DummyHeight);
  AddEnding(level, pelvis);
}

}  // namespace wd::Levels
