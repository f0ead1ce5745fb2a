#include "track/path/racetrack_util.h"
#include "track/track_test.h"

namespace wd {
namespace {

using namespace RacetrackUtil;
using PathTest = TrackTest;

TEST(Hashers, GiveTheirKnownValues) {
  SimpleHasher simple;
  EXPECT_EQ(simple.Hash(), 17);
  EXPECT_EQ(simple.Int(5).Hash(), 396);
  EXPECT_EQ(simple.Float(-1).Hash(), 1065737661);
  EXPECT_EQ(simple.Bool(true).Hash(), -1257837572);
  EXPECT_EQ(SimpleHasher().Float(-0.0f).Hash(), SimpleHasher().Float(0).Hash());

  MD5Hasher md5;
  EXPECT_EQ(md5.Hash(), 997549406);
  EXPECT_EQ(md5.Int(1).Hash(), -1943571262);
}

TEST(Hashers, RoundOnlyWhenAsked) {
  for (const HashMethod method : {HashMethod::Simple, HashMethod::MD5}) {
    const auto fresh = [&] { return Trackloom::CreateHasher(method); };
    EXPECT_EQ(fresh()->RoundedFloat(1.00002f).Hash(), fresh()->RoundedFloat(0.99998f).Hash());
    EXPECT_NE(fresh()->Float(1.00002f).Hash(), fresh()->Float(0.99998f).Hash());
  }
}

TEST(TrackMath, WrapsAnglesAndRoundsTiesToEven) {
  EXPECT_EQ(LocalAngles({180, 181, -540}), Vec3(180, -179, 180));
  EXPECT_EQ(RoundToNearest(2.5f, 1), 2);
  EXPECT_EQ(RoundToNearest(3.5f, 1), 4);
  EXPECT_EQ(RoundedFloat(-0.1f), -0.0999755859375f);
}

TEST(TrackMath, StandsFramesUprightEvenWhenTheyPointStraightDown) {
  for (const float pitch : {30.0f, 90.0f}) {
    const Mat4 upright = AlignYAxisToWorldY(Trs({1, 2, 3}, Euler(pitch, 90, 0), {2, 3, 4}));
    EXPECT_THAT(MultiplyPoint(upright, {1, 1, 1}), IsNear(Vec3(1 + 4, 2 + 3, 3 - 2), 1e-4f));
  }
  EXPECT_THAT(MultiplyPoint(ClearRotation(Trs({1, 0, 0}, Euler(10, 20, 30), {2, 3, 4})), {1, 1, 1}),
              IsNear(Vec3(3, 3, 4), 1e-4f));
}

TEST(TrackMath, ClampedBlendsNeverOvershoot) {
  using enum Racetrack1DInterpolationType;
  const auto peak = [](Racetrack1DInterpolationType kind) {
    const auto curve = Curve1DUtils::GetCurve1D({0, 0, 30, -100}, kind);
    float highest = 0;
    for (float t = 0; t <= 1; t += 0.01f) highest = std::max(highest, curve->GetPt(t));
    return highest;
  };
  EXPECT_LE(peak(Bezier), 30);
  EXPECT_GT(peak(BezierUnclamped), 31);
  EXPECT_FLOAT_EQ(Curve1DUtils::GetCurve1D({9, 0, 30, 9}, Linear)->GetPt(0.25f), 7.5f);
}

TEST_F(PathTest, AnArcTurnsInEqualSteps) {
  const Racetrack& track = MakeTrack({{50, {0, 90, 0}}});
  ASSERT_EQ(track.Segments().size(), 201u);
  EXPECT_NEAR(track.GetSegment(7).DirectionDelta.y, 0.45f, 1e-4f);
  EXPECT_THAT(CurveOf(track, 0).EndPosition, IsNear(Vec3(100 / Pi, 0, 100 / Pi), 0.2f));
  EXPECT_EQ(track.RacetrackLength(), 50.25f);

  const Racetrack& uneven = MakeTrack({{50.1f, {0, 90, 0}}});
  ASSERT_EQ(uneven.Segments().size(), 202u);
  EXPECT_NEAR(uneven.Segments().back().Direction.y, 90.27f, 0.01f);
}

TEST_F(PathTest, ABezierCurveReachesItsEndInEvenStepsAndIsMeasured) {
  const Racetrack& track = MakeTrack({{0, {-10, 90, 20}}});
  EndAt(CurveOf(track, 0), {30, 5, 40});
  EXPECT_EQ(track.Segments().back().Position, Vec3(30, 5, 40));
  EXPECT_EQ(track.Segments().back().Direction, Vec3(-10, 90, 20));
  EXPECT_EQ(CurveOf(track, 0).Length, track.RacetrackLength() - 0.25f);
  for (const auto& segment : track.Segments()) ASSERT_NEAR(glm::length(segment.PositionDelta), 0.25f, 0.03f);
}

TEST_F(PathTest, DegenerateCurvesGiveFewSegmentsAndNoNaN) {
  Racetrack& track = MakeTrack({{0, {5, 5, 0}}, {-3, {5, 5, 0}}, {}, {}});
  EndAt(CurveOf(track, 2), {0, 0, 0});
  EndAt(CurveOf(track, 3), {0, 0, 0.1f});
  ASSERT_EQ(track.Segments().size(), 2u);
  for (const auto& segment : track.Segments()) EXPECT_TRUE(IsFinite(segment.Position + segment.Direction));

  track.SegmentLength = 0;
  track.InvalidatePath();
  EXPECT_THROW(track.Path(), std::invalid_argument);
}

TEST_F(PathTest, PastTheEndItGoesStraightOnOrStartsAgain) {
  Racetrack& track = MakeTrack({{50, {0, 90, 0}}});
  EXPECT_EQ(track.GetSegment(-3).Position, Vec3{});
  EXPECT_THAT(track.GetSegment(203).Position, IsNear(track.GetSegment(200).Position + Vec3(0.75f, 0, 0), 1e-4f));

  track.MeshOverrun = RacetrackMeshOverrunOption::Loop;
  track.InvalidatePath();
  EXPECT_EQ(track.GetSegment(201).Position, Vec3(0, -0.001f, 0.25f));

  Racetrack& empty = MakeTrack({});
  empty.MeshOverrun = RacetrackMeshOverrunOption::Loop;
  empty.InvalidatePath();
  EXPECT_EQ(empty.RacetrackLength(), 0.25f);
  EXPECT_EQ(empty.GetSegment(4).Position, Vec3(0, 0, 1));
}

TEST(Segment, BanksAboutItsPivotByRotationOrShear) {
  const RacetrackSegment segment{
      .Position = {0, 1, 0}, .PositionDelta = {1, 0, 0}, .Direction = {0, 90, 45}, .BankPivotX = 2, .Length = 1};
  const Mat4 rotated = segment.GetSegmentToTrack(0.5f), sheared = segment.GetShearSegmentToTrack(0.5f);
  EXPECT_THAT(MultiplyPoint(rotated, {2, 0, 0.5f}), IsNear(Vec3(0.5f, 1, -2), 1e-5f));
  EXPECT_THAT(MultiplyPoint(rotated, {3, 0, 0.5f}), IsNear(Vec3(0.5f, 1.7071f, -2.7071f), 1e-4f));
  EXPECT_THAT(MultiplyPoint(sheared, {3, 1, 0.5f}), IsNear(Vec3(0.5f, 3, -3), 1e-5f));
}

TEST_F(PathTest, SectionsHashByShapeNotByPlace) {
  const Racetrack& track = MakeTrack({{10}, {32, {0, 64, 0}}, {10}});
  const auto hash = [&](float start) {
    MD5Hasher hasher;
    RacetrackPathSection{&track.Path(), start, start + 4}.CalcHash(hasher);
    return hasher.Hash();
  };
  EXPECT_EQ(hash(0), hash(44));
  EXPECT_EQ(hash(12), hash(30));
  EXPECT_NE(hash(0), hash(12));
  EXPECT_NE(hash(0), hash(0.125f));
}

}  // namespace
}  // namespace wd
