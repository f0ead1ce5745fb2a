/*
 * Checks how curves and mesh templates become copies: first the plan alone, through Planned, then
 * the built objects, the respawn info, the hash of a copy, the registry that shares warped meshes
 * and the update that reuses old copies. Most cases lay the fixture's Road, whose slab is 4 long,
 * so the expected positions and counts follow from dividing the curves' lengths by 4. Where a
 * build replaces an earlier one, a frame has to run before its objects are counted.
 */
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "track/build/copy_planner.h"
#include "track/build/mesh_manager.h"
#include "track/model/host_services.h"
#include "track/track_test.h"

namespace wd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class BuilderTest : public TrackTest {
 protected:
  // Runs the planner without building anything and returns what detail picks from each copy, in
  // the planner's order. The cache lives for one call, so a template that has changed between two
  // calls is measured anew.
  template <class Detail>
  static auto Planned(const Racetrack& track, Detail detail) {
    RacetrackMeshInfoCache cache;
    std::vector<std::invoke_result_t<Detail, RacetrackTemplateCopyParams>> details;
    for (const auto& copy : Trackloom::GetTemplateCopyParams(track.Curves(), track.Path(), cache, true)) {
      details.push_back(detail(copy));
    }
    return details;
  }
  static float Start(const RacetrackTemplateCopyParams& copy) { return copy.PathSection.StartZ; }

  // Adds eight curves, the same ones for the same seed. None is a jump, so the copies follow one
  // another without a break. A plain curve has no angles, widening or bank pivot, so its copies
  // can repeat one shape.
  Racetrack& MakeRandomTrack(int seed) {
    RandomStream random(seed);
    Racetrack& track = MakeTrack({});
    for (int i = 0; i < 8; ++i) {
      // This has to be read before AddCurve, while the track still ends where the new curve will
      // begin. EndAt then places that curve's end relative to it: its length ahead, and 6 to the
      // side unless it is plain.
      const Pose end = track.PoseAt(Infinity);
      RacetrackCurve& curve = track.AddCurve();
      const bool isPlain = random.Chance(0.6f);
      curve.Type = RacetrackCurveType::Arc;
      curve.Length = random.Range(5.0f, 40.0f);
      curve.Angles = isPlain ? Vec3{} : random.InsideUnitSphere() * Vec3{20, 90, 40};
      // A braced list draws its two values from left to right, so a seed gives the same widening
      // with every compiler.
      curve.Widening = RacetrackWidening{random.Value(), random.Value()} * (isPlain ? 0.0f : 3.0f);
      curve.BankPivotX = isPlain ? 0 : random.Range(-2.0f, 2.0f);
      curve.AlignMeshesToEnd = random.Chance(0.3f);
      if (random.Chance(0.25f)) EndAt(curve, end.TransformPoint({isPlain ? 0 : 6, 0, curve.Length}));
      // The next round's PoseAt must take this curve into account.
      track.InvalidatePath();
    }
    // One template on the first curve is enough, since curves without one go on with the last.
    CurveOf(track, 0).Template = Road;
    // Every third seed also moves and tilts the whole track, which tries the build away from the
    // origin and from upright.
    if (seed % 3 == 0) track.Owner().SetWorldPose({{5, 6, 7}, Euler(10, 50, -15)});
    return track;
  }

  // Each test gets a fixture of its own, so it may change this template's mesh or extent without
  // disturbing the others.
  RacetrackMeshTemplate& Road = MakeTemplate();
};

TEST_F(BuilderTest, CopiesFollowOneAnotherAndAreSqueezedToFitWhenAligned) {
  const Racetrack& track = MakeTrack({{10, {}, &Road}, {10}, {10}});
  // Copies run on over the joints between curves. The one at 8 covers 8 to 12, past the end of
  // curve 0 at 10, and belongs to curve 0 because it starts there.
  EXPECT_THAT(Planned(track, Start), ElementsAre(0, 4, 8, 12, 16, 20, 24, 28));
  EXPECT_THAT(Planned(track, [](auto copy) { return copy.Curve->Index; }), ElementsAre(0, 0, 0, 1, 1, 2, 2, 2));

  // Eight copies of 4 are 32 long, so fitting them into 30 takes a scale of 30 / 32 = 0.9375, and
  // the last one then ends exactly at 30.
  CurveOf(track, 2).AlignMeshesToEnd = true;
  EXPECT_THAT(Planned(track, [](auto copy) { return std::pair(copy.ZScale, copy.PathSection.EndZ); }).back(),
              Pair(0.9375f, 30));
}

