/*
 * Turns a height field into a mesh with one vertex for each sample, coloured from the layer
 * weights at the same share of the terrain.
 */
#include "engine/geometry/terrain_data.h"

namespace wd {
namespace {

Color MixedColor(const TerrainData& terrain, const std::vector<Color>& layerColors, Vec2 share) {
  const int layers = int(std::min(layerColors.size(), terrain.Alphamaps.size()));
  // A share of 1 would land one past the end: with 64 cells it gives 64, held to 63.
  const IVec2 cell = glm::min(IVec2{share * Vec2{terrain.AlphamapSize}}, terrain.AlphamapSize - 1);
  Color sum = Colors::Clear;
  for (int layer = 0; layer < layers; ++layer) sum += layerColors[layer] * terrain.Weight(layer, cell.x, cell.y);
  // Dividing by the summed alpha spares the weights from having to add up to 1.
  return sum.a > 0 ? sum / sum.a : Colors::White;
}

}  // namespace

MeshPtr TerrainData::ToMesh(const std::vector<Color>& layerColors) const {
  auto mesh = std::make_shared<Mesh>();
  mesh->Name = "Terrain";
  Mesh::Triangles& indices = mesh->SubMeshes.emplace_back();
  const auto row = std::uint32_t(Resolution);
  for (int z = 0; z < Resolution; ++z) {
    for (int x = 0; x < Resolution; ++x) {
      const Vec2 share = Vec2{x, z} / float(std::max(1, Resolution - 1));
      const auto here = std::uint32_t(mesh->Vertices.size());
      mesh->Vertices.push_back(Vec3{share.x, HeightAt(x, z), share.y} * Size);
      mesh->Colors.push_back(MixedColor(*this, layerColors, share));
      // Each sample past the first row and column closes the square behind it with two triangles,
      // so 3 x 3 samples give 8.
      if (x > 0 && z > 0)
        indices.insert(indices.end(), {here - row - 1, here - 1, here, here - row - 1, here, here - row});
    }
  }
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace wd
