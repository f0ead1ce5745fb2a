#pragma once

#include <cstdint>

#include "engine/geometry/terrain_data.h"
#include "vehicle/ground/ground_detection.h"

namespace wd::Vantor {

/// One type of ground for the whole object.
class ObjectGroundEntity : public IGroundEntity {
 public:
  Vantor::GroundType GroundType = Vantor::GroundType::Default;

  GroundConfigPtr GetGroundConfig(Vec3) const override { return GroundDetection::GetGroundConfig(GroundType); }
};

struct TerrainGroundConfig {
  std::string Caption;
  std::uint8_t TextureIndex = 0;
  Vantor::GroundType GroundType = Vantor::GroundType::Default;
};

/// Beside a TerrainCollider: the ground at a point is that of the layer painted most strongly there.
class TerrainGroundEntity : public IGroundEntity {
 public:
  GroundType DefaultType = GroundType::Asphalt;  // for layers that are not listed, and off the grid
  std::vector<TerrainGroundConfig> GroundConfigs;

  /// Bakes the grid. Call it once the terrain is painted.
  void CacheDominantTextures();
  GroundConfigPtr GetGroundConfig(Vec3 position) const override;

  void OnCreated() override;

 private:
  GroundType TypeAt(Vec3 position) const;

  std::vector<std::uint8_t> _dominateTextures;  // column by column along x
  IVec2 _cells;
  Vec2 _step{1};  // m a cell, along x and z
  std::map<int, GroundType> _groundConfigsDictionary;
  Vec3 _terrainPos;
};

}  // namespace wd::Vantor