TEST_F(BuilderTest, ATemplateTooShortToLayIsLaidLikeOneOfNoLength) {
  const Racetrack& track = MakeTrack({{4, {}, &Road}});
  for (const float length : {0.0f, 1e-9f, 1e-4f}) {
    SlabOf(Road).Require<MeshRenderer>().SharedMesh = MeshBuilder().Box({}, {4, 1, length}).Build("Slab");
    // Each of these lengths is laid as if it were 1, which gives four copies on a curve of 4.
    // Dividing by the real length would ask for tens of thousands of copies, or for infinitely
    // many.
    EXPECT_THAT(Planned(track, Start), ElementsAre(0, 1, 2, 3)) << length;
  }
  const auto tooShort = HasSubstr("'Road' is only");
  EXPECT_THAT(Logged.Warnings, ElementsAre(tooShort, tooShort));
}

TEST_F(BuilderTest, JumpsAndCurvesBeforeTheFirstTemplateStayBareAndShowTheCapsBesideThem) {
  const Racetrack& track = MakeTrack({{5}, {8, {}, &Road}, {8}, {7}, {8}});
  CurveOf(track, 3).IsJump = true;
  // The road lies from 5 to 21 and from 28 to 36, with the jump of 7 in between. That makes room
  // for four copies of 4 and then for two.
  EXPECT_THAT(Planned(track, Start), ElementsAre(5, 9, 13, 17, 28, 32));
  // Draws a copy as two marks: a bracket where the cap stays and a dash where its faces are
  // removed. "[-" thus shows its start only.
  const auto caps = [](auto copy) {
    return std::string(copy.RemoveStartFaces ? "-" : "[") + (copy.RemoveEndFaces ? "-" : "]");
  };
  EXPECT_THAT(Planned(track, caps), ElementsAre("[-", "--", "--", "-]", "[-", "-]"));

  // An explicit option holds for all copies that start on its curve, not just for the outermost.
  // Curve 2 has the copies at 13 and 17, and both now show their ends, although the first is
  // followed by the second.
  CurveOf(track, 1).RemoveStartInternalFaces = RemoveInternalFacesOption::Yes;
  CurveOf(track, 2).RemoveEndInternalFaces = RemoveInternalFacesOption::No;
  EXPECT_THAT(Planned(track, caps), ElementsAre("--", "--", "-]", "-]", "[-", "-]"));
}

TEST_F(BuilderTest, ACurveShowsItsEndBeforeOneWithATemplateOfItsOwnEvenTheSameOne) {
  auto& other = MakeTemplate();
  const Racetrack& track = MakeTrack({{8, {}, &Road}, {8, {}, &other}, {8, {}, &other}, {8}});
  const auto caps = [](auto copy) {
    return std::string(copy.RemoveStartFaces ? "-" : "[") + (copy.RemoveEndFaces ? "-" : "]");
  };
  // A template set on the curve starts a new run, even when it is the one already in use: curve 2
  // repeats curve 1's and still gets caps at 16. Curve 3 sets none, so the run goes on through 24
  // without a cap.
  EXPECT_THAT(Planned(track, caps), ElementsAre("[-", "-]", "[-", "-]", "[-", "--", "--", "-]"));
}

