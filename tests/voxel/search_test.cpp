/*
 * Checks the grid searches that destruction relies on: nearest voxels, spheres cut into fragments,
 * random neighbours and the grid made round a clump. The two scan functions walk the whole grid
 * and define the right answer, including which cell wins a tie. The random tests take found cells
 * out of the grid as they go, so that each scan sees what the search would have left.
 */
#include "voxel/destruction/sphere_fragments.h"
#include "voxel/grids.h"

namespace wd::Krumbel {
namespace {

// The quick searches must agree with plain scans of the whole grid, ties included.

int ScanForNearest(const VoxelData& grid, Vec3 point, float reach) {
  int nearest = -1;
  // This is a squared distance, so cells about 31.6 or more away are never found, even with a
  // reach of 1000.
  float best = 999;
  for (int i = 0; i < CellCount(grid.Size()); ++i) {
    const float squared = LengthSquared(Vec3{To3D(i, grid.Size())} - point);
    // A strict comparison keeps the lowest index among cells at equal distance.
    if (grid.Blocks()[i].active && squared < best) std::tie(nearest, best) = std::pair{i, squared};
  }
  return std::sqrt(best) > reach ? -1 : nearest;
}

int ScanForSeed(const VoxelData& grid) {
  int seed = -1;
  for (int i = 0; i < CellCount(grid.Size()); ++i) {
    if (!grid.Blocks()[i].active) continue;
    // Any lower coordinate is enough to replace the seed, so this is not the lowest corner and
    // depends on the order of the scan: (2, 0, 0) gives way to a later (0, 1, 1).
    if (seed < 0 || glm::any(glm::lessThan(To3D(i, grid.Size()), To3D(seed, grid.Size())))) seed = i;
  }
  return seed;
}

TEST(VoxelSearch, FindsTheNearestVoxelsInOrder) {
  RandomStream random;
  for (int round = 0; round < 200; ++round) {
    VoxelData grid = RandomGrid(random, 10);
    // Points lie on whole or half coordinates, which makes ties frequent; every fourth round may
    // place them far outside the grid.
    const Vec3 point = glm::round(random.InsideUnitSphere() * (round % 4 == 0 ? 80.0f : 12.0f)) / 2.0f;
    const float reach = std::array{0.0f, 5.0f, 10.0f, 1000.0f}[random.Range(0, 4)];
    const std::vector<int> found = grid.GetNearestVoxels(point, reach, 30);
    std::vector<int> expected;
    for (int next; expected.size() < 30 && (next = ScanForNearest(grid, point, reach)) >= 0; grid.Take(next)) {
      expected.push_back(next);
    }
    ASSERT_EQ(found, expected);
  }
}

TEST(VoxelSearch, CutsSpheresRoundTheSameSeeds) {
  RandomStream random;
  for (int round = 0; round < 40; ++round) {
    VoxelData grid = RandomGrid(random, 9);
    // A copy of the stream draws the same radii again, one for each fragment in order. It must be
    // made before CutSpheres advances the original.
    RandomStream radii = random;
    for (const FragmentCells& fragment : CutSpheres(grid, 1, 3, random)) {
      const Vec3 seed{To3D(ScanForSeed(grid), grid.Size())};
      const float radius = radii.Range(1.0f, 3.0f);
      std::vector<int> expected;
      for (int i = 0; i < CellCount(grid.Size()); ++i) {
        if (!grid.Blocks()[i].active || LengthSquared(Vec3{To3D(i, grid.Size())} - seed) > Square(radius)) continue;
        expected.push_back(i);
        grid.Take(i);
      }
      ASSERT_EQ(fragment.Indices, expected);
    }
    // The fragments together must use up every solid cell.
    EXPECT_FALSE(grid.Exists());
  }
}

TEST(VoxelSearch, ASphereTakesTheCellsOnItsSurface) {
  RandomStream random;
  const std::vector<FragmentCells> fragments = CutSpheres(GridOf(Block({3, 3, 3})), 1, 1, random);
  ASSERT_FALSE(fragments.empty());
  // From cell 0 with radius 1, the neighbours along the three axes are at distance 1 exactly and
  // belong to the sphere; the diagonal ones do not.
  EXPECT_EQ(fragments.front().Indices, (std::vector<int>{0, 1, 3, 9}));
}

TEST(VoxelSearch, ARandomNeighbourIsFoundInEveryDirection) {
  const IVec3 size{3, 3, 3}, centre{1, 1, 1};
  for (const IVec3& step : {IVec3{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}) {
    const VoxelData grid =
        GridOf(ModelOf(size, [&](IVec3 cell) { return cell == centre || cell == centre + step ? 0xffffffu : 0u; }));
    // The choice is random, so it is repeated; with a single neighbour each draw must find it.
    for (int draw = 0; draw < 12; ++draw) {
      EXPECT_EQ(grid.GetRandomNeighboar(ToIndex(centre, size)), ToIndex(centre + step, size))
          << step.x << step.y << step.z;
    }
  }
  const VoxelData alone =
      GridOf(ModelOf(size, [&](IVec3 cell) { return cell == centre || cell == IVec3{0} ? 0xffffffu : 0u; }));
  // The other solid cell touches the centre by a corner only, which does not make it a neighbour.
  EXPECT_EQ(alone.GetRandomNeighboar(ToIndex(centre, size)), -1);
}

TEST(VoxelSearch, AClumpIsGriddedFromItsLowestCornerWithTwoCellsAtLeast) {
  const FileVoxel low{{5, 6, 7}, 0xff0000}, far{{8, 6, 7}, 0x00ff00};
  const VoxelData single = GridAround(std::vector{low});
  EXPECT_EQ(single.Size(), IVec3(2, 2, 2));
  EXPECT_TRUE(single.Blocks()[0].active);
  // The order of the voxels must not matter. From x = 5 to 8 there are 4 cells, while the other
  // two sides, one cell long, are raised to 2.
  const VoxelData pair = GridAround(std::vector{far, low});
  EXPECT_EQ(pair.Size(), IVec3(4, 2, 2));
  EXPECT_THAT(pair.Blocks()[3].Tint(), IsNear(Color{0, 1, 0, 1}, 1e-5f));
  EXPECT_EQ(pair.ActiveCount(), 2);
}

}  // namespace
}  // namespace wd::Krumbel
