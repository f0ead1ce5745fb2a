/*
 * Answers which type of ground lies under a point of a terrain. CacheDominantTextures reduces the
 * painted layers to one layer index a cell, and TypeAt turns a position into a cell, the cell into
 * a layer and the layer into a type.
 */
#include "vehicle/ground/ground_entities.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"

namespace wd::Vantor {
namespace {

std::uint8_t DominantLayer(const TerrainData& terrain, int x, int z) {
  int dominant = 0;
  for (int layer = 1; layer < int(terrain.Alphamaps.size()); ++layer) {
    // Strictly greater, so a tie goes to the lower layer: weights of 0.4, 0.4 and 0.2 give layer
    // 0.
    if (terrain.Weight(layer, x, z) > terrain.Weight(dominant, x, z)) dominant = layer;
  }
  return std::uint8_t(dominant);
}

}  // namespace

void TerrainGroundEntity::OnCreated() {
  for (const TerrainGroundConfig& config : GroundConfigs) {
    if (_groundConfigsDictionary.emplace(config.TextureIndex, config.GroundType).second) continue;
    Log::Error("[TerrainGroundDetection.GroundConfigs] The value [{}] is already in the dictionary",
               int(config.TextureIndex));
  }
  // Read once, so lookups assume that the terrain stays where it was created.
  _terrainPos = Owner().Position();
}

void TerrainGroundEntity::CacheDominantTextures() {
  const TerrainData& terrain = *Owner().Require<TerrainCollider>().Data;
  _cells = terrain.AlphamapSize;
  _step = Vec2{terrain.Size.x, terrain.Size.z} / Vec2{_cells};
  _dominateTextures.clear();
  // TypeAt relies on this order, x outside and z inside, for its index.
  for (int x = 0; x < _cells.x; ++x) {
    for (int z = 0; z < _cells.y; ++z) _dominateTextures.push_back(DominantLayer(terrain, x, z));
  }
  Log::Info("Dominant textures cached");
}

GroundConfigPtr TerrainGroundEntity::GetGroundConfig(Vec3 position) const {
  return GroundDetection::GetGroundConfig(TypeAt(position));
}

GroundType TerrainGroundEntity::TypeAt(Vec3 position) const {
  const Vec2 cell = Vec2{position.x - _terrainPos.x, position.z - _terrainPos.z} / _step;
  // Tested before the cast to int, which would round -0.5 to cell 0. On a grid 250 cells deep,
  // cell (2.5, 3.5) reads index 2 * 250 + 3 = 503.
  const bool isOnGrid = cell.x >= 0 && cell.y >= 0 && cell.x < float(_cells.x) && cell.y < float(_cells.y);
  if (!isOnGrid) return DefaultType;
  const auto found = _groundConfigsDictionary.find(_dominateTextures[int(cell.x) * _cells.y + int(cell.y)]);
  return found == _groundConfigsDictionary.end() ? DefaultType : found->second;
}

}  // namespace wd::Vantor