TEST_F(BuilderTest, ABuildNamesAndMarksItsCopiesAndReplacesTheOldOnes) {
  Racetrack& track = MakeTrack({{6, {}, &Road}, {2}, {4}});
  Trackloom::Rebuild(track);
  Trackloom::Rebuild(track);
  // The second build has replaced the first one's objects. A frame lets those go, so that only the
  // new surfaces are found below.
  RunFrames(1);
  std::vector<std::pair<int, int>> ranges;
  for (const auto* surface : track.Owner().GetAllInChildren<RacetrackSurface>()) {
    EXPECT_EQ(surface->Owner().Name, "Slab Continuous");
    EXPECT_EQ(surface->Owner().Parent()->Name, "Curve > Road");
    EXPECT_EQ(surface->Owner().Require<MeshRenderer>().SharedMesh->Name, "Slab clone");
    ranges.emplace_back(surface->StartCurveIndex, surface->EndCurveIndex);
  }
  // The copies cover 0 to 4, 4 to 8 and 8 to 12. Curve 0 ends at 6, so the second copy reaches
  // into curve 1. It ends just where curve 2 begins, and that does not count as touching it.
  EXPECT_THAT(ranges, ElementsAre(Pair(0, 0), Pair(0, 1), Pair(2, 2)));
  // The build also puts the curve's object where the curve starts, here at 6 + 2 = 8.
  EXPECT_EQ(CurveOf(track, 2).Owner().Position(), Vec3(0, 0, 8));
}

TEST_F(BuilderTest, RespawnPointsLieALittleIntoEachCurveButNeverPastItsMiddle) {
  Racetrack& track = MakeTrack({{20}, {2}, {20, {0, 0, 60}}});
  CurveOf(track, 1).IsJump = true;
  CurveOf(track, 2).CanRespawn = false;
  Trackloom::CalculateRuntimeInfo(track);
  const auto& infos = *track.CurveInfos;
  // Being a jump does not by itself rule out respawning: curve 1 still allows it, while curve 2 is
  // ruled out by its own flag.
  EXPECT_EQ(std::vector({infos[0].IsJump, infos[1].IsJump, infos[0].CanRespawn, infos[2].CanRespawn}),
            std::vector({false, true, true, false}));
  // The offset is 2 and the height 0.75. Curve 1 is only 2 long, so its point is held at the
  // middle, 1 past its start at 20.
  EXPECT_EQ(infos[0].RespawnPosition, Vec3(0, 0.75f, 2));
  EXPECT_EQ(infos[1].RespawnPosition, Vec3(0, 0.75f, 21));
  EXPECT_EQ(infos[2].zOffset, 22);
  // Halfway along, the bank has reached 30 of its 60 degrees; sin 30 is 0.5 and cos 30 is 0.866.
  EXPECT_THAT(infos[2].Normal, IsNear(Vec3(-0.5f, 0.866f, 0), 1e-3f));

  auto& group = Object::Create("Group").Add<RacetrackGroup>();
  group.RespawnZOffset = 4;
  group.RespawnHeight = 2;
  track.Owner().SetParent(&group.Owner());
  Trackloom::CalculateRuntimeInfo(track);
  EXPECT_EQ(track.CurveInfos->at(0).RespawnPosition, Vec3(0, 2, 4)) << "the group's settings";
}

TEST_F(BuilderTest, ACurvesNormalIsTheUpOfTheSegmentHalfwayRoundedDown) {
  // Segments 0 to 41: the middle is 20, where the bank has reached 20 / 41 of 60 degrees.
  Racetrack& track = MakeTrack({{10.25f, {0, 0, 60}}});
  Trackloom::CalculateRuntimeInfo(track);
  // This comes to 29.27 degrees. An exact middle would give 30, which moves the normal by about
  // 0.01, far more than the tolerance allows.
  const float bank = 60.0f * 20 / 41 * DegToRad;
  EXPECT_THAT(track.CurveInfos->at(0).Normal, IsNear(Vec3(-std::sin(bank), std::cos(bank), 0), 1e-4f));
}

