/*
 * Builds the props that a level file lists, and scatters background scenery with some of the same
 * builder functions. A listed node becomes a row of one or more copies: its kind is looked up in a
 * table, each copy's pose is located and settled, and the kind's function fills a new object
 * there. Builders read their sizes and colours through Prop, which applies defaults and checks.
 * Scattering relies on the landmarks that earlier steps recorded, so it must come after them.
 */
#include "content/levels/props/props.h"

#include "engine/core/random.h"

namespace wd::Levels {
namespace {

/// What a prop's place gives it.
enum class Footing {
  Surface,  // it leans with the road
  Upright,
  Sea,  // it stands in the water below its place
  Air,
};

struct PropKind {
  std::string_view Name;
  void (*Add)(const Prop&);
  Levels::Footing Footing;
  std::string_view Keys;
};

// The last column lists the keys a kind accepts besides the common ones. A builder that starts
// reading a new key needs it here too, or AddRow refuses the file.
constexpr PropKind Kinds[]{
    {"platform", AddPlatform, Footing::Upright, "size radius rails"},
    {"ramp", AddRamp, Footing::Surface, "size"},
    {"block", AddBlock, Footing::Surface, "size"},
    {"post", AddPost, Footing::Upright, "radius height"},
    {"arch", AddArch, Footing::Surface, "width text"},
    {"shuttle", AddShuttle, Footing::Surface, "size travel speed"},
    {"slider", AddSlidingFloor, Footing::Surface, "size travel speed"},
    {"vanishing", AddVanishingFloor, Footing::Surface, "size period hidden"},
    {"turbine", AddTurbine, Footing::Upright, "radius blades speed"},
    {"sweeper", AddSweeper, Footing::Upright, "radius blades speed"},
    {"cone", AddCone, Footing::Surface, ""},
    {"crate", AddCrate, Footing::Surface, "stack"},
    {"barrel", AddBarrel, Footing::Surface, ""},
    {"voxel", AddVoxel, Footing::Surface, "model width"},
    {"island", AddIsland, Footing::Sea, "radius height"},
    {"lighthouse", AddLighthouse, Footing::Sea, "height"},
    {"boat", AddBoat, Footing::Sea, "speed"},
    {"windmill", AddWindmill, Footing::Sea, "height"},
    {"balloon", AddBalloon, Footing::Air, "drift"},
    {"blimp", AddBlimp, Footing::Air, "speed"},
};

const PropKind& KindOf(const DataNode& name) {
  std::string names;
  for (const PropKind& kind : Kinds) {
    if (kind.Name == name.As<std::string>()) return kind;
    // The names passed over are gathered for the error message, which is complete once no row has
    // matched.
    names.append(names.empty() ? "" : ", ").append(kind.Name);
  }
  name.Fail("expected one of: " + names);
}

Pose Settled(Pose pose, Footing footing) {
  if (footing == Footing::Sea) pose.Position.y = 0;
  // Other footings keep just the heading, so a post on a banked road still stands straight.
  return footing == Footing::Surface ? pose : Levelled(pose);
}

void NameProp(Level& level, const DataNode& node, const Pose& pose) {
  const auto name = node.As<std::string>();
  const TrackSet& roads = level.Places.Roads;
  // Props share their names with tracks and curves, since "on" looks among props first and would
  // hide a road of the same name. The emplace comes last, so a clash with a road stores nothing.
  if (roads.FindTrack(name) || roads.FindCurve(name) || !level.Places.Props.emplace(name, pose).second) {
    node.Fail("this name is taken");
  }
}

void AddRow(Level& level, Object& parent, const DataNode& node) {
  const PropKind& kind = KindOf(node["kind"]);
  AllowKeys(node, {PlaceKeys, "kind name color count every step", kind.Keys});
  const int count = node.Has("count") ? int(node["count"].Within(1, 100)) : 1;
  for (int index = 0; index < count; ++index) {
    // "every" is measured from the row's place: 10 with a count of 3 gives 0, 10 and 20 m, along
    // the road if it is on one.
    Pose pose = Settled(level.Places.Locate(node, node.Get("every", 0.0f) * float(index)), kind.Footing);
    // "step" follows the settled pose's own axes. It comes after settling, so it can lift a sea
    // prop off the water.
    pose.Position = pose.TransformPoint(node.Get("step", Vec3{}) * float(index));
    // The first copy alone carries the name. It is stored as the row is built, so a prop that
    // stands on another must come later in the file.
    if (index == 0 && node.Has("name")) NameProp(level, node["name"], pose);
    // Sea and air props are left out, so scattered scenery keeps no distance from them.
    if (kind.Footing == Footing::Surface || kind.Footing == Footing::Upright) level.Landmarks.push_back(pose.Position);
    kind.Add({parent.AddChild(std::string(kind.Name), pose.Position, pose.Rotation), node, level, index});
  }
}

template <class Vector>
Vector ReadSize(const DataNode& node, Vector fallback) {
  const Vector size = node.Get("size", fallback);
  // One component at or below 0 is enough to fail.
  if (glm::any(glm::lessThanEqual(size, Vector{}))) node["size"].Fail("expected numbers above 0");
  return size;
}

}  // namespace

float Prop::Length(std::string_view key, float fallback) const {
  return Node.Has(key) ? Node[key].Positive() : fallback;
}
Vec3 Prop::Size(Vec3 fallback) const { return ReadSize(Node, fallback); }
Vec2 Prop::Area(Vec2 fallback) const { return ReadSize(Node, fallback); }

Color Prop::Paint(Color fallback) const {
  if (!Node.Has("color") || !Node["color"].IsList()) return Node.Get("color", fallback);
  const std::vector<DataNode> colors = Node["color"].Items();
  // Copies take the listed colours in turn: with three colours, copy 3 gets the first again.
  return colors.empty() ? fallback : colors[std::size_t(Index) % colors.size()].As<Color>();
}

void AddProps(Level& level) {
  Object& props = level.Root.AddChild("Props");
  for (const DataNode& node : level.File.Items("props")) AddRow(level, props, node);
}

void ScatterScenery(Level& level) {
  struct Sprinkle {
    void (*Add)(const Prop&);
    int Count;
    float Nearest, Farthest;  // m from the course
    bool Flies = false;
  };
  constexpr Sprinkle Sprinkles[]{{AddIsland, 6, 120, 300},       {AddLighthouse, 1, 110, 200},
                                 {AddWindmill, 3, 130, 320},     {AddBoat, 8, 35, 180},
                                 {AddBalloon, 6, 55, 170, true}, {AddBlimp, 1, 130, 220, true}};
  constexpr int Tries = 20;

  // Seeded by the course, so that each level has scenery of its own, and the same on every visit.
  RandomStream random(std::uint64_t(glm::length(level.Extent().Size()) * 10));
  // An empty node makes the builders fall back on their default sizes and colours.
  const DataNode defaults = DataNode::Parse("{}", "scenery");
  Object& scenery = level.Root.AddChild("Scenery");
  // The kinds draw from one random stream in turn, so changing a count or adding a draw moves the
  // scenery that follows.
  for (const Sprinkle& sprinkle : Sprinkles) {
    // The limit on tries ends the search on a crowded course: 6 islands get 120 tries, after which
    // fewer are placed.
    for (int placed = 0, tries = 0; placed < sprinkle.Count && tries < sprinkle.Count * Tries; ++tries) {
      const Quat bearing = Euler(0, random.Range(0.0f, 360.0f), 0);
      Vec3 spot =
          random.Pick(level.Landmarks) + bearing * Axis::Right * random.Range(sprinkle.Nearest, sprinkle.Farthest);
      // The spot was measured from one landmark but may lie close to another, so it is checked
      // against them all. Height is ignored, which keeps balloons from hanging right over the
      // road.
      const auto isNear = [&](Vec3 landmark) { return glm::length(Flattened(landmark - spot)) < sprinkle.Nearest; };
      if (std::ranges::any_of(level.Landmarks, isNear)) continue;
      // Flyers start from the height of the landmark picked and rise up to 35 m above it; the rest
      // stand at sea level.
      spot.y = sprinkle.Flies ? spot.y + random.Range(0.0f, 35.0f) : 0;
      sprinkle.Add({scenery.AddChild("Scenery", spot, bearing), defaults, level, placed++});
    }
  }
}

}  // namespace wd::Levels
