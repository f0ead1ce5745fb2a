#pragma once

#include "content/levels/places.h"
#include "content/tracks/road_look.h"
#include "content/world/palettes.h"
#include "engine/core/bounds.h"
#include "save/game_enum.h"

namespace wd::Levels {

/// A level while it is built, its components still inert. The sea lies at y = 0.
struct Level {
  Object& Root;
  DataNode File;
  GameEnum::LevelType Mode;
  const WorldPalette& World;
  RoadPalette Paint;
  Levels::Places& Places;
  Pose Start;
  std::vector<Vec3> Landmarks;  // along the roads, and at the props and the goal: where the car may go

  Bounds Extent() const;
  /// A goal must stand clear of the sea, or a car that has just lost there could still reach it.
  void RequireAboveSea(const DataNode& node, float lowestPoint) const;
};

// The steps of building one.
void AddProps(Level& level);
void AddFinish(Level& level);
void AddDummy(Level& level);
void AddStructure(Level& level);
void AddSea(Level& level);
void ScatterScenery(Level& level);

/// Makes an object with a collider something that wheels grip and that a struck dummy lands on.
void Pave(Object& surface);

}  // namespace wd::Levels