TEST_F(BuilderTest, RespawnPointsLieAWholeNumberOfSegmentsInAndFaceAlongTheRoad) {
  Racetrack& track = MakeTrack({{20, {0, 90, 0}}, {20}});
  track.RespawnZOffset = 0.3f;
  track.RespawnHeight = 1;
  Trackloom::CalculateRuntimeInfo(track);
  const auto& infos = *track.CurveInfos;
  // Segments are 0.25 long, so the offset of 0.3 is rounded to two of them, 0.5 in. Curve 1 begins
  // at 20, which is segment 80, and its point therefore lies on segment 82.
  const RacetrackSegment respawn = track.GetSegment(2), second = track.GetSegment(82);
  EXPECT_THAT(infos[0].RespawnPosition, IsNear(respawn.Position + Axis::Up, 1e-5f));
  // The curve turns 90 degrees over 20, which makes 2.25 degrees after 0.5.
  EXPECT_THAT(infos[0].RespawnRotation * Axis::Forward, IsNear(Euler(0, 2.25f, 0) * Axis::Forward, 1e-5f));
  EXPECT_THAT(infos[1].RespawnPosition, IsNear(second.Position + Axis::Up, 1e-5f));
  EXPECT_THAT(infos[1].RespawnRotation * Axis::Forward, IsNear(Axis::Right, 1e-4f));
}

TEST_F(BuilderTest, ACopyHashesItsScaleItsFacesThenItsSectionsLengthCountAndSegments) {
  // Whole segments along an arc of an upright track: nothing more is needed to tell the shape.
  const Racetrack& track = MakeTrack({{20, {0, 30, 0}}});
  RacetrackTemplateCopyParams copy;
  copy.PathSection = {&track.Path(), 2, 6};
  copy.ZScale = 0.5f;
  copy.RemoveStartFaces = true;
  SimpleHasher expected;
  // The section from 2 to 6 is 4 long. At 0.25 a segment that makes 16, from number 8 up to but
  // not including 24.
  expected.Float(0.5f).Bool(true).Bool(false).Float(4).Int(16);
  for (int i = 8; i < 24; ++i) track.GetSegment(i).CalcHash(expected);
  SimpleHasher hasher;
  EXPECT_EQ(copy.CalcHash(hasher), expected.Hash());
}

TEST_F(BuilderTest, OnlyUnscaledCopiesOnArcsHaveAShapeWorthSaving) {
  auto& registry = Object::Create("Registry").Add<RacetrackMeshManager>();
  Racetrack& track = MakeTrack({{8}, {}});
  EndAt(CurveOf(track, 1), {0, 2, 16});
  const MeshPtr base = SlabOf(Road).Require<MeshRenderer>().SharedMesh;
  struct Case {
    float StartZ, ZScale;
    bool IsWorthSaving;
  };
  int hash = 0;
  // From 4 the copy ends at 8, still on the arc. From 6 it runs to 10 and so into curve 1, whose
  // end is set by EndAt. A scale that is off by 0.0001 still counts as unscaled, one that is off
  // by 0.0002 does not.
  for (const Case& test : {Case{4, 1, true}, {4, 1.0001f, true}, {4, 0.9998f, false}, {6, 1, false}}) {
    RacetrackTemplateCopyParams copy;
    copy.PathSection = {&track.Path(), test.StartZ, test.StartZ + 4};
    copy.ZScale = test.ZScale;
    // Each round needs a new hash, because a second store of the same key adds nothing and back()
    // would then show the entry of the round before.
    registry.StoreMesh(base, ++hash, Mat4{1}, Clone(*base), copy);
    EXPECT_EQ(registry.SceneMeshes().back().SelectForSave, test.IsWorthSaving) << test.StartZ << " " << test.ZScale;
  }
}

TEST_F(BuilderTest, AFaultyTemplateIsReported) {
  Racetrack& track = MakeTrack({{2, {}, &Road}});
  SlabOf(Road).Require<MeshRenderer>().SharedMesh = nullptr;
  Trackloom::Rebuild(track);
  const auto skipped = HasSubstr("'Slab' in RacetrackMeshTemplate 'Road' has no mesh assigned");
  // Without a mesh the template counts as 1 long, so the curve of 2 gets two copies, and each of
  // them warns about the slab.
  EXPECT_THAT(Logged.Warnings, ElementsAre(HasSubstr("Cannot measure length"), skipped, skipped));

  RuntimeRacetrackHostServices tool;
  const RacetrackHostServices::Scope installed(tool);
  // With measuring turned off, the extent is taken as given, and one that ends at -2 stops the
  // build with an exception instead of a warning.
  Road.AutoMinMaxZ = false;
  Road.MaxZ = -2;
  EXPECT_THAT([&] { Trackloom::Rebuild(track); }, testing::ThrowsMessage<std::invalid_argument>(HasSubstr("'Road'")));
  // A build that throws must still leave the host that was installed before it.
  EXPECT_EQ(RacetrackHostServices::Instance, &tool);
}

