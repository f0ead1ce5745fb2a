#pragma once

#include "content/tracks/road_look.h"
#include "engine/geometry/mesh.h"

// What stands beside and under a road. Each has its foot at the origin, and is made for the road's right side.
namespace wd {

/// Pillars hang this far below the road: into the sea from any height at which a level is built.
inline constexpr float PillarLength = 200;
inline constexpr float PillarRadius = 0.95f;

MeshPtr MakePillarMesh(const RoadPalette& palette);
MeshPtr MakeLampMesh(const RoadPalette& palette);
MeshPtr MakeFlagMesh(const RoadPalette& palette, Color cloth);
/// A sign that faces the oncoming car and points right (1) or left (-1).
MeshPtr MakeChevronMesh(const RoadPalette& palette, float direction);

}  // namespace wd
