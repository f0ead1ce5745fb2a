#pragma once

#include <vector>

#include "engine/geometry/mesh.h"

namespace wd {

/// A height field with painted ground layers. It spreads from its object's position toward +x and +z.
struct TerrainData {
  Vec3 Size{100, 20, 100};     // m; y is the height of a sample of 1
  int Resolution = 0;          // samples along each side
  std::vector<float> Heights;  // in [0, 1], row by row along z

  IVec2 AlphamapSize;                         // cells along x and z
  std::vector<std::vector<float>> Alphamaps;  // for each layer its weight in each cell, row by row along z

  float& HeightAt(int x, int z) { return Heights[z * Resolution + x]; }
  float HeightAt(int x, int z) const { return Heights[z * Resolution + x]; }
  float Weight(int layer, int x, int z) const { return Alphamaps[layer][z * AlphamapSize.x + x]; }

  /// The surface, coloured by mixing one colour for each layer.
  MeshPtr ToMesh(const std::vector<Color>& layerColors = {}) const;
};

}  // namespace wd
