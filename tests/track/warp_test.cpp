/*
 * Checks how template meshes are bent onto a track and where spaced items stand along it. Some
 * tests call one function with hand-made numbers, others warp a single triangle along a path, and
 * the rest rebuild a track from the Road template and read the copies back. The template must be
 * set up before the rebuild, since the copies are made from it. Bank and widening run from their
 * values at the start of the track to those of the first curve, so a test that wants them constant
 * sets both alike.
 */
#include "engine/physics/collider.h"
#include "track/build/mesh_warp.h"
#include "track/build/spaced_items.h"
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
    // A group repeats its items every SpacingBefore + SpacingAfter, with the first one
    // SpacingBefore after the start: 10.1 and 9.9 give 10.1, 30.1, 50.1.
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
      // Rounded to centimetres, so that the lists can be compared exactly: 10.099998 becomes the
      // same float as the literal 10.1f.
      posts.push_back(std::round(post->Owner().Position().z * 100) / 100);
    }
    return posts;
  }

  /// One triangle with a single normal and every UV at 7.
  static Mesh Triangle(std::vector<Vec3> vertices, Vec3 normal) {
    Mesh mesh;
    mesh.Vertices = std::move(vertices);
    mesh.Normals.assign(3, normal);
    mesh.Uvs[0].assign(3, Vec2{7});
    mesh.SubMeshes = {{0, 1, 2}};
    return mesh;
  }

  /// A Top generator on a holder of the mesh.
  static RacetrackUVGenerator& GeneratorFor(const Mesh& base) {
    Object& holder = Object::Create("Holder");
    holder.Add<MeshRenderer>(Clone(base));
    auto& generator = holder.Add<RacetrackUVGenerator>();
    generator.Materials = {PlainMaterial()};
    return generator;
  }

  RacetrackMeshTemplate& Road = MakeTemplate();
};

TEST(WidenRanges, StretchTheBandAndCarryWhatLiesOutsideIt) {
  const RacetrackWidenRanges::Ranges bands{.Left = {-2, -1, 0.5f}};
  // The band runs from -2 to -1. With a widening of 1, its middle moves out by half, -1.5 to -2,
  // what lies beyond it by the whole, -3 to -4, and what lies on the inner side stays.
  for (const auto& [x, widened] : {std::pair{-3.0f, -4.0f}, {-1.5f, -2}, {-1, -1}, {0, 0}, {2, 2}}) {
    EXPECT_EQ(bands.Apply(x, {1, 0}), widened);
  }
  // Narrowing by 2 would turn a band 1 wide inside out. It stops at the least width of 0.5, so -3
  // moves in by just 0.5.
  EXPECT_EQ(bands.Apply(-3, {-2, 0}), -2.5f);
  EXPECT_EQ(bands.Apply(1, {0, 2}), 3);
  EXPECT_EQ(bands.Apply(1, {0, -2}), 1);

  const RacetrackWidenRanges::Ranges narrow{.Left = {-2, -1.5f, 1}};
  EXPECT_EQ(narrow.Apply(-3, {-1, 0}), -3) << "a band narrower than its least width does not shrink";
  const RacetrackWidenRanges::Range across{-1, 1, 0};
  // The left band takes 0, its middle, to -0.5. That is a quarter of the way across the right
  // band, which adds 0.25. The other order would give +0.25.
  EXPECT_EQ((RacetrackWidenRanges::Ranges{across, across}.Apply(0, {1, 1})), -0.25f) << "left first, then right";
}

TEST(WidenRanges, MoveTheirEdgesButNotTheirLeastWidthWithTheFrame) {
  const auto moved = RacetrackWidenRanges::Range{1, 2, 0.5f}.Transform(Trs({3, 0, 0}, {}, {2, 1, 1}));
  // The edges are scaled and shifted, 1 * 2 + 3 = 5 and 2 * 2 + 3 = 7. The least width is a
  // length, so it is scaled but not shifted: 0.5 * 2 = 1.
  EXPECT_EQ(Vec3(moved.X0, moved.X1, moved.MinWidth), Vec3(5, 7, 1));
}