TEST_F(BuilderTest, TemplatesAreMeasuredByTheirFirstContinuousMeshOrTakeTheirOwnExtent) {
  using TemplateInfo = RacetrackMeshInfoCache::TemplateInfo;
  const auto extent = [](const TemplateInfo& info) {
    return std::vector{info.MeasuredMinZ, info.MeasuredMaxZ, info.MeasuredLength, info.MinZ, info.MaxZ, info.Length};
  };
  EXPECT_THAT(extent(TemplateInfo(Road)), ElementsAre(0, 4, 4, 0, 4, 4));
  Road.AutoMinMaxZ = false;
  Road.MinZ = 1;
  Road.MaxZ = 3;
  // Taking its own extent does not stop the template from being measured: the first three values
  // still come from the mesh, and only the last three change.
  EXPECT_THAT(extent(TemplateInfo(Road)), ElementsAre(0, 4, 4, 1, 3, 2));
  EXPECT_THAT(Logged.Warnings, testing::IsEmpty());

  Road.AutoMinMaxZ = true;
  SlabOf(Road).Require<MeshRenderer>().SharedMesh = std::make_shared<Mesh>();
  // With nothing to measure, the extent falls back to 0 to 1, so that the length is not zero.
  EXPECT_THAT(extent(TemplateInfo(Road)), ElementsAre(0, 1, 1, 0, 1, 1));
  Object& bare = Object::Create("Bare");
  // This slab has a mesh but is not marked as continuous, so it is not measured. Its own extent
  // would have been -0.5 to 0.5.
  bare.AddChild("Slab").Add<MeshRenderer>(MeshBuilder().Box({}, {1, 1, 1}).Build("Slab"));
  EXPECT_THAT(extent(TemplateInfo(bare.Add<RacetrackMeshTemplate>())), ElementsAre(0, 1, 1, 0, 1, 1));
  EXPECT_THAT(
      Logged.Warnings,
      ElementsAre("The main continuous mesh in RacetrackMeshTemplate 'Road' has no vertices. Cannot measure length.",
                  "RacetrackMeshTemplate 'Bare' has no continuous meshes. Cannot measure length."));
}

TEST_F(BuilderTest, OnlyThePartsFirstHolderWithAMeshMarksTheSurface) {
  Object& road = Object::Create("Road");
  Object& part = road.AddChild("Part");
  part.Add<RacetrackContinuous>();
  const MeshPtr slab = MeshBuilder().Box({0, -0.5f, 2}, {4, 1, 4}).Build("Slab");
  part.AddChild("Empty").Add<MeshRenderer>(nullptr);
  part.AddChild("Deck").Add<MeshRenderer>(slab);
  part.AddChild("Rail").Add<MeshRenderer>(slab);
  Object& solid = road.AddChild("Solid");
  solid.Add<RacetrackContinuous>();
  solid.Add<MeshCollider>().SharedMesh = slab;
  auto& meshTemplate = road.Add<RacetrackMeshTemplate>();
  meshTemplate.AutoMinMaxZ = false;  // the first holder has nothing to measure
  meshTemplate.MinZ = 0;
  meshTemplate.MaxZ = 4;
  Racetrack& track = MakeTrack({{4, {}, &meshTemplate}});
  Trackloom::Rebuild(track);
  const auto surfaces = track.Owner().GetAllInChildren<RacetrackSurface>();
  ASSERT_EQ(surfaces.size(), 1u);
  // Empty comes first but has no mesh, so the mark passes to Deck, and Rail gets none after it.
  // Solid has only a collider, which does not earn it a surface. The curve takes a single copy, so
  // one surface is the whole result.
  EXPECT_EQ(surfaces[0]->Owner().Name, "Deck");
  Logged.Warnings.clear();
}

