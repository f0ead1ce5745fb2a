/*
 * Works out new terrain heights in two stages. Tracks and masks are sampled as points, moved into
 * a space where the terrain spans 0 to 1, and gathered into a lowest and a highest height per
 * cell. The existing heights are then brought within those limits, and the changes, not the
 * heights, are smoothed, which keeps the relief. `GetTerrainModifications` only computes; the
 * terrain changes when `SetHeights` stores a grid.
 */
#include "track/terrain/terrain_routines.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"

namespace wd::TerrainRoutines {
namespace {

template <class T>
std::vector<T*> FindBelow(const Object* root) {
  return root ? root->GetAllInChildren<T>() : Scene::FindAll<T>();
}

// Neighbours off the grid drop out of the weights too, so edges are not pulled towards zero: a
// corner divides by 5, an inner cell by 12. A grid of one cell gives 0.
float MeanOfNeighbours(const HeightGrid& grid, int resolution, int row, int column) {
  float sum = 0, weights = 0;
  for (int r = std::max(row - 1, 0); r <= std::min(row + 1, resolution - 1); ++r) {
    for (int c = std::max(column - 1, 0); c <= std::min(column + 1, resolution - 1); ++c) {
      const float weight = smoothingWeights[r - row + 1][c - column + 1];
      sum += grid[r * resolution + c] * weight;
      weights += weight;
    }
  }
  return weights > 0 ? sum / weights : 0;
}

}  // namespace

// Starts with the full range of 0 to 1. `Max` takes its size from `Min`, so `Min` must stay
// declared first.
HeightLimits::HeightLimits(int resolution)
    : Resolution(resolution), Min(resolution * resolution, 0.0f), Max(Min.size(), 1.0f) {}

void HeightLimits::Constrain(Vec3 sample, bool raise, bool lower) {
  const auto last = float(Resolution - 1);
  const float column = std::rint(sample.x * last), row = std::rint(sample.z * last);
  // Checked before the conversion to int, and phrased so that NaN fails as well. Rounding first
  // lets a sample up to half a cell outside count for the edge.
  if (!(column >= 0 && column <= last && row >= 0 && row <= last)) return;
  const int cell = int(row) * Resolution + int(column);
  // Of several samples in a cell, the highest raises and the lowest lowers. Samples of 0.3 and 0.5
  // that do both leave Min 0.5 and Max 0.3, and `Limit` then settles on 0.3.
  if (raise) Min[cell] = std::max(Min[cell], sample.y);
  if (lower) Max[cell] = std::min(Max[cell], sample.y);
}

Mat4 GetHeightmapFromObjectTransform(const Object& object, const TerrainCollider& terrain, float elevation) {
  // Normalised so that the object's scale does not change the elevation, which is a world distance
  // along the object's own up.
  const Vec3 up = Normalized(MultiplyVector(object.LocalToWorld(), Axis::Up));
  return Trs({}, {}, 1.0f / terrain.Data->Size) * terrain.Owner().WorldToLocal() * Trs(up * -elevation) *
         object.LocalToWorld();
}

void ApplyRacetrackConstraints(const Racetrack& track, const TerrainCollider& terrain, float granularity,
                               float racetrackWidth, float elevation, HeightLimits& limits) {
  // A step of zero or less would keep the loops below from ending.
  if (!(granularity > 0)) return;
  const Mat4 heightmapFromTrack = GetHeightmapFromObjectTransform(track.Owner(), terrain, elevation);
  for (const RacetrackSegment& segment : track.Segments()) {
    const bool raise = !segment.Curve || segment.Curve->RaiseTerrain;
    const bool lower = !segment.Curve || segment.Curve->LowerTerrain;
    if (!raise && !lower) continue;
    for (float z = 0; z < track.SegmentLength; z += granularity) {
      const RacetrackWidening widening = segment.GetWidening(z);
      const Mat4 heightmapFromSegment = heightmapFromTrack * segment.GetSegmentToTrack(z);
      // With a width of 16 and 2 extra on the left, x runs from -10 to just short of 8.
      for (float x = -racetrackWidth / 2 - widening.Left; x < racetrackWidth / 2 + widening.Right; x += granularity) {
        limits.Constrain(MultiplyPoint(heightmapFromSegment, {x, 0, z}), raise, lower);
      }
    }
  }
}

void ApplyTerrainConstraints(const TerrainConstraints& constraints, const TerrainCollider& terrain, float granularity,
                             float elevation, HeightLimits& limits) {
  if (!constraints.RaiseTerrain && !constraints.LowerTerrain) return;
  for (const auto* mask : constraints.Owner().GetAllInChildren<ITerrainMask>()) {
    ApplyTerrainMask(*mask, constraints, terrain, granularity, elevation, limits);
  }
}

void ApplyTerrainMask(const ITerrainMask& mask, const TerrainConstraints& constraints, const TerrainCollider& terrain,
                      float granularity, float elevation, HeightLimits& limits) {
  const Mat4 heightmapFromMask = GetHeightmapFromObjectTransform(mask.MaskObject(), terrain, elevation);
  for (const Vec3& point : mask.GetPoints(granularity)) {
    limits.Constrain(MultiplyPoint(heightmapFromMask, point), constraints.RaiseTerrain, constraints.LowerTerrain);
  }
}

HeightGrid SmoothHeightAdjustments(const HeightGrid& adjustments, const HeightGrid& heights,
                                   const HeightLimits& limits) {
  // A separate grid, so that no cell sees values from this same pass.
  HeightGrid smoothed(adjustments.size());
  for (int cell = 0; cell < std::ssize(smoothed); ++cell) {
    const int size = limits.Resolution;
    const float mean = MeanOfNeighbours(adjustments, size, cell / size, cell % size);
    // Cells held at a height are clamped back to it, while free ones take up the mean. If one side
    // neighbour of an inner cell changed by 0.12 and the rest by 0, the free cell changes by 0.12
    // * 2 / 12 = 0.02.
    smoothed[cell] = limits.Limit(cell, heights[cell] + mean) - heights[cell];
  }
  return smoothed;
}

Modifications GetTerrainModifications(const Object* rootObject, const TerrainCollider& terrain, float granularity,
                                      float racetrackWidth, float elevation, int smoothingPasses) {
  if (!terrain.Data) throw std::invalid_argument(fmt::format("Terrain '{}' has no heights", terrain.Owner().Name));
  HeightLimits limits(terrain.Data->Resolution);
  for (const Racetrack* track : FindBelow<Racetrack>(rootObject)) {
    ApplyRacetrackConstraints(*track, terrain, granularity, racetrackWidth, elevation, limits);
  }
  for (const TerrainConstraints* constraints : FindBelow<TerrainConstraints>(rootObject)) {
    ApplyTerrainConstraints(*constraints, terrain, granularity, elevation, limits);
  }

  const HeightGrid& heights = terrain.Data->Heights;
  HeightGrid adjustments(heights.size());
  for (std::size_t i = 0; i < heights.size(); ++i) adjustments[i] = limits.Limit(i, heights[i]) - heights[i];
  for (int pass = 0; pass < smoothingPasses; ++pass)
    adjustments = SmoothHeightAdjustments(adjustments, heights, limits);

  Modifications modifications{heights, heights};
  for (std::size_t i = 0; i < heights.size(); ++i) modifications.After[i] = Clamp01(heights[i] + adjustments[i]);
  return modifications;
}

void ModifyTerrain(const Object* rootObject, TerrainCollider& terrain, float granularity, float width, float depth,
                   int smoothingPasses) {
  SetHeights(terrain, GetTerrainModifications(rootObject, terrain, granularity, width, depth, smoothingPasses).After);
}

void SetHeights(TerrainCollider& terrain, const HeightGrid& heights) {
  // Stored first, since the refresh has to work from the new heights.
  terrain.Data->Heights = heights;
  terrain.Refresh();
}

}  // namespace wd::TerrainRoutines