TEST(UVGenerators, SelectFacesWithinTheirAngleOfTheirSide) {
  using enum RacetrackUVGenerationSide;
  const std::pair<RacetrackUVGenerationSide, const char*> cases[]{
      {Top, "+y"},   {Bottom, "-y"}, {TopAndBottom, "+y-y"}, {Left, "-x"}, {Right, "+x"}, {LeftAndRight, "+x-x"},
      {Front, "+z"}, {Back, "-z"},   {FrontAndBack, "+z-z"},
  };
  const std::pair<Vec3, std::string_view> normals[]{{Axis::Up, "+y"},      {-Axis::Up, "-y"},
                                                    {Axis::Right, "+x"},   {-Axis::Right, "-x"},
                                                    {Axis::Forward, "+z"}, {-Axis::Forward, "-z"}};
  RacetrackUVGenerator generator;
  generator.MaxAngle = 0;
  for (const auto& [side, selected] : cases) {
    generator.Side = side;
    for (const auto& [normal, name] : normals) {
      // A side must select a normal just when its text holds the normal's name. With MaxAngle 0, a
      // normal exactly on the side's axis must still count.
      EXPECT_EQ(generator.Selects(normal), std::string_view(selected).find(name) != std::string_view::npos)
          << int(side) << " " << name;
    }
  }
}

TEST(InternalFaces, OnlyThoseWhollyBeyondACutOffGo) {
  const std::vector<Vec3> vertices{{0, 0, 0.0005f}, {0, 0, 0.002f}, {0, 0, 4}};
  RacetrackMeshInternalFaceRemover remover{vertices, {}, true, false, 0.001f, 3.999f};
  // Each triple is a triangle, and the z of its corners decides. The first lies wholly below 0.001
  // and goes, the second has a corner at 0.002 and stays, and the third is at the end, which is
  // not cut yet.
  EXPECT_THAT(remover.Apply({0, 0, 0, 0, 0, 1, 2, 2, 2}), ElementsAre(0, 0, 1, 2, 2, 2));
  remover.removeEndFaces = true;
  EXPECT_THAT(remover.Apply({2, 2, 2, 1, 2, 2}), ElementsAre(1, 2, 2));
}

TEST_F(WarpTest, MeshesAreWidenedBankedAndUncappedButCollidersOnlyMove) {
  Road.Owner().SetLocalScale({2, 1, 1});
  // The ranges sit on the scaled root, so the band from 0.5 to 1.5 becomes 1 to 3 on the track.
  // Narrowing by 1 then brings the right edge of the slab from 4 to 3 and leaves the left at -4.
  Road.Owner().Add<RacetrackWidenRanges>().Right = {0.5f, 1.5f, 0};
  const MeshPtr base = SlabOf(Road).Require<MeshRenderer>().SharedMesh;
  SlabOf(Road).Add<MeshCollider>().SharedMesh = base;
  Racetrack& track = MakeTrack({{8, {0, 0, 90}, &Road}});
  track.RemoveInternalFaces = true;
  track.StartCurveAngles.z = 90;
  track.StartCurveWidening = CurveOf(track, 0).Widening = {0, -1};
  Trackloom::Rebuild(track);

  const Mesh& mesh = LastMesh(track);
  // A bank of 90 degrees turns x into y, hence -4 to 3 there, and the slab's thickness of 1 into
  // x.
  EXPECT_THAT(mesh.LocalBounds().Min, IsNear(Vec3(0, -4, 0), 1e-4f));
  EXPECT_THAT(mesh.LocalBounds().Max, IsNear(Vec3(1, 3, 4), 1e-4f));
  EXPECT_THAT(mesh.Normals[std::ranges::find(base->Normals, Axis::Up) - base->Normals.begin()],
              IsNear(-Axis::Right, 1e-4f));
  // A box has 12 triangles. The last copy loses the two at its start, where it meets the first
  // copy, and keeps those at the open end.
  EXPECT_EQ(mesh.TriangleCount(), 10u);

  const Mesh& solid = *track.Owner().GetAllInChildren<MeshCollider>().back()->SharedMesh;
  EXPECT_EQ(solid.Vertices, mesh.Vertices);
  EXPECT_EQ(solid.Normals, base->Normals);
  EXPECT_EQ(solid.Tangents, base->Tangents);
  EXPECT_EQ(solid.TriangleCount(), 12u);
}

