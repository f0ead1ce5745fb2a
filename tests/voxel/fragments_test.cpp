/*
 * Checks how prepared fragments are chosen, loaded and coloured. The first test gives
 * FragmentBuilder loose pieces at known distances and compares the indices it returns. The second
 * loads a wall from its model file and looks for fragments under it, and the third passes fragment
 * text straight to ProcessFragments and reads the colours back from the grid.
 */
#include "engine/io/assets.h"
#include "voxel/voxel_objects.h"

namespace wd::Krumbel {
namespace {

using enum DestructionType;
using testing::ElementsAre;

TEST_F(VoxelObjects, TheNearestFragmentsComeInRisingDistancePaddedWithNone) {
  struct Case {
    std::vector<float> distances;  // along x from the point; below 0 for a destroyed fragment
    int getCount;
    std::vector<int> nearest;
  };
  for (const Case& c : {Case{{5, 1, 3, 2}, 3, {1, 3, 2}},
                        {{5, 1}, 3, {1, 0, -1}},
                        {{2, 1, -2, 1}, 4, {1, 3, 0, -1}},
                        {{4, 4, 4}, 2, {0, 1}},
                        {{1}, 0, {}}}) {
    std::vector<Ref<VoxelFragment>> fragments;
    for (float distance : c.distances) {
      Object& piece = Object::Create("Piece");
      piece.SetPosition({1 + std::abs(distance), 2, 3});
      fragments.emplace_back(piece.Add<VoxelFragment>());
      if (distance < 0) piece.Destroy();
    }
    // A destroyed piece keeps its place in the list, so the indices of the others do not shift:
    // {2, 1, -2, 1} gives 1 and 3 (a tie, lower index first), then 0, then -1 for the fourth slot.
    RunFrames(1);
    FragmentBuilder builder(fragments, c.getCount, {1, 2, 3});
    EXPECT_EQ(builder.GetFragments(), c.nearest) << c.distances.size() << " " << c.getCount;
  }
}

TEST_F(VoxelObjects, AModelTakesItsFragmentsFromTheFileBesideItWhenItIsDestructible) {
  const std::string text = Assets::Read("models/wall_0.txt");
  for (bool destructible : {false, true}) {
    VoxelObject& wall = FromFile("Wall", "models/wall.vox");
    wall.destructible = destructible;
    RunFrames(2);
    // In the text a semicolon closes a fragment, so their number is the number of fragments
    // expected.
    EXPECT_EQ(wall.Fragments().size(), destructible ? std::ranges::count(text, ';') : 0);
    EXPECT_EQ(wall.Owner().FindChild("FragmentParent") != nullptr, destructible);
  }
  EXPECT_THAT(Logged.Warnings, testing::IsEmpty());
}

TEST_F(VoxelObjects, InDebugEachFragmentShowsInAColourOfItsOwnAndEmptyCellsStayEmpty) {
  VoxelObject& bar = Unbuilt("Bar");
  bar.debug = true;
  bar.BuildModel(ModelOf({6, 1, 1}, [](IVec3 cell) { return cell.x == 5 ? 0u : 0xff8000u; }), 0);
  bar.ProcessFragments("0,1,2;3,4,5");
  const std::vector<Voxel>& blocks = bar.Data().Blocks();
  // The second fragment lists cell 5, which the model leaves empty; colouring a fragment must not
  // activate such a cell.
  EXPECT_EQ(bar.Data().ActiveCount(), 5);
  EXPECT_FALSE(blocks[5].active);
  for (int cell : {1, 2}) EXPECT_EQ(blocks[cell].color, blocks[0].color);
  for (int cell : {4, 5}) EXPECT_EQ(blocks[cell].color, blocks[3].color);
  EXPECT_NE(blocks[0].color, blocks[3].color);
  EXPECT_NE(blocks[0].color, 0xff8000);
  RunFrames(2);
}

}  // namespace
}  // namespace wd::Krumbel