TEST_F(BuilderTest, AMeshOnItsWayOutOfTheTemplateLeavesTheOthersWhereTheyLie) {
  Object& part = Object::Create("Road").AddChild("Part");
  part.Add<RacetrackContinuous>();
  const MeshPtr slab = MeshBuilder().Box({0, -0.5f, 2}, {4, 1, 4}).Build("Slab");
  part.AddChild("Old", {0, 5, 0}).Add<MeshRenderer>(slab);
  part.AddChild("Deck").Add<MeshRenderer>(slab);
  // No frame runs between this and the build, so the object is still on its way out when the
  // template is copied.
  part.FindChild("Old")->Destroy();
  Racetrack& track = MakeTrack({{4, {}, &part.Parent()->Add<RacetrackMeshTemplate>()}});
  Trackloom::Rebuild(track);
  const auto copies = WorldVertices(track);
  ASSERT_EQ(copies.size(), 1u);
  // The slab's top lies at 0 and Old was 5 higher. A vertex above 0 would mean that Old was
  // copied, or that Deck was shifted by Old's place.
  for (const Vec3& vertex : copies[0]) EXPECT_LE(vertex.y, 1e-4f);
  const auto* surface = track.Owner().GetInChildren<RacetrackSurface>();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->Owner().Name, "Deck");
  EXPECT_THAT(Logged.Warnings, testing::IsEmpty());
}

TEST_F(BuilderTest, OnRandomTracksNeighboursMeetAndSharingChangesNothing) {
  const std::vector<Vec3>& base = SlabOf(Road).Require<MeshRenderer>().SharedMesh->Vertices;
  Object& registry = Object::Create("Registry");
  const auto& manager = registry.Add<RacetrackMeshManager>();
  for (int seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    Racetrack& track = MakeRandomTrack(seed);
    // With the registry off, the copies are warped without it; with it on, those of one shape can
    // share a mesh. Both builds must put every vertex in the same place.
    registry.SetActive(false);
    Trackloom::Rebuild(track);
    const auto own = WorldVertices(track);
    registry.SetActive(true);
    Trackloom::Rebuild(track);
    const auto shared = WorldVertices(track);

    for (std::size_t copy = 0; copy < own.size(); ++copy) {
      for (std::size_t i = 0; i < base.size(); ++i) {
        // The at() throws, and so fails the test, if the second build has fewer copies than the
        // first.
        ASSERT_THAT(shared.at(copy)[i], IsNear(own[copy][i], 1e-3f)) << "copy " << copy;
        // Only vertices at the near end, z = 0, have a neighbour to meet, and the first copy has
        // none before it.
        if (copy == 0 || base[i].z != 0) continue;
        // The same corner at the far end of the base mesh is 4 further on. In the copy before,
        // that vertex must lie where this one does. If there is no such corner, the index equals
        // the vertex count and at() throws.
        const auto opposite = std::ranges::find(base, base[i] + Vec3{0, 0, 4}) - base.begin();
        ASSERT_THAT(own[copy][i], IsNear(own[copy - 1].at(opposite), 1e-3f)) << "copy " << copy;
      }
    }
  }
  // Without real sharing, the comparison above would hold but prove nothing.
  EXPECT_GT(manager.SceneMeshes().front().RefCount, 10);
}

TEST_F(BuilderTest, TheRegistryCountsSortsAndDropsItsMeshes) {
  auto& registry = Object::Create("Registry").Add<RacetrackMeshManager>();
  Racetrack& track = MakeTrack({{40, {}, &Road}, {30}});
  CurveOf(track, 0).AlignMeshesToEnd = CurveOf(track, 1).AlignMeshesToEnd = true;
  Trackloom::Rebuild(track);
  using Reference = RacetrackMeshReference;
  const auto used = [](int count, bool isWorthSaving) {
    return AllOf(testing::Field(&Reference::RefCount, count), testing::Field(&Reference::SelectForSave, isWorthSaving));
  };
  // Curve 0 takes ten copies at full scale. Curve 1 squeezes eight into 30, at 0.9375, which makes
  // a second shape, and a scaled one is not worth saving.
  EXPECT_THAT(registry.SceneMeshes(), ElementsAre(used(10, true), used(8, false)));
  EXPECT_EQ(registry.SceneMeshes()[0].BaseMeshName, "Slab");
  EXPECT_THAT(registry.SceneMeshes()[0].MeshTemplates, ElementsAre(Ref(Road)));

  // The second slab lies 3 higher and is warped apart from the first, so the two shapes now need
  // four meshes.
  Instantiate(SlabOf(Road), Pose{{0, 3, 0}}, &Road.Owner());
  Trackloom::Rebuild(track);
  EXPECT_EQ(registry.SceneMeshes().size(), 4u);

  track.Owner().Destroy();
  // The track's renderers still use the meshes until they are gone, so the collection has to wait
  // for a frame.
  RunFrames(1);
  registry.GarbageCollect();
  EXPECT_THAT(registry.SceneMeshes(), testing::IsEmpty());
}

