#pragma once

#include <array>

#include "engine/physics/collider.h"
#include "track/model/racetrack.h"
#include "track/terrain/terrain_masks.h"

/// Shapes a terrain to the tracks and masks on it. Height grids are laid out like TerrainData::Heights.
namespace wd::TerrainRoutines {

using HeightGrid = std::vector<float>;

/// How much each neighbour of a cell counts when the changes are smoothed; the cell itself does not.
inline constexpr std::array<std::array<float, 3>, 3> smoothingWeights{{{1, 2, 1}, {2, 0, 2}, {1, 2, 1}}};

/// The lowest and the highest that each cell may end up.
struct HeightLimits {
  int Resolution;
  HeightGrid Min;
  HeightGrid Max;

  explicit HeightLimits(int resolution);
  /// `sample` is (x, height, z), each from 0 to 1 over the terrain.
  void Constrain(Vec3 sample, bool raise, bool lower);
  float Limit(std::size_t cell, float height) const { return std::min(std::max(height, Min[cell]), Max[cell]); }
};

struct Modifications {
  HeightGrid Before;
  HeightGrid After;
};

/// Without a root object, everything in the scene takes part. The ground ends `elevation` below the road.
Modifications GetTerrainModifications(const Object* rootObject, const TerrainCollider& terrain, float granularity,
                                      float racetrackWidth, float elevation, int smoothingPasses);
void ModifyTerrain(const Object* rootObject, TerrainCollider& terrain, float granularity, float width, float depth,
                   int smoothingPasses);
/// Brings the terrain's collider up to date too.
void SetHeights(TerrainCollider& terrain, const HeightGrid& heights);

Mat4 GetHeightmapFromObjectTransform(const Object& object, const TerrainCollider& terrain, float elevation);
void ApplyRacetrackConstraints(const Racetrack& track, const TerrainCollider& terrain, float granularity,
                               float racetrackWidth, float elevation, HeightLimits& limits);
void ApplyTerrainConstraints(const TerrainConstraints& constraints, const TerrainCollider& terrain, float granularity,
                             float elevation, HeightLimits& limits);
void ApplyTerrainMask(const ITerrainMask& mask, const TerrainConstraints& constraints, const TerrainCollider& terrain,
                      float granularity, float elevation, HeightLimits& limits);
/// One pass, which spreads the changes a cell further.
HeightGrid SmoothHeightAdjustments(const HeightGrid& adjustments, const HeightGrid& heights,
                                   const HeightLimits& limits);

}  // namespace wd::TerrainRoutines
