/*
 * Checks how roads and masks press their heights into a terrain, and how those changes are
 * smoothed, undone and redone. ModifyTerrain samples each road in a grid of points and turns them
 * into lower and upper limits for the terrain samples nearby; a road then sets the ground to its
 * own height less the elevation. The terrain keeps its new heights between calls, so a test that
 * shapes it repeatedly starts from what the last call left. The fixture shares the height data
 * with the collider, so HeightAt sees each change at once.
 */
#include "track/terrain/terrain_modifier.h"
#include "track/track_test.h"

namespace wd {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

/// A level terrain, 10 m high, with a sample every metre, and a road 4 m wide along x = 10.
class TerrainShapingTest : public TrackTest {
 protected:
  // Smoothing is off so that the ground changes abruptly at the road's edge and whole columns can
  // be compared exactly.
  TerrainShapingTest() {
    Modifier.Owner().Add<TerrainCollider>().Data = Data;
    Modifier.racetrackWidth = 4;
    Modifier.elevation = 1;
    Modifier.smoothingPasses = 0;
  }

  // The road is 4 wide around x = 10 and so covers columns 8 to 12; 7 is the first one left alone.
  void ShapeToRoadAt(float height) {
    Road.Owner().SetPosition({10, height, 0});
    Modifier.ModifyTerrain();
  }
  // Heights are stored as fractions of the terrain's 20 m. The result is in metres, rounded to the
  // millimetre so that it can be compared with EXPECT_EQ.
  float HeightAt(int x, int z = 5) const { return std::round(Data->HeightAt(x, z) * 20'000) / 1000; }

  std::shared_ptr<TerrainData> Data =
      std::make_shared<TerrainData>(TerrainData{{32, 20, 32}, 33, std::vector(33 * 33, 0.5f)});
  RacetrackTerrainModifier& Modifier = Object::Create("Terrain").Add<RacetrackTerrainModifier>();
  Racetrack& Road = MakeTrack({{40}});
};

TEST_F(TerrainShapingTest, EachCurveSaysWhetherTheGroundMayRiseOrSink) {
  struct Case {
    bool Raise, Lower;
    float Road, Ground;
  };
  // With an elevation of 1, a road at 5 wants the ground at 4. A road at 25 wants 24 and one at -5
  // wants -6; both stop at the terrain's range of 0 to 20. The cases build on each other: the
  // fourth raises the ground from the 4 left by the third.
  for (const Case& test : {Case{false, false, 5, 10},
                           {false, true, 15, 10},
                           {false, true, 5, 4},
                           {true, true, 15, 14},
                           {true, false, 25, 20},
                           {false, true, -5, 0}}) {
    CurveOf(Road, 0).RaiseTerrain = test.Raise;
    CurveOf(Road, 0).LowerTerrain = test.Lower;
    ShapeToRoadAt(test.Road);
    EXPECT_EQ(HeightAt(8), test.Ground);
    EXPECT_EQ(HeightAt(7), 10);
  }
}

TEST_F(TerrainShapingTest, AStretchedRoadSinksTheGroundByTheElevationAlone) {
  Road.Owner().SetLocalScale({1, 3, 1});
  ShapeToRoadAt(5);
  // 5 - 1 = 4. If the elevation were stretched with the road, the ground would lie at 5 - 3 = 2.
  EXPECT_EQ(HeightAt(10), 4);
}

TEST_F(TerrainShapingTest, WithARootObjectOnlyTheRoadsBelowItTakePart) {
  Object& folder = Object::Create("Roads");
  Road.Owner().SetParent(&folder);
  MakeTrack({{40}}).Owner().SetPosition({20, 5, 0});
  Modifier.rootObject = folder;
  ShapeToRoadAt(5);
  EXPECT_EQ(HeightAt(10), 4);
  EXPECT_EQ(HeightAt(20), 10);
}

TEST_F(TerrainShapingTest, ACopiedModifierStartsFromItsOwnUndoCounter) {
  Modifier.undoCounter = 3;
  auto& copy = Instantiate(Modifier.Owner()).Require<RacetrackTerrainModifier>();
  // The copy remembers the counter it was made with. Had it begun at 0, the difference of 3 would
  // be taken for three redo steps that it has no changes for.
  EXPECT_EQ(copy.prevUndoCounter, 3);
  copy.FollowUndoCounter();
  EXPECT_THAT(Logged.Infos, testing::IsEmpty()) << "nothing was rolled";
}

TEST_F(TerrainShapingTest, TheStripUnderARoadStopsShortOfItsRightEdgeAndItsEnd) {
  // Samples 0.25 apart: across, from 8.05 up to 12.3 short of the edge at 12.55; along, up to the start of the last
  // segment at 20.3, short of its end at 20.55.
  CurveOf(Road, 0).Length = 20;
  Road.InvalidatePath();
  Modifier.racetrackWidth = 4.5f;
  Modifier.granularity = 0.25f;
  Road.Owner().SetPosition({10.3f, 5, 0.3f});
  Modifier.ModifyTerrain();
  EXPECT_EQ(HeightAt(7), 10);
  EXPECT_EQ(HeightAt(8), 4);
  // Points go to the nearest column: 12.3 to 12, while a point on the edge at 12.55 would reach
  // 13. Likewise 20.3 gives row 20, and 20.55 would give 21.
  EXPECT_EQ(HeightAt(12), 4);
  EXPECT_EQ(HeightAt(13), 10);
  EXPECT_EQ(HeightAt(10, 20), 4);
  EXPECT_EQ(HeightAt(10, 21), 10);
}

TEST_F(TerrainShapingTest, EachSmoothingPassReachesOneCellFurther) {
  Modifier.smoothingPasses = 2;
  ShapeToRoadAt(5);
  // The road's own limits hold through the smoothing, so the ground under it stays at 4 while the
  // bank beside it is eased over two columns.
  EXPECT_EQ(HeightAt(12), 4);
  EXPECT_LT(HeightAt(13), HeightAt(14));
  EXPECT_LT(HeightAt(14), 10);
  EXPECT_EQ(HeightAt(15), 10);
}

TEST_F(TerrainShapingTest, AWidenedRoadShapesTheGroundFurtherOutOnItsOwnSideOnly) {
  struct Case {
    RacetrackWidening Widening;
    int Outermost, Beyond, OtherSide;
  };
  // Widening by 3 moves the left edge from 8 to 5, or the right one from 12 to 15. Column 15 is
  // not checked, as the strip stops short of its right edge.
  for (const Case& test : {Case{{3, 0}, 5, 4, 13}, {{0, 3}, 14, 16, 6}}) {
    Road.StartCurveWidening = CurveOf(Road, 0).Widening = test.Widening;
    Road.InvalidatePath();
    // Back to level ground, as the first case has lowered columns that the second expects
    // untouched.
    Data->Heights.assign(Data->Heights.size(), 0.5f);
    ShapeToRoadAt(5);
    EXPECT_EQ(HeightAt(test.Outermost), 4);
    EXPECT_EQ(HeightAt(test.Beyond), 10);
    EXPECT_EQ(HeightAt(test.OtherSide), 10);
  }
}

TEST_F(TerrainShapingTest, AMaskRaisesTheGroundButNotThroughARoad) {
  Object& mound = Object::Create("Mound");
  mound.SetPosition({12.5f, 16, 0});
  auto& raiseOnly = mound.Add<TerrainConstraints>();
  raiseOnly.RaiseTerrain = true;
  raiseOnly.LowerTerrain = false;
  mound.AddChild("Mask").Add<TerrainMaskRect>();
  // Without a spacing there are no sample points, so neither the road nor the mask changes
  // anything.
  Modifier.granularity = 0;
  ShapeToRoadAt(5);
  EXPECT_EQ(HeightAt(12), 10);

  Modifier.granularity = 0.1f;
  ShapeToRoadAt(5);
  // Column 12 lies under both. The mask asks for at least 16 - 1 = 15 and the road for 4, and the
  // road wins. Column 14 is clear of the road and rises to 15.
  EXPECT_EQ(HeightAt(12), 4);
  EXPECT_EQ(HeightAt(14), 15);
  EXPECT_EQ(HeightAt(14, 11), 10);
}

TEST_F(TerrainShapingTest, AMaskRectangleIncludesItsFarEdges) {
  auto& mask = Object::Create("Mask").Add<TerrainMaskRect>();
  mask.Length = 1;
  mask.Width = 1;
  // Width is centred on the object while length starts at it. The points run across first, then
  // along, and both far edges are included, unlike the strip under a road.
  EXPECT_THAT(mask.GetPoints(0.5f),
              ElementsAre(Vec3(-0.5f, 0, 0), Vec3(0, 0, 0), Vec3(0.5f, 0, 0), Vec3(-0.5f, 0, 0.5f), Vec3(0, 0, 0.5f),
                          Vec3(0.5f, 0, 0.5f), Vec3(-0.5f, 0, 1), Vec3(0, 0, 1), Vec3(0.5f, 0, 1)));
  // A spacing of zero or less yields no points, where stepping by it would never reach the far
  // edge.
  EXPECT_THAT(mask.GetPoints(0), testing::IsEmpty());
  EXPECT_THAT(mask.GetPoints(-1), testing::IsEmpty());
}

TEST(HeightLimits, ASampleBetweenTwoColumnsGoesToTheEvenOne) {
  TerrainRoutines::HeightLimits limits(5);
  // Positions are fractions of the terrain, so with 5 samples a side x is multiplied by 4: 0.375
  // gives 1.5 and 0.625 gives 2.5, both rounded to column 2. Points outside are dropped, not moved
  // to the edge, so -0.2 leaves column 0 at 0.
  for (const float x : {0.375f, 0.625f, 1.2f, -0.2f, 1.0f}) limits.Constrain({x, 0.5f, 0}, true, false);
  EXPECT_THAT(std::vector(limits.Min.begin(), limits.Min.begin() + 6), ElementsAre(0, 0, 0.5f, 0, 0.5f, 0))
      << "the far edge takes part";
  limits.Constrain({0, 0.25f, 1}, true, false);
  // z = 1 is the last row, which begins at index 4 * 5 = 20.
  EXPECT_EQ(limits.Min[20], 0.25f);
}

TEST(HeightLimits, SmoothingWeighsSidesTwiceAsMuchAsCornersAndLeavesOutTheCellAndTheBorder) {
  // Inside, the weights add up to 12; on a side of the grid to 8, in its corner to 5.
  const TerrainRoutines::HeightLimits limits(3);
  const TerrainRoutines::HeightGrid heights(9, 0.5f);
  const auto smoothed = [&](std::size_t spike) {
    TerrainRoutines::HeightGrid adjustments(9, 0);
    adjustments[spike] = 0.12f;
    return TerrainRoutines::SmoothHeightAdjustments(adjustments, heights, limits);
  };
  const float near = 1e-6f;
  // The side neighbours get 0.12 * 2 / 8 = 0.03 and the middle 0.12 * 1 / 12 = 0.01. The spike's
  // own cell becomes 0, since a cell does not count itself.
  EXPECT_THAT(smoothed(0),
              ElementsAre(0, FloatNear(0.03f, near), 0, FloatNear(0.03f, near), FloatNear(0.01f, near), 0, 0, 0, 0));
  // Each corner sees the spike diagonally, 0.12 * 1 / 5 = 0.024, and each side directly, 0.12 * 2
  // / 8 = 0.03.
  EXPECT_THAT(smoothed(4), ElementsAre(FloatNear(0.024f, near), FloatNear(0.03f, near), FloatNear(0.024f, near),
                                       FloatNear(0.03f, near), 0, FloatNear(0.03f, near), FloatNear(0.024f, near),
                                       FloatNear(0.03f, near), FloatNear(0.024f, near)));
}

TEST_F(TerrainShapingTest, TheLastTenChangesCanBeUndoneAndRedone) {
  Modifier.granularity = 1;
  // Eleven changes leave the ground at 9.5, 9 and so on down to 4.5. Ten can be undone, so the
  // first is out of reach.
  for (int i = 1; i <= 11; ++i) ShapeToRoadAt(11 - 0.5f * float(i));
  const auto roll = [&](int steps) {
    Modifier.undoCounter += steps;
    Modifier.FollowUndoCounter();
    return HeightAt(10);
  };
  EXPECT_EQ(roll(-1), 5);
  EXPECT_EQ(roll(1), 4.5f);
  roll(-1);
  ShapeToRoadAt(5.5f);
  EXPECT_THAT(Modifier.RedoStack, testing::IsEmpty()) << "a new change leaves nothing to redo";
  // Nine older changes and the new one make ten again. Undoing them all leads back to the ground
  // after the very first change.
  for (int i = 0; i < 10; ++i) roll(-1);
  EXPECT_THAT(Logged.Infos, testing::IsEmpty());
  // An eleventh step back finds nothing: the ground stays at 9.5 and a message is logged.
  EXPECT_EQ(roll(-1), 9.5f);
  EXPECT_THAT(Logged.Infos, testing::ElementsAre(testing::StartsWith("Cannot undo/redo")));
}

}  // namespace
}  // namespace wd