TEST_F(BuilderTest, TheRegistryKeepsOneMeshAShapeAndSortsItsUsersCaseBlind) {
  EXPECT_EQ(RacetrackMeshManager::GetHashMethod(), HashMethod::MD5) << "without a registry";
  auto& registry = Object::Create("Registry").Add<RacetrackMeshManager>();
  EXPECT_EQ(RacetrackMeshManager::GetHashMethod(), HashMethod::MD5) << "without saved meshes";
  const Racetrack& track = MakeTrack({{8}});
  RacetrackTemplateCopyParams copy;
  copy.PathSection = {&track.Path(), 0, 4};

  // Equally used, "a" goes before "B"; the unnamed base mesh is used least, and its second key is never used.
  struct Stored {
    const char* BaseName;
    int Users;
  };
  std::vector<MeshPtr> warped;
  // Collecting sets AreTemplatesUpToDate, so the first store below is seen to clear it.
  registry.GarbageCollect();
  for (const Stored& stored : {Stored{"B", 2}, {"a", 2}, {"", 1}}) {
    const MeshPtr base = MeshBuilder().Box({}, {1, 1, 1}).Build(stored.BaseName);
    warped.push_back(Clone(*base));
    registry.StoreMesh(base, 1, Mat4{1}, warped.back(), copy);
    // The base, hash and matrix are those of the line before, so the first mesh stays and this
    // clone is not kept.
    registry.StoreMesh(base, 1, Mat4{1}, Clone(*base), copy);
    EXPECT_FALSE(registry.AreTemplatesUpToDate);
    // A renderer counts as one user of the mesh and a collider as another, which is how the first
    // two names reach 2.
    Object::Create("Holder").Add<MeshRenderer>(warped.back());
    if (stored.Users > 1) Object::Create("Solid").Add<MeshCollider>().SharedMesh = warped.back();
    if (stored.Users == 1) registry.StoreMesh(base, 2, Mat4{1}, warped.back(), copy);
  }
  EXPECT_EQ(registry.SceneMeshes().size(), 4u) << "a second store of one key adds nothing";

  registry.GarbageCollect();
  EXPECT_TRUE(registry.AreTemplatesUpToDate);
  std::vector<std::pair<std::string, int>> users;
  for (const auto& reference : registry.SceneMeshes()) users.emplace_back(reference.BaseMeshName, reference.RefCount);
  // Plain character order would put "B" before "a", since capitals come first in ASCII.
  EXPECT_THAT(users, ElementsAre(Pair("a", 2), Pair("B", 2), Pair("[null]", 1)));
  EXPECT_EQ(registry.SceneMeshes().back().TemplateCopyHash, 1) << "the first reference to a mesh is counted";
}