TEST(UVGenerators, TakeEachCoordinateFromItsSource) {
  using enum RacetrackTexCoordSource;
  const Vec3 onTrack{1, 2, 3}, warped{4, 5, 6};
  const std::pair<RacetrackTexCoordSource, float> cases[]{{TrackX, 1}, {TrackZ, 3}, {WorldX, 4},
                                                          {WorldZ, 6}, {TrackY, 2}, {WorldY, 5}};
  RacetrackUVGenerator generator;
  for (const auto& [source, value] : cases) {
    generator.USource = source;
    generator.VSource = source;
    EXPECT_EQ(generator.Generate(onTrack, warped), Vec2(value)) << int(source);
  }
  generator.USource = RacetrackTexCoordSource(9);
  EXPECT_EQ(generator.Generate(onTrack, warped).x, 0) << "an unknown source gives nothing";
}

TEST_F(WarpTest, AVertexBeforeTheStartStaysAtItAndOnlyRenderMeshesGetNewNormalsAndUvs) {
  Racetrack& track = MakeTrack({{8}});
  track.StartCurveWidening = CurveOf(track, 0).Widening = {0, 1};
  const Mesh base = Triangle({{1, 0, -1}, {-1, 0, 2}, {1, 0, 0}}, Axis::Right);
  const RacetrackMeshInfoCache::VertexInfo info{base.Vertices, base.Normals, base.Uvs[0]};
  auto& generator = GeneratorFor(base);

  // Twice as wide as the mesh, and one further out on the right where the track widens.
  Trackloom::WarpSettings warp{.Path = {&track.Path(), 0, 4}, .TemplateFromMesh = Trs({}, {}, {2, 1, 1})};
  warp.UvGenerators = {&generator};
  for (const bool isCollisionMesh : {false, true}) {
    SCOPED_TRACE(isCollisionMesh);
    warp.IsCollisionMesh = isCollisionMesh;
    const MeshPtr mesh = Clone(base);
    Trackloom::WarpMeshToCurves(*mesh, {}, info, warp);
    // x is doubled first and widened after: 1 becomes 2 and then 3. The z of -1 is held at 0, so
    // the first and last vertices coincide.
    EXPECT_THAT(mesh->Vertices,
                ElementsAre(IsNear(Vec3(3, 0, 0), 1e-5f), IsNear(Vec3(-2, 0, 2), 1e-5f), IsNear(Vec3(3, 0, 0), 1e-5f)));
    if (isCollisionMesh) {
      EXPECT_EQ(mesh->Normals, base.Normals);
      EXPECT_EQ(mesh->Uvs[0], base.Uvs[0]);
    } else {
      EXPECT_THAT(mesh->Normals, testing::Each(IsNear(Axis::Right, 1e-5f)));
      EXPECT_THAT(mesh->Uvs[0],
                  ElementsAre(IsNear(Vec2(3, 0), 1e-5f), IsNear(Vec2(-2, 2), 1e-5f), IsNear(Vec2(3, 0), 1e-5f)));
    }
  }
}

TEST_F(WarpTest, AVertexIsWidenedAsFarAsItLiesIntoItsSegment) {
  Racetrack& track = MakeTrack({{8}});
  CurveOf(track, 0).Widening = {0, 8};  // one to the right for every metre along
  track.InvalidatePath();
  const Mesh base = Triangle({{1, 0, 2.1f}, {-1, 0, 2.1f}, {0, 0, 0}}, Axis::Up);
  const MeshPtr mesh = Clone(base);
  Trackloom::WarpMeshToCurves(*mesh, {}, {base.Vertices, base.Normals, {}}, {.Path = {&track.Path(), 0, 4}});
  // 2.1 lies 0.1 into the segment that starts at 2.0. Taking the widening of that start would give
  // 3.0 instead of 3.1.
  EXPECT_THAT(mesh->Vertices, ElementsAre(IsNear(Vec3(3.1f, 0, 2.1f), 1e-4f), IsNear(Vec3(-1, 0, 2.1f), 1e-4f),
                                          IsNear(Vec3(0, 0, 0), 1e-4f)));
}

