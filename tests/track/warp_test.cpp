#include "engine/physics/collider.h"
#include "track/build/mesh_warp.h"
#include "track/track_test.h"

namespace wd {
namespace {

using testing::ElementsAre;

class WarpTest : public TrackTest {
 protected:
  static const Mesh& LastMesh(const Racetrack& track) {
    return *track.Owner().GetAllInChildren<RacetrackSurface>().back()->Owner().Require<MeshRenderer>().SharedMesh;
  }

  RacetrackSpaced& AddPost(RacetrackMeshTemplate& road, float before, float after, int index = 0) {
    auto& group = road.Owner().AddChild("Group").Add<RacetrackSpacingGroup>();
    group.Index = index;
    group.SpacingBefore = before;
    group.SpacingAfter = after;
    return group.Owner().AddChild("Post").Add<RacetrackSpaced>();
  }

  /// Builds the track, and tells where its spaced items stand along z.
  std::vector<float> Posts(Racetrack& track) {
    Trackloom::Rebuild(track);
    RunFrames(1);
    std::vector<float> posts;
    for (const auto* post : track.Owner().GetAllInChildren<RacetrackSpacedCopy>()) {
      posts.push_back(std::round(post->Owner().Position().z * 100) / 100);
    }
    return posts;
  }

  RacetrackMeshTemplate& Road = MakeTemplate();
};

TEST(WidenRanges, StretchTheBandAndCarryWhatLiesOutsideIt) {
  const RacetrackWidenRanges::Ranges bands{.Left = {-2, -1, 0.5f}};
  for (const auto& [x, widened] : {std::pair{-3.0f, -4.0f}, {-1.5f, -2}, {-1, -1}, {0, 0}, {2, 2}}) {
    EXPECT_EQ(bands.Apply(x, {1, 0}), widened);
  }
  EXPECT_EQ(bands.Apply(-3, {-2, 0}), -2.5f);
  EXPECT_EQ(bands.Apply(1, {0, 2}), 3);
  EXPECT_EQ(bands.Apply(1, {0, -2}), 1);
}

TEST(InternalFaces, OnlyThoseWhollyBeyondACutOffGo) {
  const std::vector<Vec3> vertices{{0, 0, 0.0005f}, {0, 0, 0.002f}, {0, 0, 4}};
  RacetrackMeshInternalFaceRemover remover{vertices, {}, true, false, 0.001f, 3.999f};
  EXPECT_THAT(remover.Apply({0, 0, 0, 0, 0, 1, 2, 2, 2}), ElementsAre(0, 0, 1, 2, 2, 2));
  remover.removeEndFaces = true;
  EXPECT_THAT(remover.Apply({2, 2, 2, 1, 2, 2}), ElementsAre(1, 2, 2));
}

TEST_F(WarpTest, MeshesAreWidenedBankedAndUncappedButCollidersOnlyMove) {
  Road.Owner().SetLocalScale({2, 1, 1});
  Road.Owner().Add<RacetrackWidenRanges>().Right = {0.5f, 1.5f, 0};
  const MeshPtr base = SlabOf(Road).Require<MeshRenderer>().SharedMesh;
  SlabOf(Road).Add<MeshCollider>().SharedMesh = base;
  Racetrack& track = MakeTrack({{8, {0, 0, 90}, &Road}});
  track.RemoveInternalFaces = true;
  track.StartCurveAngles.z = 90;
  track.StartCurveWidening = CurveOf(track, 0).Widening = {0, -1};
  Trackloom::Rebuild(track);

  const Mesh& mesh = LastMesh(track);
  EXPECT_THAT(mesh.LocalBounds().Min, IsNear(Vec3(0, -4, 0), 1e-4f));
  EXPECT_THAT(mesh.LocalBounds().Max, IsNear(Vec3(1, 3, 4), 1e-4f));
  EXPECT_THAT(mesh.Normals[std::ranges::find(base->Normals, Axis::Up) - base->Normals.begin()],
              IsNear(-Axis::Right, 1e-4f));
  EXPECT_EQ(mesh.TriangleCount(), 10u);

  const Mesh& solid = *track.Owner().GetAllInChildren<MeshCollider>().back()->SharedMesh;
  EXPECT_EQ(solid.Vertices, mesh.Vertices);
  EXPECT_EQ(solid.Normals, base->Normals);
  EXPECT_EQ(solid.TriangleCount(), 12u);
}

TEST_F(WarpTest, GeneratedUvsRunAlongTheTrackOnTheChosenFacesOnly) {
  auto& generator = SlabOf(Road).Add<RacetrackUVGenerator>();
  EXPECT_TRUE(generator.Selects(Euler(29, 0, 0) * Axis::Up));
  EXPECT_FALSE(generator.Selects(Euler(31, 0, 0) * Axis::Up));
  generator.Materials = {PlainMaterial()};
  generator.Rotation = 90;
  generator.Scale = {2, 1};
  generator.Offset = {0, 10};
  Racetrack& track = MakeTrack({{8, {0, 45, 0}, &Road}});
  Trackloom::Rebuild(track);

  const Mesh& base = *SlabOf(Road).Require<MeshRenderer>().SharedMesh;
  for (std::size_t i = 0; i < base.Vertices.size(); ++i) {
    const Vec2 generated{(4 + base.Vertices[i].z) / 2, 10 - base.Vertices[i].x};
    EXPECT_THAT(LastMesh(track).Uvs[0][i], IsNear(base.Normals[i] == Axis::Up ? generated : base.Uvs[0][i], 1e-4f));
  }
}

TEST_F(WarpTest, ItemsKeepTheirRhythmAcrossCopiesAndTemplatesButRestartAfterAJump) {
  auto& other = MakeTemplate();
  AddPost(Road, 10.1f, 9.9f, 2);
  AddPost(other, 10.1f, 9.9f, 2);
  Racetrack& track = MakeTrack({{24, {}, &Road}, {28, {}, &other}, {5}, {32}});
  CurveOf(track, 2).IsJump = true;
  EXPECT_THAT(Posts(track), ElementsAre(10.1f, 30.1f, 50.1f, 67.1f, 87.1f));
  EXPECT_NE(track.Owner().FindChild("Post Spacing group 2"), nullptr);
}

TEST_F(WarpTest, ItemsStopAtTheEndOfALoopAndSkipSteepRoad) {
  RacetrackSpaced& post = AddPost(Road, 0, 5);
  Racetrack& track = MakeTrack({{13, {}, &Road}});
  EXPECT_THAT(Posts(track), ElementsAre(0, 5, 10, 15));
  track.MeshOverrun = RacetrackMeshOverrunOption::Loop;
  EXPECT_THAT(Posts(track), ElementsAre(0, 5, 10));

  post.MaxZAngle = 30;
  EXPECT_THAT(Posts(MakeTrack({{8, {0, 0, 80}, &Road}, {8, {0, 0, 0}}})), ElementsAre(0, 15));
}

TEST_F(WarpTest, ItemsStandOnlyWherePitchAndBankAreWithinTheirLimits) {
  RacetrackSpaced& post = AddPost(Road, 0, 5);
  struct Case {
    float Pitch, Bank, MaxXAngle, MaxZAngle;
    std::size_t Items;
  };
  for (const Case& test : {Case{45, 0, 30, 90, 0},
                           {-45, 0, 30, 90, 0},
                           {30, 0, 30, 90, 4},
                           {350, 0, 15, 90, 4},
                           {0, -40, 90, 30, 0},
                           {0, 40, 30, 90, 4},
                           {40, 0, 90, 30, 4}}) {
    post.MaxXAngle = test.MaxXAngle;
    post.MaxZAngle = test.MaxZAngle;
    Racetrack& track = MakeTrack({{13, {test.Pitch, 0, test.Bank}, &Road}});
    track.StartCurveAngles = {test.Pitch, 0, test.Bank};
    EXPECT_EQ(Posts(track).size(), test.Items) << test.Pitch << " " << test.Bank;
  }
}

TEST_F(WarpTest, AnUprightItemFollowsTheWidenedEdgeOfABankedRoad) {
  RacetrackSpaced& post = AddPost(Road, 1, 9);
  post.IsVertical = post.ApplyWidening = true;
  post.Owner().SetLocalPosition({2, 0, 1});
  post.Owner().SetLocalScale({1, 3, 1});
  Racetrack& track = MakeTrack({{4, {0, 0, 30}, &Road}});
  track.StartCurveAngles.z = 30;
  track.StartCurveWidening = CurveOf(track, 0).Widening = {0, 2};
  Trackloom::Rebuild(track);
  const Object& placed = track.Owner().GetInChildren<RacetrackSpacedCopy>()->Owner();
  EXPECT_THAT(placed.TransformPoint(Axis::Up), IsNear(Vec3(3.464f, 2 + 3, 2), 1e-3f));
}

TEST_F(WarpTest, FaultyGroupsAreReportedAndTheRestIsBuilt) {
  AddPost(Road, 0, 0.1f);
  AddPost(Road, 0, 5, 16);
  Road.Owner().AddChild("Stray").Add<RacetrackSpaced>();
  AddPost(Road, 1, 5, 3);
  EXPECT_THAT(Posts(MakeTrack({{4, {}, &Road}})), ElementsAre(1));
  EXPECT_THAT(TakeErrors(), ElementsAre("Spacing too small in spacing group, in template: Road",
                                        "Invalid spacing group 16 found in template: Road",
                                        "Cannot find spacing group for spaced template component: Stray"));
}

}  // namespace
}  // namespace wd