TEST_F(BuilderTest, SavedMeshesComeBeforeTheScenesUnlessTheyAreMissing) {
  auto& registry = Object::Create("Registry").Add<RacetrackMeshManager>();
  registry.SavedMeshes = std::make_shared<RacetrackSavedMeshes>();
  EXPECT_EQ(RacetrackMeshManager::GetHashMethod(), HashMethod::Simple);
  Racetrack& track = MakeTrack({{4, {}, &Road}});
  Trackloom::Rebuild(track);

  RacetrackMeshReferenceSaved saved{registry.SceneMeshes().at(0)};
  // The saved entry keeps the scene entry's key but loses its mesh. It goes into the list first,
  // ahead of one with the same key that has a mesh, so the lookup must pass over it instead of
  // stopping there.
  const MeshPtr stored = Clone(*std::exchange(saved.Mesh, nullptr));
  registry.SavedMeshes->Meshes.Add(saved);
  saved.Mesh = stored;
  registry.SavedMeshes->Meshes.Add(saved);
  Trackloom::Rebuild(track);
  RunFrames(1);
  // The clone has the same shape as the scene's mesh, so only the pointer tells which of them was
  // used.
  EXPECT_EQ(track.Owner().GetInChildren<MeshRenderer>()->SharedMesh, stored);
}

TEST(SavedMeshes, FileNamesCountUpInsideTheFolder) {
  RacetrackSavedMeshes saved{.IndexGenerator = 7};
  // The name takes the current index, padded to eight digits, and then counts up. Changing the
  // folder does not restart the count.
  EXPECT_EQ(saved.GetNewAssetFilename(), "Assets/Meshes/Trackloom/00000007.asset");
  // Spaces around the folder and a slash at its end are dropped. When nothing is left, the name
  // has no folder part at all.
  saved.SaveFolder = " meshes/ ";
  EXPECT_EQ(saved.GetNewAssetFilename(), "meshes/00000008.asset");
  saved.SaveFolder = " ";
  EXPECT_EQ(saved.GetNewAssetFilename(), "00000009.asset");
  saved.Reset();
  EXPECT_EQ(saved.HashMethod, HashMethod::MD5) << "where a new asset hashes simply";
  EXPECT_EQ(saved.GetNewAssetFilename(), "Assets/Meshes/Trackloom/00000000.asset");
}

TEST_F(BuilderTest, AnUpdateReusesWhatItCanAndEndsUpLikeAFullBuild) {
  Object& post = Road.Owner().AddChild("Post");
  auto& group = post.Add<RacetrackSpacingGroup>();
  group.SpacingBefore = group.SpacingAfter = 2;
  post.Add<RacetrackSpaced>();
  Racetrack& track = MakeTrack({{16, {}, &Road}, {16}});
  Trackloom::Update(track);
  EXPECT_EQ(track.LastUpdateMsg, "8 template copies created, 0 unmodified, 0 spaced items only");

  // Each curve holds four copies. The turn bends those on curve 0, which are made anew; those on
  // curve 1 keep their shape and only have to be moved.
  CurveOf(track, 0).Angles.y = 32;
  track.InvalidatePath();
  Trackloom::Update(track);
  EXPECT_EQ(track.LastUpdateMsg, "4 template copies created, 4 unmodified, 0 spaced items only");

  // The slabs do not depend on the spacing, so only the posts are laid again. Each post now takes
  // 2 + 6 = 8 of the track, and 32 has room for four.
  group.SpacingAfter = 6;
  Trackloom::Update(track);
  RunFrames(1);
  EXPECT_EQ(track.LastUpdateMsg, "0 template copies created, 0 unmodified, 8 spaced items only");
  EXPECT_EQ(track.Owner().GetAllInChildren<RacetrackSpacedCopy>().size(), 4u);
  std::vector<std::pair<int, int>> ranges;
  for (const auto* surface : track.Owner().GetAllInChildren<RacetrackSurface>())
    ranges.emplace_back(surface->StartCurveIndex, surface->EndCurveIndex);
  EXPECT_THAT(ranges, testing::UnorderedElementsAre(Pair(0, 0), Pair(0, 0), Pair(0, 0), Pair(0, 1), Pair(1, 1),
                                                    Pair(1, 1), Pair(1, 1), Pair(1, 1)))
      << "a moved copy reaches the curve at its very end";

  // Taken before the full build replaces these copies, so that the two results can be compared.
  const auto updated = WorldVertices(track);
  Trackloom::Rebuild(track);
  ASSERT_EQ(updated.size(), 8u);
  EXPECT_THAT(updated.back()[0], IsNear(WorldVertices(track).back()[0], 1e-3f));
}

}  // namespace
}  // namespace wd
