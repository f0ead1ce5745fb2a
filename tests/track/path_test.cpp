/*
 * Checks the numbers behind a track's path, from the hashers and angle and blend functions up to
 * the segments themselves. Curves are cut into equal steps, 0.25 long by default here, and a final
 * segment at the end carries the last curve's end values. Each segment holds a position,
 * direction, bank pivot and widening along with their change toward the next segment. Hashing uses
 * that shape to recognise stretches of road that look alike wherever they lie. Fields set after
 * the track is made take effect through InvalidatePath().
 */
#include "track/path/racetrack_util.h"
#include "track/track_test.h"

namespace wd {
namespace {

using namespace RacetrackUtil;
using PathTest = TrackTest;

// The expected values are fixed numbers, so a change to the hashing, even a consistent one, shows
// up here.
TEST(Hashers, GiveTheirKnownValues) {
  SimpleHasher simple;
  EXPECT_EQ(simple.Hash(), 17);
  // Each value is folded in as hash * 23 + value, starting from 17: 17 * 23 + 5 = 396. The hasher
  // keeps its state between these lines, so their order matters.
  EXPECT_EQ(simple.Int(5).Hash(), 396);
  EXPECT_EQ(simple.Float(-1).Hash(), 1065737661);
  // The sum wraps at 32 bits: 1065737661 * 23 + 1 passes the range of an int and comes out
  // negative.
  EXPECT_EQ(simple.Bool(true).Hash(), -1257837572);
  EXPECT_EQ(SimpleHasher().Float(0).Hash(), 17 * 23);
  // Negative zero equals zero, so the simple hasher gives both the same hash.
  EXPECT_EQ(SimpleHasher().Float(-0.0f).Hash(), SimpleHasher().Float(0).Hash());

  MD5Hasher md5;
  // This is the value of a hasher that has been fed nothing. It returns below to show which kind
  // CreateHasher chose.
  EXPECT_EQ(md5.Hash(), 997549406);
  EXPECT_EQ(md5.Int(1).Hash(), -1943571262);
  EXPECT_EQ(MD5Hasher().Bool(true).Hash(), -432578949) << "a single byte";

  EXPECT_EQ(SimpleHasher().Float(std::nanf("")).Hash(), SimpleHasher().Float(Infinity).Hash());
  EXPECT_EQ(Trackloom::CreateHasher(HashMethod::Simple)->Hash(), 17);
  // 7 is none of the named methods; the request is answered with MD5 instead of failing.
  EXPECT_EQ(Trackloom::CreateHasher(HashMethod(7))->Hash(), 997549406) << "anything but Simple is MD5";
}

TEST(Hashers, FeedObjectsByTheirHashNoneAsZeroAndMD5FloatsByTheirBitsAlone) {
  const int five = 5;
  for (const HashMethod method : {HashMethod::Simple, HashMethod::MD5}) {
    const auto fresh = [&] { return Trackloom::CreateHasher(method); };
    // Feeding no object still feeds a value. Null counts as Int(0), so it also hashes like an
    // object whose own hash is 0.
    EXPECT_EQ(fresh()->Object<int>(nullptr).Hash(), fresh()->Int(0).Hash()) << int(method);
    EXPECT_EQ(fresh()->Object(&five).Hash(), fresh()->Int(5).Hash()) << int(method);
  }
  // The simple hasher treats these two pairs as equal, MD5 does not. Values that may differ in the
  // sign of zero need care when the method is switched.
  EXPECT_NE(MD5Hasher().Float(-0.0f).Hash(), MD5Hasher().Float(0).Hash());
  EXPECT_NE(MD5Hasher().Float(std::nanf("")).Hash(), MD5Hasher().Float(Infinity).Hash());
  EXPECT_EQ(RoundedFloat(0.5f / 8192), 0) << "half a step goes to the even multiple";
  EXPECT_EQ(RoundedFloat(1.5f / 8192), 2.0f / 8192);
}

TEST(Hashers, TakeMatricesColumnByColumnAndVectorsRounded) {
  // Each Vec4 is a column, so hashing column by column meets 1 to 16 in order. The last element is
  // 0.00002 too large, less than half of the 1/8192 step, and rounds to 16.
  const Mat4 matrix{Vec4{1, 2, 3, 4}, Vec4{5, 6, 7, 8}, Vec4{9, 10, 11, 12}, Vec4{13, 14, 15, 16.00002f}};
  SimpleHasher expected;
  for (int element = 1; element <= 16; ++element) expected.Float(float(element));
  EXPECT_EQ(SimpleHasher().RoundedMatrix4x4(matrix).Hash(), expected.Hash());
  EXPECT_EQ(SimpleHasher().Vector3({1.00002f, 2, 3}).Hash(), SimpleHasher().Float(1).Float(2).Float(3).Hash());
}

TEST(Hashers, RoundOnlyWhenAsked) {
  for (const HashMethod method : {HashMethod::Simple, HashMethod::MD5}) {
    const auto fresh = [&] { return Trackloom::CreateHasher(method); };
    // Both values lie within half a step of 1 and so round to exactly 1, while Float keeps them
    // apart.
    EXPECT_EQ(fresh()->RoundedFloat(1.00002f).Hash(), fresh()->RoundedFloat(0.99998f).Hash());
    EXPECT_NE(fresh()->Float(1.00002f).Hash(), fresh()->Float(0.99998f).Hash());
  }
}

TEST(TrackMath, WrapsAnglesAndRoundsTiesToEven) {
  // Angles end up above -180 and up to 180 inclusive: 180 stays, 181 becomes -179, and -540 + 720
  // gives 180.
  EXPECT_EQ(LocalAngles({180, 181, -540}), Vec3(180, -179, 180));
  EXPECT_EQ(RoundToNearest(2.5f, 1), 2);
  EXPECT_EQ(RoundToNearest(3.5f, 1), 4);
  // -0.1 * 8192 is -819.2, which rounds to -819, and -819 / 8192 is the value expected.
  EXPECT_EQ(RoundedFloat(-0.1f), -0.0999755859375f);
}

TEST(TrackMath, StandsFramesUprightEvenWhenTheyPointStraightDown) {
  for (const float pitch : {30.0f, 90.0f}) {
    const Mat4 upright = AlignYAxisToWorldY(Trs({1, 2, 3}, Euler(pitch, 90, 0), {2, 3, 4}));
    // Position, scale and heading survive and the pitch is dropped. The point scales to (2, 3, 4);
    // at yaw 90 its 4 forward go to +x and its 2 right to -z.
    EXPECT_THAT(MultiplyPoint(upright, {1, 1, 1}), IsNear(Vec3(1 + 4, 2 + 3, 3 - 2), 1e-4f));
  }
  // Nearly straight down, the forward axis still gives the heading; the banked side would turn it by the bank.
  EXPECT_THAT(Vec3{AlignYAxisToWorldY(Trs({}, Euler(89, 0, 30)))[2]}, IsNear(Axis::Forward, 1e-4f));
  // Without any rotation, what remains is scale and position: (2 + 1, 3, 4).
  EXPECT_THAT(MultiplyPoint(ClearRotation(Trs({1, 0, 0}, Euler(10, 20, 30), {2, 3, 4})), {1, 1, 1}),
              IsNear(Vec3(3, 3, 4), 1e-4f));
}

TEST(TrackMath, ClampedBlendsNeverOvershoot) {
  using enum Racetrack1DInterpolationType;
  const auto peak = [](Racetrack1DInterpolationType kind) {
    // The curve runs from the second value, 0, to the third, 30. The outer two only shape its
    // slope at the ends, and the -100 is what drives the unclamped blend above 30.
    const auto curve = Curve1DUtils::GetCurve1D({0, 0, 30, -100}, kind);
    float highest = 0;
    for (float t = 0; t <= 1; t += 0.01f) highest = std::max(highest, curve->GetPt(t));
    return highest;
  };
  EXPECT_LE(peak(Bezier), 30);
  EXPECT_GT(peak(BezierUnclamped), 31);
  // A linear blend ignores the outer values: a quarter of the way from 0 to 30 is 7.5.
  EXPECT_FLOAT_EQ(Curve1DUtils::GetCurve1D({9, 0, 30, 9}, Linear)->GetPt(0.25f), 7.5f);
}

TEST(TrackMath, EachControlValueIsKeptWithinItsOwnThreeNeighbours) {
  // The first control value stays within z0..z2 and the second within z1..z3; halfway along, the Bernstein sum is
  // (z1 + 3 c1 + 3 c2 + z2) / 8.
  using enum Racetrack1DInterpolationType;
  struct Case {
    std::array<float, 4> Z;
    Racetrack1DInterpolationType Kind;
    float Middle;
  };
  // Each control value starts about a sixth of its neighbours' difference away. In the first case
  // c1 is 10 + 20 / 6 = 13.33, while c2 would be 20 - 90 / 6 = 5 and is raised to 10, giving (10 +
  // 40 + 30 + 20) / 8 = 12.5. Unclamped, the 5 stays and the result drops to about 10.6. Inherit
  // behaves like the clamped kind.
  for (const Case& test : {Case{{0, 10, 20, 100}, Bezier, 12.49987f},
                           {{100, 10, 20, 0}, Bezier, 15},
                           {{100, 10, 20, 0}, BezierUnclamped, 10.62544f},
                           {{0, 10, 20, 100}, BezierUnclamped, 10.62544f},
                           {{100, 10, 20, 0}, Inherit, 15}}) {
    EXPECT_NEAR(Curve1DUtils::GetCurve1D(test.Z, test.Kind)->GetPt(0.5f), test.Middle, 1e-4f)
        << testing::PrintToString(test.Z) << " kind " << int(test.Kind);
  }
}

TEST_F(PathTest, AnArcTurnsInEqualSteps) {
  const Racetrack& track = MakeTrack({{50, {0, 90, 0}}});
  // 50 / 0.25 is 200 steps plus the final segment, and 90 degrees over 200 steps is 0.45 each.
  ASSERT_EQ(track.Segments().size(), 201u);
  EXPECT_NEAR(track.GetSegment(7).DirectionDelta.y, 0.45f, 1e-4f);
  // A quarter circle 50 long has a radius of 100 / Pi and ends that far ahead and that far right.
  // The tolerance allows for the steps being straight.
  EXPECT_THAT(CurveOf(track, 0).EndPosition, IsNear(Vec3(100 / Pi, 0, 100 / Pi), 0.2f));
  // The final segment counts toward the length: 201 * 0.25.
  EXPECT_EQ(track.RacetrackLength(), 50.25f);

  const Racetrack& uneven = MakeTrack({{50.1f, {0, 90, 0}}});
  // 50.1 needs 200.4 steps, so 201 are laid at full length. The final segment then stands at
  // 50.25, where the arc's rate of turn gives 50.25 * 90 / 50.1 = 90.27 degrees.
  ASSERT_EQ(uneven.Segments().size(), 202u);
  EXPECT_NEAR(uneven.Segments().back().Direction.y, 90.27f, 0.01f);
}

TEST_F(PathTest, ABezierCurveReachesItsEndInEvenStepsAndIsMeasured) {
  const Racetrack& track = MakeTrack({{0, {-10, 90, 20}}});
  EndAt(CurveOf(track, 0), {30, 5, 40});
  EXPECT_EQ(track.Segments().back().Position, Vec3(30, 5, 40));
  EXPECT_EQ(track.Segments().back().Direction, Vec3(-10, 90, 20));
  // A Bezier curve has no length of its own to start with; building the path measures it and
  // stores it. The final segment's 0.25 is not part of it.
  EXPECT_EQ(CurveOf(track, 0).Length, track.RacetrackLength() - 0.25f);
  for (const auto& segment : track.Segments()) ASSERT_NEAR(glm::length(segment.PositionDelta), 0.25f, 0.03f);
}

TEST_F(PathTest, ABezierCurveLeavesAndMeetsItsEndsByItsOwnControlDistances) {
  Racetrack& track = MakeTrack({{}});
  RacetrackCurve& curve = CurveOf(track, 0);
  EndAt(curve, {20, 0, 40});
  curve.Angles = {0, 60, 0};
  curve.StartControlPtDist = 0.1f;
  curve.EndControlPtDist = 0.6f;
  track.InvalidatePath();

  const float span = glm::length(curve.EndPosition);
  // The control distances are fractions of the straight line from start to end, here about 44.7.
  // The first control point lies 4.47 ahead of the start, the second 26.8 back from the end
  // against its heading of 60 degrees.
  const Bezier expected{
      {}, {0, 0, span * 0.1f}, curve.EndPosition - Vec3(std::sin(Pi / 3), 0, 0.5f) * span * 0.6f, curve.EndPosition};
  const std::vector<float> lookup = expected.BuildDistanceLookup(0.0001f, 0.25f);
  // The lookup holds the curve parameter for each step of 0.25, one entry per segment, and the
  // final segment adds one more.
  ASSERT_EQ(track.Segments().size(), lookup.size() + 1);
  for (std::size_t i = 0; i < lookup.size(); i += 20) {
    ASSERT_THAT(track.Segments()[i].Position, IsNear(expected.GetPt(lookup[i]), 1e-3f)) << i;
  }
}

TEST_F(PathTest, TheFinalSegmentTakesTheLastCurvesEndValuesAndWhatLiesBeyondKeepsThem) {
  Racetrack& track = MakeTrack({{10}, {50, {0, 90, 20}}});
  RacetrackCurve& last = CurveOf(track, 1);
  last.Widening = {2, 3};
  last.BankPivotX = 1;
  track.InvalidatePath();

  // Copied by value, since the path is rebuilt further down while this is still needed.
  const RacetrackSegment final = track.Segments().back();
  EXPECT_EQ(final.Direction.z, 20);
  EXPECT_EQ(final.Widening, RacetrackWidening(2, 3));
  EXPECT_EQ(final.WideningDelta, RacetrackWidening::zero);
  EXPECT_THAT(final.DirectionDelta, IsNear(Vec3(0, 0.45f, 0), 1e-5f)) << "the arc's step goes on";
  // The pivot moves from 0 to 1 over 50, so one step of 0.25 adds 0.005.
  EXPECT_NEAR(final.BankPivotXDelta, 0.005f, 1e-6f);
  EXPECT_EQ(final.Curve.Get(), &last);

  const RacetrackSegment beyond = track.GetSegment(int(track.Segments().size()) + 1);
  EXPECT_EQ(beyond.Direction, final.Direction);
  EXPECT_EQ(beyond.Widening, final.Widening);
  // Beyond the end the road no longer bends or widens, so the changes that the final segment still
  // carried are zero here.
  EXPECT_EQ(beyond.DirectionDelta, Vec3{});
  EXPECT_EQ(beyond.WideningDelta, RacetrackWidening::zero);
  EXPECT_EQ(beyond.Curve.Get(), &last);

  track.MeshOverrun = RacetrackMeshOverrunOption::Loop;
  track.InvalidatePath();
  const RacetrackSegment again = track.GetSegment(int(track.Segments().size()));
  // When looping, the final segment stands in for segment 0 of the next lap, so the index after it
  // gives segment 1.
  EXPECT_EQ(again.Direction, track.GetSegment(1).Direction);
  EXPECT_EQ(again.Curve.Get(), &last) << "not the first curve, whose segment it copies";
}

TEST_F(PathTest, DegenerateCurvesGiveFewSegmentsAndNoNaN) {
  // A length of zero, a negative length, a Bezier curve ending where it starts and one shorter
  // than a single step: together they still yield two segments.
  Racetrack& track = MakeTrack({{0, {5, 5, 0}}, {-3, {5, 5, 0}}, {}, {}});
  EndAt(CurveOf(track, 2), {0, 0, 0});
  EndAt(CurveOf(track, 3), {0, 0, 0.1f});
  ASSERT_EQ(track.Segments().size(), 2u);
  for (const auto& segment : track.Segments()) EXPECT_TRUE(IsFinite(segment.Position + segment.Direction));

  track.SegmentLength = 0;
  track.InvalidatePath();
  // A step of 0 could never cover a curve. The error comes when the path is built, not when it is
  // invalidated.
  EXPECT_THROW(track.Path(), std::invalid_argument);
}

TEST_F(PathTest, EverySegmentButTheLastLeadsExactlyToTheNext) {
  // The arc ends a tenth into its last segment, and a Bezier curve's steps are chords, not tangents.
  Racetrack& track = MakeTrack({{10.1f, {0, 30, 10}}, {}});
  CurveOf(track, 0).BankPivotX = 1;
  CurveOf(track, 0).Widening = {2, 0};
  EndAt(CurveOf(track, 1), {10, 3, 25});
  track.InvalidatePath();
  const auto& segments = track.Segments();
  for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
    const RacetrackSegment &segment = segments[i], &next = segments[i + 1];
    // Exact equality is intended: neighbouring pieces of road must share an edge, and the
    // slightest difference would open a gap.
    ASSERT_EQ(segment.PositionDelta, next.Position - segment.Position) << i;
    ASSERT_EQ(segment.BankPivotXDelta, next.BankPivotX - segment.BankPivotX) << i;
    ASSERT_EQ(segment.WideningDelta, next.Widening - segment.Widening) << i;
  }
  // Segment 40 starts at 10 of 10.1, where the pivot is 10 / 10.1 = 0.990. The next segment begins
  // the second curve at pivot 1, leaving 0.0099 to cover instead of a full step of 0.0248.
  EXPECT_NEAR(segments[40].BankPivotXDelta, 1 - 40 * 0.25f / 10.1f, 1e-5f);
}

TEST_F(PathTest, PastTheEndItGoesStraightOnOrStartsAgain) {
  Racetrack& track = MakeTrack({{50, {0, 90, 0}}});
  // An index before the start gives the first segment.
  EXPECT_EQ(track.GetSegment(-3).Position, Vec3{});
  // Three segments past number 200, straight along the final heading of +x, is 3 * 0.25 = 0.75.
  EXPECT_THAT(track.GetSegment(203).Position, IsNear(track.GetSegment(200).Position + Vec3(0.75f, 0, 0), 1e-4f));

  track.MeshOverrun = RacetrackMeshOverrunOption::Loop;
  track.InvalidatePath();
  // Index 201 is segment 1 of the next lap, moved by LoopYOffset so that the overlapping road
  // surfaces do not coincide.
  EXPECT_EQ(track.GetSegment(201).Position, Vec3(0, -0.001f, 0.25f));

  Racetrack& empty = MakeTrack({});
  empty.MeshOverrun = RacetrackMeshOverrunOption::Loop;
  empty.InvalidatePath();
  EXPECT_EQ(empty.RacetrackLength(), 0.25f);
  // A track without curves has just its final segment and nothing to repeat, so even when looping
  // it goes straight on: 4 * 0.25 = 1.
  EXPECT_EQ(empty.GetSegment(4).Position, Vec3(0, 0, 1));
}

TEST(Segment, BanksAboutItsPivotByRotationOrShear) {
  const RacetrackSegment segment{
      .Position = {0, 1, 0}, .PositionDelta = {1, 0, 0}, .Direction = {0, 90, 45}, .BankPivotX = 2, .Length = 1};
  const Mat4 rotated = segment.GetSegmentToTrack(0.5f), sheared = segment.GetShearSegmentToTrack(0.5f);
  // The pivot, 2 to the right, keeps its height under any bank. With the road heading along +x,
  // right is -z.
  EXPECT_THAT(MultiplyPoint(rotated, {2, 0, 0.5f}), IsNear(Vec3(0.5f, 1, -2), 1e-5f));
  // One unit beyond the pivot, a bank of 45 swings the point up and out by 0.7071 each.
  EXPECT_THAT(MultiplyPoint(rotated, {3, 0, 0.5f}), IsNear(Vec3(0.5f, 1.7071f, -2.7071f), 1e-4f));
  // Shearing raises the point by tan 45 = 1 for the unit beyond the pivot but leaves its sideways
  // distance alone, so y is 1 + 1 + 1 and z stays -3.
  EXPECT_THAT(MultiplyPoint(sheared, {3, 1, 0.5f}), IsNear(Vec3(0.5f, 3, -3), 1e-5f));
}

TEST(Segment, ShearsNoSteeperThan89Degrees) {
  // The rise of a point one unit out is the tangent of the bank: tan 85 is 11.43. At 95 and -120
  // the bank is held at 89 and -89, since the tangent has no limit near 90 and changes sign past
  // it.
  for (const auto& [bank, rise] : {std::pair{45.0f, 1.0f}, {85, 11.4301f}, {95, 57.29f}, {-120, -57.29f}}) {
    const RacetrackSegment segment{.Direction = {0, 0, bank}, .Length = 1};
    EXPECT_NEAR(MultiplyPoint(segment.GetShearSegmentToTrack(0.5f), {1, 0, 0.5f}).y, rise, 1e-2f) << bank;
  }
  // Pitch shears y along z alone, and leaves x and y as they are.
  const RacetrackSegment pitched{.Direction = {30, 0, 0}, .Length = 1};
  const Mat4 sheared = pitched.GetShearSegmentToTrack(0);
  EXPECT_THAT(MultiplyVector(sheared, Axis::Forward), IsNear(Vec3(0, std::tan(Pi / 6), 1), 1e-5f));
  EXPECT_THAT(MultiplyVector(sheared, Axis::Right), IsNear(Axis::Right, 1e-5f));
  EXPECT_THAT(MultiplyVector(sheared, Axis::Up), IsNear(Axis::Up, 1e-5f));
}

TEST(Segment, HashesItsShapeInOrderWithAnglesWrappedButNotWhereItLiesOrHeads) {
  const RacetrackSegment segment{.Position = {5, 6, 7},
                                 .PositionDelta = {0, 0, 1},
                                 .Direction = {370, 33, -200},
                                 .DirectionDelta = {1, 2, 3},
                                 .BankPivotX = 1.5f,
                                 .BankPivotXDelta = 0.125f,
                                 .Widening = {4, 5},
                                 .WideningDelta = {6, 7},
                                 .Length = 0.25f};
  SimpleHasher expected;
  // This is the order in which values are fed: length, pitch, bank, pivot and its change,
  // direction change, widening and its change. Pitch 370 wraps to 10 and bank -200 to 160.
  // Position, PositionDelta and yaw are absent.
  for (const float value : {0.25f, 10.0f, 160.0f, 1.5f, 0.125f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f})
    expected.Float(value);
  const auto hash = [](const RacetrackSegment& hashed) {
    SimpleHasher hasher;
    hashed.CalcHash(hasher);
    return hasher.Hash();
  };
  EXPECT_EQ(hash(segment), expected.Hash());
  RacetrackSegment moved = segment;
  moved.Position = {-50, 0, 3};
  moved.Direction.y = 170;
  EXPECT_EQ(hash(moved), expected.Hash());
}

TEST_F(PathTest, SectionsHashByShapeNotByPlace) {
  const Racetrack& track = MakeTrack({{10}, {32, {0, 64, 0}}, {10}});
  const auto hash = [&](float start) {
    MD5Hasher hasher;
    RacetrackPathSection{&track.Path(), start, start + 4}.CalcHash(hasher);
    return hasher.Hash();
  };
  // 0 to 4 and 44 to 48 both lie on straights, and 12 to 16 and 30 to 34 both lie in the arc,
  // which covers 10 to 42.
  EXPECT_EQ(hash(0), hash(44));
  EXPECT_EQ(hash(12), hash(30));
  EXPECT_NE(hash(0), hash(12));
  // Both stretches are straight, but the second begins half a segment in, and that offset counts
  // as part of its shape.
  EXPECT_NE(hash(0), hash(0.125f));
}

TEST_F(PathTest, ABezierCurveClimbsWithNegativePitchAndTurnsRightWithPositiveYaw) {
  // Halfway along, the tangent is (0, 15, 38.35) turned toward the end: atan(15 / 38.35) is 21.36 degrees.
  struct Case {
    Vec3 End;
    float Pitch, Yaw;
  };
  // The curve leaves and arrives level and unturned, so it is an S, steeper in the middle than the
  // straight line to its end, which climbs at atan(10 / 40) = 14 degrees.
  for (const Case& test : {Case{{0, 10, 40}, -21.36f, 0},
                           {{0, -10, 40}, 21.36f, 0},
                           {{10, 0, 40}, 0, 21.36f},
                           {{-10, 0, 40}, 0, -21.36f}}) {
    Racetrack& track = MakeTrack({{}});
    EndAt(CurveOf(track, 0), test.End);
    const RacetrackSegment& middle = track.Segments()[track.Segments().size() / 2];
    EXPECT_NEAR(middle.Direction.x, test.Pitch, 0.3f) << testing::PrintToString(test.End);
    EXPECT_NEAR(middle.Direction.y, test.Yaw, 0.3f) << testing::PrintToString(test.End);
  }
}

TEST_F(PathTest, BankAndWideningBlendTowardTheStartValuesBeyondEitherEnd) {
  // Both curves bank to 30 and widen left to 3 and right to 1; beyond the ends stand the start's 0, 0 and 1. A
  // quarter into each curve, unclamped blends of (0, 0, 30, 30) and (0, 30, 30, 0) give 6.0936 and 32.8122.
  Racetrack& track = MakeTrack({{10, {0, 0, 30}}, {10, {0, 0, 30}}});
  track.StartCurveWidening = {0, 1};
  track.BankAngleInterpolation = track.WideningInterpolation = Racetrack1DInterpolationType::BezierUnclamped;
  for (const auto& curve : track.Curves()) curve->Widening = {3, 1};
  track.InvalidatePath();
  // Segments 10 and 50 lie 2.5 and 12.5 along, a quarter into each curve. The left widening
  // follows the same blend at a tenth of the size, since 3 is a tenth of 30. The right one is 1
  // throughout and must not move.
  for (const auto& [segment, bank] : {std::pair{10, 6.0936f}, {50, 32.8122f}}) {
    EXPECT_NEAR(track.GetSegment(segment).Direction.z, bank, 1e-3f) << segment;
    EXPECT_NEAR(track.GetSegment(segment).Widening.Left, bank / 10, 1e-4f) << segment;
    EXPECT_NEAR(track.GetSegment(segment).Widening.Right, 1, 1e-5f) << segment;
  }
}

TEST_F(PathTest, TheBankPivotMovesEvenlyOverEachCurve) {
  Racetrack& track = MakeTrack({{10}, {10}, {}});
  track.StartBankPivotX = 1;
  CurveOf(track, 0).BankPivotX = CurveOf(track, 1).BankPivotX = 3;
  EndAt(CurveOf(track, 2), {0, 0, 30});
  CurveOf(track, 2).BankPivotX = -1;
  track.InvalidatePath();
  // The first curve goes from 1 to 3 in 40 steps: 1 + 2 * 10 / 40 = 1.5 and 1 + 2 * 39 / 40 =
  // 2.95. The second begins and ends at 3.
  for (const auto& [segment, pivot] : {std::pair{10, 1.5f}, {39, 2.95f}, {40, 3}, {79, 3}}) {
    EXPECT_NEAR(track.GetSegment(segment).BankPivotX, pivot, 1e-4f) << segment;
  }
  EXPECT_NEAR(track.GetSegment(10).BankPivotXDelta, 0.05f, 1e-6f);
  // The Bezier curve's length is known once the path has been built, which the lookups above have
  // made happen. Its segments start at index 80, and the pivot falls from 3 to -1 over them.
  const int bezierSegments = int(std::lround(CurveOf(track, 2).Length / 0.25f));
  for (const int step : {1, bezierSegments / 2, bezierSegments}) {
    EXPECT_NEAR(track.GetSegment(80 + step).BankPivotX, 3 - 4 * float(step) / float(bezierSegments), 1e-4f) << step;
  }
}

TEST_F(PathTest, AnUprightSegmentFacesAlongItsHeading) {
  // A path without curves is enough, because the segment to place is passed in.
  const RacetrackPath path({}, {});
  Object& object = Object::Create("Post");
  // Straight up or down, the heading comes from the banked right axis; otherwise the bank plays no part.
  for (const Vec3& direction : {Vec3(-90, 90, 0), Vec3(90, 90, 0), Vec3(-80, 90, 0), Vec3(40, 90, 30)}) {
    path.GetSegmentTransform({.Position = {1, 2, 3}, .Direction = direction, .Length = 1}, object);
    EXPECT_THAT(object.Forward(), IsNear(Axis::Right, 1e-5f)) << testing::PrintToString(direction);
    EXPECT_THAT(object.Up(), IsNear(Axis::Up, 1e-5f)) << testing::PrintToString(direction);
    EXPECT_EQ(object.Position(), Vec3(1, 2, 3));
  }
}

}  // namespace
}  // namespace wd