TEST_F(WarpTest, FacesAreChosenInTemplateSpaceAndNormalsTurnWithEveryFrame) {
  // The face looks along +z in its mesh, which the template stands up: a Top generator takes it.
  Racetrack& track = MakeTrack({{8}});
  const Mesh base = Triangle({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, Axis::Forward);
  const RacetrackMeshInfoCache::VertexInfo info{base.Vertices, base.Normals, base.Uvs[0]};
  auto& generator = GeneratorFor(base);

  const MeshPtr mesh = Clone(base);
  Trackloom::WarpMeshToCurves(*mesh, {}, info,
                              {.Path = {&track.Path(), 0, 4},
                               .TemplateFromMesh = Trs({}, Euler(-90, 0, 0)),
                               .MeshFromWorld = Trs({}, Euler(0, 90, 0)),
                               .WorldFromTrack = Trs({}, Euler(0, 0, 90)),
                               .UvGenerators = {&generator}});
  EXPECT_THAT(mesh->Normals, testing::Each(IsNear(Vec3(0, 0, 1), 1e-5f))) << "up, rolled left, then turned";
  // The template turns the third vertex to z = -1, before the start of the path, so it is held at
  // 0 and gets the same UV as the first.
  EXPECT_THAT(mesh->Uvs[0],
              ElementsAre(IsNear(Vec2(0, 0), 1e-5f), IsNear(Vec2(1, 0), 1e-5f), IsNear(Vec2(0, 0), 1e-5f)));
}

TEST_F(WarpTest, ABankRotatesAMeshOrShearsItAndKeepsItsVerticalsUpright) {
  Racetrack& track = MakeTrack({{8, {0, 0, 45}}});
  track.StartCurveAngles.z = 45;
  track.InvalidatePath();
  const Mesh base = Triangle({{1, 1, 0}, {-1, 0, 2}, {0, 0, 1}}, Axis::Up);
  const RacetrackMeshInfoCache::VertexInfo info{base.Vertices, base.Normals, {}};
  const float half = std::sqrt(0.5f);
  const struct {
    RacetrackTransformType Bank;
    Vec3 First, Second, Normal;
  } cases[]{{RacetrackTransformType::Rotate, {0, 2 * half, 0}, {-half, -half, 2}, {-half, half, 0}},
            {RacetrackTransformType::Shear, {1, 2, 0}, {-1, -1, 2}, Axis::Up}};
  // At 45 degrees sine and cosine are both the root of a half, so rotating (1, 1) gives (0, 2 *
  // half). Shearing keeps x and adds x * tan 45 to y, which gives (1, 2) and leaves the normal
  // pointing up.
  for (const auto& test : cases) {
    const MeshPtr mesh = Clone(base);
    Trackloom::WarpMeshToCurves(*mesh, {}, info, {.Path = {&track.Path(), 0, 4}, .BankTransform = test.Bank});
    EXPECT_THAT(mesh->Vertices[0], IsNear(test.First, 1e-5f)) << int(test.Bank);
    EXPECT_THAT(mesh->Vertices[1], IsNear(test.Second, 1e-5f)) << int(test.Bank);
    EXPECT_THAT(mesh->Normals[0], IsNear(test.Normal, 1e-5f)) << int(test.Bank);
  }
}

TEST_F(WarpTest, OnlyFacesWithinTheThresholdOfAnEndThatMeetsTheNextCopyGo) {
  Racetrack& track = MakeTrack({{8}});
  Mesh base;
  base.Vertices = {{0, 0, 0.0005f}, {1, 0, 0.0005f}, {0, 1, 0.0005f}, {0, 0, 3.9995f},
                   {1, 0, 3.9995f}, {0, 1, 3.9995f}, {0, 0, 3.998f}};
  // Four triangles: one wholly at the start, one wholly at the end, one with a corner at 3.998,
  // short of the cut-off at 4 - 0.001, and one that joins both ends. The last two must stay in
  // each case.
  base.SubMeshes = {{0, 1, 2, 3, 4, 5, 3, 4, 6, 0, 1, 3}};
  const RacetrackMeshInfoCache::VertexInfo info{base.Vertices, {}, {}};
  RacetrackMeshInfoCache::TemplateInfo extent;
  extent.MinZ = 0;
  extent.MaxZ = 4;
  const struct {
    bool Start, End;
    std::vector<std::uint32_t> Kept;
  } cases[]{{true, true, {3, 4, 6, 0, 1, 3}},
            {true, false, {3, 4, 5, 3, 4, 6, 0, 1, 3}},
            {false, true, {0, 1, 2, 3, 4, 6, 0, 1, 3}}};
  for (const auto& [start, end, kept] : cases) {
    const MeshPtr mesh = Clone(base);
    Trackloom::WarpMeshToCurves(*mesh, extent, info,
                                {.Path = {&track.Path(), 0, 4},
                                 .RemoveStartInternalFaces = start,
                                 .RemoveEndInternalFaces = end,
                                 .InternalFaceZThreshold = 0.001f});
    EXPECT_THAT(mesh->SubMeshes.at(0), testing::ElementsAreArray(kept)) << start << end;
  }
}

TEST_F(WarpTest, BandsOnTheMeshItselfStretchItWhereverTheTrackStands) {
  SlabOf(Road).Add<RacetrackWidenRanges>().Right = {0.5f, 1.5f, 0};
  Racetrack& track = MakeTrack({{4, {}, &Road}});
  // The track stands far from the origin, but the band has to be found in template space: the
  // right edge still goes from 2 to 3.
  track.Owner().SetPosition({50, 0, 0});
  track.StartCurveWidening = CurveOf(track, 0).Widening = {0, 1};
  Trackloom::Rebuild(track);
  EXPECT_THAT(LastMesh(track).LocalBounds().Min, IsNear(Vec3(-2, -1, 0), 1e-4f));
  EXPECT_THAT(LastMesh(track).LocalBounds().Max, IsNear(Vec3(3, 0, 4), 1e-4f));
}

TEST_F(WarpTest, GeneratedUvsRunAlongTheTrackOnTheChosenFacesOnly) {
  auto& generator = SlabOf(Road).Add<RacetrackUVGenerator>();
  EXPECT_TRUE(generator.Selects(Euler(29, 0, 0) * Axis::Up));
  EXPECT_FALSE(generator.Selects(Euler(31, 0, 0) * Axis::Up));
  generator.Materials = {PlainMaterial()};
  generator.Rotation = 90;
  generator.Scale = {2, 1};
  generator.Offset = {3, 10};
  Racetrack& track = MakeTrack({{8, {0, 45, 0}, &Road}});
  Trackloom::Rebuild(track);

  const Mesh& base = *SlabOf(Road).Require<MeshRenderer>().SharedMesh;
  for (std::size_t i = 0; i < base.Vertices.size(); ++i) {
    // This holds for the second copy, which starts at 4 m. The rotation maps (x, z) to (z, -x),
    // then the scale divides, then the offset is added. A vertex at x = 2, z = 4 gets 8 / 2 + 3 =
    // 7 and 10 - 2 = 8. The bend does not enter, as the coordinates are those along the track.
    const Vec2 generated{(4 + base.Vertices[i].z) / 2 + 3, 10 - base.Vertices[i].x};
    EXPECT_THAT(LastMesh(track).Uvs[0][i], IsNear(base.Normals[i] == Axis::Up ? generated : base.Uvs[0][i], 1e-4f));
  }
}

TEST_F(WarpTest, ItemsKeepTheirRhythmAcrossCopiesAndTemplatesButRestartAfterAJump) {
  auto& other = MakeTemplate();
  AddPost(Road, 10.1f, 9.9f, 2);
  AddPost(other, 10.1f, 9.9f, 2);
  Racetrack& track = MakeTrack({{24, {}, &Road}, {28, {}, &other}, {5}, {32}});
  CurveOf(track, 2).IsJump = true;
  // The period of 20 runs on over the change of template at 24, and the fourth item would stand at
  // 70.1. The jump from 52 to 57 starts it anew, at 57 + 10.1 = 67.1. The last curve names no
  // template and goes on with the second.
  EXPECT_THAT(Posts(track), ElementsAre(10.1f, 30.1f, 50.1f, 67.1f, 87.1f));
  const Object* post = track.Owner().FindChild("Post Spacing group 2");
  ASSERT_NE(post, nullptr);
  EXPECT_EQ(post->Require<RacetrackSpacedCopy>().SpacingGroupIndex, 2);
}

TEST_F(WarpTest, ItemsKeepTheirRhythmAlongASqueezedRun) {
  AddPost(Road, 0, 5);
  Racetrack& track = MakeTrack({{30, {}, &Road}});
  CurveOf(track, 0).AlignMeshesToEnd = true;  // copies 3.75 long
  // The spacing is kept in metres of track and not squeezed with the copies, or the items would
  // stand about 4.69 apart.
  EXPECT_THAT(Posts(track), ElementsAre(0, 5, 10, 15, 20, 25));
}

TEST_F(WarpTest, ItemsStopAtTheEndOfALoopAndSkipSteepRoad) {
  RacetrackSpaced& post = AddPost(Road, 0, 5);
  Racetrack& track = MakeTrack({{13, {}, &Road}});
  // Four copies of 4 m reach 16, past the end at 13, so an item at 15 still stands. With Loop the
  // items end with the track.
  EXPECT_THAT(Posts(track), ElementsAre(0, 5, 10, 15));
  track.MeshOverrun = RacetrackMeshOverrunOption::Loop;
  EXPECT_THAT(Posts(track), ElementsAre(0, 5, 10));

  post.MaxZAngle = 30;
  // The bank rises to 80 over the first curve and falls back over the second, so the items at 5
  // and 10 are too steep, while those at 0 and 15 are nearly level.
  EXPECT_THAT(Posts(MakeTrack({{8, {0, 0, 80}, &Road}, {8, {0, 0, 0}}})), ElementsAre(0, 15));
}

TEST_F(WarpTest, ItemsStandOnlyWherePitchAndBankAreWithinTheirLimits) {
  RacetrackSpaced& post = AddPost(Road, 0, 5);
  struct Case {
    float Pitch, Bank, MaxXAngle, MaxZAngle;
    std::size_t Items;
  };
  // A limit is inclusive, as 30 against 30 shows, holds for both signs and takes 350 as -10. The
  // last two rows show that a bank is not held against the pitch limit, nor a pitch against the
  // bank limit.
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
  // The edge at x = 2 moves out to 4, and a bank of 30 degrees puts it at (4 cos 30, 4 sin 30) =
  // (3.464, 2). The item stays upright, so its own up, scaled by 3, adds straight to y. z is the
  // spacing of 1 plus the local 1.
  EXPECT_THAT(placed.TransformPoint(Axis::Up), IsNear(Vec3(3.464f, 2 + 3, 2), 1e-3f));
}

TEST_F(WarpTest, ATemplateStartsItsOwnRhythmsLetsSharedOnesRunOnAndStopsTheRest) {
  AddPost(Road, 0.125f, 0.125f, 2);  // a period of one segment
  AddPost(Road, 0.125f, 0.0625f, 3);
  AddPost(Road, 1, 2, 4);
  AddPost(Road, 1, 2, 6).Owner().Parent()->SetActive(false);
  SpacingStates states;
  states[4] = states[5] = {true, 7, 5, 5};
  Trackloom::ActivateTemplateSpacingGroups(Road, states, 12, 0.25f);
  const auto state = [&](int index) {
    const RacetrackSpacingGroupState& each = states.at(index);
    return std::tuple{each.IsActive, each.ZOffset, each.SpacingBefore, each.SpacingAfter};
  };
  EXPECT_EQ(state(2), std::tuple(true, 12, 0.125f, 0.125f));
  // 0.125 + 0.0625 is 0.1875, less than the 0.25 of a segment, while the period of group 2 just
  // matches it.
  EXPECT_FALSE(states[3].IsActive) << "shorter than a segment";
  // A group that is already running keeps its offset of 7 and takes on the spacings of the
  // template.
  EXPECT_EQ(state(4), std::tuple(true, 7, 1, 2));
  EXPECT_FALSE(states[5].IsActive);
  EXPECT_FALSE(states[6].IsActive) << "its group is switched off";
}

TEST(SpacingGroups, CopiesWhoseRhythmsStandAlikeFromTheirStartsHashAlike) {
  RacetrackTemplateCopyParams first, second;
  first.PathSection.StartZ = 8;
  first.SpacingGroupStates[1] = {true, 6, 10, 3};
  second.PathSection.StartZ = 28;
  second.SpacingGroupStates[1] = {true, 26, 10, 3};
  SimpleHasher expected;
  // Group 0 is idle and adds a 0. Group 1 adds its spacings and its offset from the start of the
  // copy, 6 - 8 or 26 - 28, both -2. The remaining groups add a 0 each.
  expected.Int(0).Float(10).Float(3).RoundedFloat(-2);
  for (int index = 2; index < Racetrack::MaxSpacingGroups; ++index) expected.Int(0);

  for (const RacetrackTemplateCopyParams& copy : {first, second}) {
    SimpleHasher hasher;
    EXPECT_EQ(copy.CalcSpacingGroupsHash(hasher), expected.Hash());
  }
}

TEST_F(WarpTest, AnItemMovesOutWithTheWideningWhereItStandsOnlyWhenItAsks) {
  RacetrackSpaced& post = AddPost(Road, 1.1f, 8.9f);
  post.Owner().SetLocalPosition({2, 0, 0});
  for (const auto& [applies, x] : {std::pair{true, 3.1f}, {false, 2.0f}}) {
    post.ApplyWidening = applies;
    Racetrack& track = MakeTrack({{4, {}, &Road}});
    CurveOf(track, 0).Widening = {0, 4};  // from none at the start: 1.1 where the item stands
    Trackloom::Rebuild(track);
    const Object& placed = track.Owner().GetInChildren<RacetrackSpacedCopy>()->Owner();
    EXPECT_THAT(placed.Position(), IsNear(Vec3(x, 0, 1.1f), 1e-4f)) << applies;
  }
}

TEST_F(WarpTest, AnItemOfAShearedTemplateStaysUprightOnABankedRoad) {
  Road.XZAxisTransform = RacetrackTransformType::Shear;
  AddPost(Road, 1, 9).Owner().SetLocalPosition({2, 0, 0});
  Racetrack& track = MakeTrack({{4, {0, 0, 30}, &Road}});
  track.StartCurveAngles.z = 30;
  Trackloom::Rebuild(track);
  const Object& placed = track.Owner().GetInChildren<RacetrackSpacedCopy>()->Owner();
  // Shear keeps x at 2 and lifts y by 2 tan 30, about 1.155; a rotation would shorten x to 1.732.
  EXPECT_THAT(placed.Position(), IsNear(Vec3(2, 2 * std::tan(Pi / 6), 1), 1e-4f));
  EXPECT_THAT(placed.Up(), IsNear(Axis::Up, 1e-4f));
}

TEST_F(WarpTest, ItemsOfAGroupLeftAsMadeStandEveryTwentyAndUpToAQuarterTurnOfBank) {
  Road.Owner().AddChild("Group").Add<RacetrackSpacingGroup>().Owner().AddChild("Post").Add<RacetrackSpaced>();
  Racetrack& track = MakeTrack({{45, {0, 0, 85}, &Road}});
  track.StartCurveAngles.z = 85;
  // The items stand 10 from the start and 20 apart. The next, at 50, would lie beyond the 48 m
  // that twelve copies reach.
  EXPECT_THAT(Posts(track), ElementsAre(10, 30));
}

TEST_F(WarpTest, AnItemOnASeamStandsOnlyInTheCopyThatStartsThere) {
  AddPost(Road, 0, 4);
  // At 4, 8 and 12 one copy ends and the next begins, yet a single item stands there. None stands
  // at 16, where no further copy starts.
  EXPECT_THAT(Posts(MakeTrack({{13, {}, &Road}})), ElementsAre(0, 4, 8, 12));
}

TEST_F(WarpTest, AnItemStretchesWithTheBandsOfTheNearestObjectAboveIt) {
  RacetrackSpaced& post = AddPost(Road, 1, 9);
  post.ApplyWidening = true;
  post.Owner().SetLocalPosition({1, 0, 0});
  Object& group = *post.Owner().Parent();
  group.SetLocalPosition({1, 0, 0});
  group.Add<RacetrackWidenRanges>().Right = {0.5f, 1.5f, 0};  // from 1.5 to 2.5 in the template
  Racetrack& track = MakeTrack({{4, {}, &Road}});
  track.StartCurveWidening = CurveOf(track, 0).Widening = {0, 2};
  Trackloom::Rebuild(track);
  const Object& placed = track.Owner().GetInChildren<RacetrackSpacedCopy>()->Owner();
  // The offsets of post and group add up to x = 2, the middle of the band from 1.5 to 2.5. The
  // widening of 2 moves it by half of that, to 3.
  EXPECT_THAT(placed.Position(), IsNear(Vec3(3, 0, 1), 1e-4f)) << "halfway across a band three times as wide";
}

TEST_F(WarpTest, FaultyGroupsAreReportedAndTheRestIsBuilt) {
  AddPost(Road, 0, 0.1f);
  AddPost(Road, 0, 5, 16);
  Road.Owner().AddChild("Stray").Add<RacetrackSpaced>();
  AddPost(Road, 1, 5, 3);
  // The one item comes from group 3, which must not suffer from the others; its next would stand
  // at 7, past the end of the road.
  EXPECT_THAT(Posts(MakeTrack({{4, {}, &Road}})), ElementsAre(1));
  EXPECT_THAT(TakeErrors(), ElementsAre("Spacing too small in spacing group, in template: Road",
                                        "Invalid spacing group 16 found in template: Road",
                                        "Cannot find spacing group for spaced template component: Stray"));
}

}  // namespace
}  // namespace wd
