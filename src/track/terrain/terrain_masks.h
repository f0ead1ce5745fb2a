#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace wd {

/// Says what the masks on and below its object do to the ground.
class TerrainConstraints : public Component {
 public:
  bool RaiseTerrain = false;
  bool LowerTerrain = true;
};

class ITerrainMask {
 public:
  virtual ~ITerrainMask() = default;
  /// In the frame of the mask's object, `granularity` apart; none unless that is positive.
  virtual std::vector<Vec3> GetPoints(float granularity) const = 0;
  virtual const Object& MaskObject() const = 0;
};

/// A level rectangle that runs forward from its object.
class TerrainMaskRect : public Component, public ITerrainMask {
 public:
  float Length = 10;
  float Width = 5;

  std::vector<Vec3> GetPoints(float granularity) const override {
    std::vector<Vec3> points;
    for (float z = 0; granularity > 0 && z <= Length; z += granularity) {
      for (float x = -Width / 2; x <= Width / 2; x += granularity) points.emplace_back(x, 0, z);
    }
    return points;
  }
  const Object& MaskObject() const override { return Owner(); }
};

}  // namespace wd
