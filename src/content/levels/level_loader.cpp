/*
 * Turns a level's data file into objects in the scene, and stores one template per configured
 * level, which loads its file and builds when it is run. Build passes one Level record through the
 * steps, and their order matters: roads come first, then props, then the start, because places are
 * looked up among the roads and named props found so far. What differs between modes sits in one
 * table row that supplies the file name, the goal key, the goal builder and the colours.
 */
#include "content/levels/level_loader.h"

#include <fmt/format.h>

#include "content/layers.h"
#include "content/levels/level.h"
#include "content/tracks/track_loader.h"
#include "engine/physics/physics.h"
#include "engine/scene/resources.h"
#include "game/flow/constants.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_game.h"
#include "save/level_models.h"
#include "vehicle/ground/ground_entities.h"

namespace wd::Levels {
namespace {

using GameEnum::LevelType;

constexpr float StartDistance = 12;    // m into the first road, which leaves the camera some behind the car
constexpr float StartLift = 0.1f;      // m
constexpr float LandmarkSpacing = 20;  // m
constexpr float LowestGoal = 4;        // m above the sea

struct ModeKit {
  std::string_view Name;
  std::string_view GoalKey;
  void (*AddGoal)(Level&);
  const WorldPalette& World;
  const RoadPalette& Paint;
};

const ModeKit& KitOf(LevelType mode) {
  static const std::array<ModeKit, 3> kits{{
      {"crash", "finish", AddFinish, Palettes::Crash, RoadPalettes::Crash},
      {"dummy", "dummy", AddDummy, Palettes::Dummy, RoadPalettes::Dummy},
      {"demolition", "structure", AddStructure, Palettes::Demolition, RoadPalettes::Demolition},
  }};
  // The enum's number is the row index, so the rows must keep the order of the enumerators; a
  // number past the last row throws.
  return kits.at(std::size_t(mode));
}

RoadPalette ReadPaint(const DataNode& file, RoadPalette paint) {
  if (const auto colors = file.Find("colors")) {
    colors->AllowOnly({"accent", "trim", "deck", "pipe"});
    colors->Read("accent", paint.Accent);
    colors->Read("trim", paint.Trim);
    colors->Read("deck", paint.Deck);
    colors->Read("pipe", paint.Pipe);
  }
  return paint;
}

void AddRoads(Level& level) {
  if (!level.File.Has("tracks")) return;
  level.Places.Roads = LoadTracks(level.File["tracks"], level.Root.AddChild("Roads"), {level.Paint, Pave});
  for (const auto& track : level.Places.Roads.Tracks) {
    // Samples begin at the road's start and stop short of its end: a 50 m road gives points at 0,
    // 20 and 40 m.
    for (float distance = 0; distance < track->RoadLength(); distance += LandmarkSpacing) {
      level.Landmarks.push_back(track->PoseAt(distance).Position);
    }
  }
}

Pose ReadStart(const Level& level) {
  const auto& tracks = level.Places.Roads.Tracks;
  // With neither a start nor a track, the read below still asks for "start".
  if (!level.File.Has("start") && !tracks.empty()) return tracks.front()->PoseAt(StartDistance);
  const DataNode start = level.File["start"];
  // A list is a bare position, so it has no keys to check.
  if (!start.IsList()) AllowKeys(start, {PlaceKeys});
  return level.Places.Locate(start);
}

}  // namespace

Bounds Level::Extent() const {
  // Seeding with the start gives a valid box even without landmarks, but Start must be set before
  // this is called.
  Bounds extent{Start.Position, Start.Position};
  for (const Vec3& point : Landmarks) extent.Encapsulate(point);
  return extent;
}

void Level::RequireAboveSea(const DataNode& node, float lowestPoint) const {
  if (lowestPoint < LowestGoal) node.Fail(fmt::format("must be at least {} m above the sea", LowestGoal));
}

void Pave(Object& surface) {
  surface.Tag = Tags::Ground;
  surface.Add<Vantor::ObjectGroundEntity>().GroundType = Vantor::GroundType::Asphalt;
}

std::string FileOf(LevelType mode, int number) { return fmt::format("levels/{}_{:02}.json", KitOf(mode).Name, number); }

void Build(Object& root, LevelType mode, const DataNode& file) {
  const ModeKit& kit = KitOf(mode);
  // The goal key belongs to the mode, so a crash level that holds "structure" is refused.
  AllowKeys(file, {"about colors tracks props start views", kit.GoalKey});
  Level level{root, file, mode, kit.World, ReadPaint(file, kit.Paint), root.Add<Places>()};
  auto& game = root.Add<LevelGame>();
  AddRoads(level);
  AddProps(level);
  level.Start = ReadStart(level);
  kit.AddGoal(level);
  AddSea(level);
  // This picks spots around the landmarks and keeps clear of them, so it has to follow the steps
  // that add any.
  ScatterScenery(level);
  game.RaceTrackList = level.Places.Roads.Tracks;
  game.CarPosition = root.AddChild("Start", level.Start.TransformPoint({0, StartLift, 0}), level.Start.Rotation);
}

void Register() {
  // The flag is true for Zone alone, so wrecks pass through other layers, their own included.
  for (int layer = 0; layer < LayerCount; ++layer)
    Physics::SetLayersCollide(Layers::Wreck, layer, layer == Layers::Zone);
  for (const LevelType mode : {LevelType::Crash, LevelType::Dummy, LevelType::Demolition}) {
    for (const LevelConfig& config : LevelModels::DataList(mode)) {
      const std::string name = GameManager::LevelName(mode, config.Level), file = FileOf(mode, config.Level);
      // Captured by value, since the loop's locals are gone by the time the template runs.
      Resources::Store(name, Template{name, [=](Object& root) { Build(root, mode, DataNode::Load(file)); }});
    }
  }
}

}  // namespace wd::Levels
