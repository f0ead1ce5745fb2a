#include "voxel/destruction/sphere_fragments.h"

namespace wd::Krumbel {
namespace {

struct SimpleSphere {
  Vec3 centerPoint;
  float radius;
};

/// Finds the seed of the next sphere in a grid that only ever loses voxels. Going by index, an active cell replaces
/// the candidate when it is lower in any coordinate. Within a layer that ends at the layer's leftmost cell, so it is
/// enough to know that cell and the layer's lowest row, and the search for either never has to look back.
class SeedFinder {
 public:
  explicit SeedFinder(const VoxelData& grid) : _grid(grid), _layers(grid.Size().z) {}

  /// Nothing when no voxel is left.
  std::optional<IVec3> GetNext() {
    const IVec3 size = _grid.Size();
    std::optional<IVec3> candidate;
    for (int z = 0; z < size.z; ++z) {
      auto& [byRows, byColumns] = _layers[z];
      const auto lowest = [&] { return IVec3{byRows % size.x, byRows / size.x, z}; };
      const auto leftmost = [&] { return IVec3{byColumns / size.y, byColumns % size.y, z}; };
      while (byRows < size.x * size.y && !IsActive(lowest())) ++byRows;
      if (byRows == size.x * size.y) continue;
      while (!IsActive(leftmost())) ++byColumns;
      if (!candidate || leftmost().x < candidate->x || lowest().y < candidate->y) candidate = leftmost();
    }
    return candidate;
  }

 private:
  /// How many of a layer's cells are known to be empty, in two orders.
  struct Layer {
    int ByRows = 0, ByColumns = 0;
  };

  bool IsActive(IVec3 cell) const { return _grid.Blocks()[ToIndex(cell, _grid.Size())].active; }

  const VoxelData& _grid;
  std::vector<Layer> _layers;
};

std::vector<int> TakeWithin(const SimpleSphere& sphere, VoxelData& grid) {
  std::vector<int> taken;
  ForCellsAround(sphere.centerPoint, sphere.radius, grid.Size(), [&](IVec3 cell, int index) {
    if (!grid.Blocks()[index].active || LengthSquared(Vec3{cell} - sphere.centerPoint) > Square(sphere.radius)) return;
    grid.Set(index, {});
    taken.push_back(index);
  });
  return taken;
}

}  // namespace

std::vector<FragmentCells> CutSpheres(VoxelData grid, float minRadius, float maxRadius, RandomStream& random) {
  std::vector<FragmentCells> fragments;
  for (SeedFinder seeds(grid); const auto seed = seeds.GetNext();) {
    const float radius = std::max(0.0f, std::abs(random.Range(minRadius, maxRadius)));  // 0 for no number
    fragments.push_back({int(fragments.size()), TakeWithin({Vec3{*seed}, radius}, grid)});
  }
  return fragments;
}

}  // namespace wd::Krumbel
