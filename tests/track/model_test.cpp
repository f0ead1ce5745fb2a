/*
 * Puts tracks through the edits that change their shape and reads back the curves, segments and
 * objects that result: joining connectors, adding, inserting and splitting curves, closing a
 * circuit, placing objects along the road. A test builds its track with MakeTrack, sets fields,
 * calls the editing method and compares. The path is computed once and then kept, so a changed
 * setting reaches Segments() after InvalidatePath(). The yaw of a curve counts from the heading at
 * which the curve starts, which is why joining and closing have to subtract the turns made before
 * it.
 */
#include "track/model/racetrack_relative.h"
#include "track/track_test.h"

namespace wd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TrackModelTest : public TrackTest {
 protected:
  // The connector hangs below a junction object of its own, so a test that needs a
  // RacetrackJunction can add one to the connector's parent.
  static RacetrackConnector& MakeConnector(Vec3 position, Vec3 angles) {
    return Object::Create("Junction").AddChild("Connector", position, Euler(angles)).Add<RacetrackConnector>();
  }
};

TEST_F(TrackModelTest, ThePathIsKeptUntilInvalidatedAndAGroupOverridesItsSettings) {
  // Segments are 0.25 long here: a length of 10 gives 40 of them, and one final segment stands at
  // the end, hence 41. With the group's length of 1 the same road gives 10 + 1 = 11.
  Racetrack& track = MakeTrack({{10}});
  EXPECT_EQ(track.Segments().size(), 41u);
  Object& group = Object::Create("Group");
  group.Add<RacetrackGroup>().SegmentLength = 1;
  track.Owner().SetParent(&group);
  // Gaining a parent group does not discard the kept path, so the old count stands until the path
  // is invalidated.
  EXPECT_EQ(track.Segments().size(), 41u);
  track.InvalidatePath();
  EXPECT_EQ(track.Segments().size(), 11u);
}

TEST_F(TrackModelTest, TracksAreListedInOrderWhileTheyLive) {
  Racetrack& first = MakeTrack({{10}});
  // The copy brings its own curve objects, and these must answer to the copy rather than to the
  // track they were cloned from, as the check on Track() below shows.
  auto& second = Instantiate(first.Owner()).Require<Racetrack>();
  auto& connector = MakeConnector({}, {});
  EXPECT_EQ(connector.GetConnectedRacetrack(), nullptr);
  // Both tracks now refer to the same connector. The answer is the first match in list order, so
  // creation order decides between them.
  first.EndConnector = second.StartConnector = connector;
  EXPECT_EQ(connector.GetConnectedRacetrack(), &first);
  EXPECT_EQ(&CurveOf(second, 0).Track(), &second);
  EXPECT_EQ(Racetrack::Instance.Get(), &second) << "the one created last";

  second.Owner().Destroy();
  // The list is read after a frame has run, since the destroyed track is expected to be gone by
  // then. Instance does not fall back to the surviving first track; it becomes empty.
  RunFrames(1);
  EXPECT_THAT(Racetrack::AllRacetracks(), ElementsAre(&first));
  EXPECT_FALSE(Racetrack::Instance);
}

TEST_F(TrackModelTest, ConnectingBendsBothEndsToTheConnectors) {
  Racetrack& track = MakeTrack({{10, {0, 20, 0}}, {10, {0, 5, 0}}});
  EndAt(CurveOf(track, 1), {});
  CurveOf(track, 1).BankPivotX = 2;
  track.EndConnector = MakeConnector({0, 0, 10}, {-5, 30, -8});
  track.ConnectRacetrack();
  // The connector's yaw is 30 and the first curve already turns 20, so 10 remains for the last
  // one. Pitch and bank are taken over as they are.
  EXPECT_THAT(CurveOf(track, 1).Angles, IsNear(Vec3(-5, 10, -8), 1e-3f));
  EXPECT_EQ(CurveOf(track, 1).EndPosition, Vec3(0, 0, 10));
  // Joining a connector also clears the bank pivot at that end, here from 2 to 0.
  EXPECT_EQ(CurveOf(track, 1).BankPivotX, 0);

  track.StartConnector = MakeConnector({1, 2, 3}, {0, -90, 0});
  track.ConnectRacetrackStart();
  EXPECT_EQ(track.StartCurvePosition, Vec3(1, 2, 3));
  // The track leaves facing away from the start connector: -90 + 180 = 90.
  EXPECT_NEAR(track.StartCurveAngles.y, 90, 1e-3f);
  EXPECT_EQ(CurveOf(track, 0).Angles.y, 20);
  // Turning the start must not turn the far end. The road ended at yaw 20 + 10 = 30; with a start
  // of 90 and the first curve's 20, the last curve needs 30 - 110 = -80.
  EXPECT_NEAR(CurveOf(track, 1).Angles.y, -80, 1e-3f);
}

// The first curve has a length and a turn but no end position, so it keeps its yaw of 20. The next
// one absorbs the whole change, 5 - 90 = -85, which restores the heading behind it and lets the
// third keep its 7.
TEST_F(TrackModelTest, OnlyTheFirstBezierCurveTakesUpTheStartConnectorsTurn) {
  Racetrack& track = MakeTrack({{10, {0, 20, 0}}, {10, {0, 5, 0}}, {10, {0, 7, 0}}});
  EndAt(CurveOf(track, 1), {0, 0, 20});
  EndAt(CurveOf(track, 2), {0, 0, 30});
  track.StartBankPivotX = 3;
  track.StartConnector = MakeConnector({}, {0, -90, 0});
  track.ConnectRacetrackStart();
  EXPECT_NEAR(track.StartCurveAngles.y, 90, 1e-3f);
  EXPECT_EQ(track.StartBankPivotX, 0);
  EXPECT_EQ(CurveOf(track, 0).Angles.y, 20);
  EXPECT_NEAR(CurveOf(track, 1).Angles.y, -85, 1e-3f);
  EXPECT_EQ(CurveOf(track, 2).Angles.y, 7);
}

TEST_F(TrackModelTest, EditedTracksAndGroupsStartFromTheEditorsSettings) {
  Racetrack& track = MakeTrack({});
  EXPECT_EQ(track.BankAngleInterpolation, Racetrack1DInterpolationType::Linear);
  EXPECT_FALSE(track.RemoveInternalFaces);
  EXPECT_EQ(track.LoopYOffset, -0.001f);
  const EditorSettings own = track.GetEditorSettings();
  EXPECT_TRUE(own.MoveStartToOrigin && own.CreateEndMarker && !own.CreateStartMarker);
  EXPECT_EQ(own.AlignStart, AlignStartOption::AllAxes);

  // Reset swaps the values of a constructed track for those an edited one begins with, so the two
  // sets must be checked separately.
  track.Reset();
  EXPECT_EQ(track.BankAngleInterpolation, Racetrack1DInterpolationType::Bezier);
  EXPECT_EQ(track.WideningInterpolation, Racetrack1DInterpolationType::Linear);
  EXPECT_TRUE(track.RemoveInternalFaces);
  EXPECT_EQ(track.LoopYOffset, 0.001f) << "above, where a constructed track lies below";

  auto& group = track.Owner().Add<RacetrackGroup>();
  group.BankAngleInterpolation = Racetrack1DInterpolationType::BezierUnclamped;
  group.Reset();
  // The group sits on the track's own object. Had its BezierUnclamped outlived Reset, it would
  // have overridden the track's Bezier here.
  EXPECT_EQ(track.GetRacetrackPathParams().BankAngleInterpolation, Racetrack1DInterpolationType::Bezier);
  EXPECT_TRUE(group.MoveStartToOrigin && group.CreateEndMarker && !group.CreateStartMarker);
}

TEST_F(TrackModelTest, AJunctionMovesItsConnectorToEitherEnd) {
  const Racetrack& track = MakeTrack({{20, {0, 90, 0}}, {10}});
  for (const float scale : {1.0f, 2.0f}) {
    auto& connector = MakeConnector({3, 0, 5}, {0, 40, 0});
    // A scaled connector must land on the same spot and face the same way as an unscaled one.
    connector.Owner().SetLocalScale(Vec3{scale});
    auto& junction = connector.Owner().Parent()->Add<RacetrackJunction>();
    // The last argument picks the end: false is the track's end, where the connector faces along
    // the road, and true its start, where it faces back against the road.
    junction.AlignConnectorToRacetrack(connector, track, false);
    EXPECT_THAT(connector.Owner().Position(), IsNear(CurveOf(track, 1).EndPosition, 1e-3f)) << scale;
    EXPECT_THAT(connector.Owner().Forward(), IsNear(Axis::Right, 1e-3f)) << scale;
    junction.AlignConnectorToRacetrack(connector, track, true);
    EXPECT_THAT(connector.Owner().Position(), IsNear(Vec3{}, 1e-3f)) << scale;
    EXPECT_THAT(connector.Owner().Forward(), IsNear(-Axis::Forward, 1e-3f)) << scale;
  }

  // Ending on an arc, the connector takes the heading at the far end of the final segment, one step further round.
  const Racetrack& bend = MakeTrack({{20, {0, 90, 0}}});
  auto& connector = MakeConnector({}, {});
  connector.Owner().Parent()->Add<RacetrackJunction>().AlignConnectorToRacetrack(connector, bend, false);
  // The arc has 20 / 0.25 = 80 steps of 90 / 80 = 1.125 degrees, and one step past 90 is 91.125.
  EXPECT_THAT(connector.Owner().Forward(), IsNear(Euler(0, 91.125f, 0) * Axis::Forward, 1e-4f));
}

TEST_F(TrackModelTest, NewCurvesAreModelledOnTheOneBefore) {
  Racetrack& track = MakeTrack({{10, {0, 90, 15}}});
  EndAt(CurveOf(track, 0), {20, 0, 20});
  RacetrackCurve& last = CurveOf(track, 0);
  last.Widening = {1, 2};
  last.BankPivotX = 1.5f;
  last.IsJump = last.RaiseTerrain = true;
  last.CanRespawn = last.LowerTerrain = false;
  RacetrackCurve& added = track.AddCurve();
  EXPECT_EQ(added.Type, RacetrackCurveType::Bezier);
  // The new curve runs 50 straight ahead from (20, 0, 20), where the road heads right: 20 + 50 =
  // 70. Its own yaw is therefore 0, while the bank of 15 carries on.
  EXPECT_THAT(added.EndPosition, IsNear(Vec3(70, 0, 20), 1e-3f));
  EXPECT_EQ(added.Angles, Vec3(0, 0, 15));
  EXPECT_EQ(added.Widening, (RacetrackWidening{1, 2}));
  EXPECT_EQ(added.BankPivotX, 1.5f);
  EXPECT_TRUE(added.IsJump && added.RaiseTerrain);
  EXPECT_FALSE(added.CanRespawn || added.LowerTerrain);

  // The new curve goes in behind the one at the given index, and the later ones are renumbered, so
  // the curve added before moves from 1 to 2.
  RacetrackCurve& inserted = track.InsertCurve(0);
  EXPECT_EQ(&CurveOf(track, 1), &inserted);
  EXPECT_EQ(inserted.Index, 1);
  EXPECT_EQ(added.Index, 2);
}

TEST_F(TrackModelTest, ACircuitClosesOnItsStartOnce) {
  EXPECT_THAT([] { MakeTrack({}).CreateCircuit(); },
              ThrowsMessage<std::logic_error>("Must have at least 1 curve to create a circuit"));
  Racetrack& track = MakeTrack({{100, {0, 270, 10}}});
  EXPECT_NE(track.CreateCircuit(), nullptr);
  // A circuit that is already closed gets no second closing curve; the null result and the
  // unchanged count of 2 show it.
  EXPECT_EQ(track.CreateCircuit(), nullptr);
  EXPECT_EQ(track.Curves().size(), 2u);
  EXPECT_EQ(track.Segments().back().Position, Vec3{});
  // The heading at the end is 270 + 90 = 360 and is not wrapped to 0, so the yaw stays continuous
  // along the path.
  EXPECT_THAT(track.Segments().back().Direction, IsNear(Vec3(0, 360, 0), 1e-3f));

  Racetrack& tilted = MakeTrack({{100, {0, 270, 10}}});
  tilted.StartCurveAngles = {3, 20, 6};
  tilted.StartCurveWidening = {1, 2};
  tilted.StartCurvePosition = {1, 2, 3};
  tilted.InvalidatePath();
  // The start was changed after the track was made. The path is rebuilt and the curve objects are
  // moved onto it first, because the closing curve aims at the place where the first of them
  // stands.
  Trackloom::PositionCurves(tilted.Curves(), tilted.Path());
  const RacetrackCurve& closing = *tilted.CreateCircuit();
  EXPECT_THAT(closing.EndPosition, IsNear(Vec3(1, 2, 3), 1e-5f)) << "where the first curve object stands";
  // Yaw: 20 + 270 + 90 = 380, one full turn past the start's 20. Pitch and bank repeat the start's
  // 3 and 6.
  EXPECT_THAT(closing.Angles, IsNear(Vec3(3, 90, 6), 1e-4f));
  EXPECT_EQ(closing.Widening, (RacetrackWidening{1, 2}));
}

TEST_F(TrackModelTest, SplittingLeavesTheRoadWhereItWas) {
  auto& road = MakeTemplate();
  Racetrack& track = MakeTrack({{50, {5, 40, -10}, &road}, {50, {0, -70, -10}}, {50}});
  const Ref connector = MakeConnector({}, {});
  track.EndConnector = connector;
  track.MeshOverrun = RacetrackMeshOverrunOption::Loop;
  CurveOf(track, 0).Widening = {1, 0};
  CurveOf(track, 1).Widening = {2, 0};
  // Distance 75 lies 25 into the second curve, so after the split the same spot is at 25 on the
  // new track.
  const Pose before = track.PoseAt(75, {2, 0});

  Racetrack& rest = track.SplitAtCurve(1);
  EXPECT_EQ(rest.StartCurveWidening, (RacetrackWidening{1, 0})) << "where the curve before ends";
  // What is left of the first track no longer meets its own start, so looping past its end is
  // switched off.
  EXPECT_EQ(track.MeshOverrun, RacetrackMeshOverrunOption::Extrapolate);
  EXPECT_THAT(rest.PoseAt(25, {2, 0}).Position, IsNear(before.Position, 1e-2f));
  EXPECT_EQ(track.Curves().size(), 1u);
  EXPECT_EQ(CurveOf(rest, 1).Index, 1);
  // The split-off curve had no template and was drawn with the one laid before it. It must now
  // hold that template itself, as the curve it inherited from stays on the other track.
  EXPECT_EQ(CurveOf(rest, 0).Template.Get(), &road);
  EXPECT_EQ(rest.EndConnector, connector);
  EXPECT_FALSE(track.EndConnector);

  auto& other = MakeTemplate();
  CurveOf(rest, 1).Template = other;
  EXPECT_EQ(CurveOf(rest.SplitAtCurve(1), 0).Template.Get(), &other);

  Racetrack& three = MakeTrack({{10, {}, &road}, {10, {}, &other}, {10}});
  EXPECT_EQ(CurveOf(three.SplitAtCurve(2), 0).Template.Get(), &other) << "the template last laid before the split";
}

TEST_F(TrackModelTest, ARelativeObjectStaysOnItsCurve) {
  Racetrack& track = MakeTrack({{30}, {50}, {10}});
  track.Owner().SetWorldPose({{0, 5, 0}, Euler(0, 90, 0)});
  auto& relative = CurveOf(track, 1).Owner().AddChild("Sign").Add<RacetrackRelative>();
  relative.position = {2, 1, 80};
  relative.rotation = Euler(0, 90, 0);
  relative.PositionOnRacetrack();
  // Distance along is clamped to the curve's length, 80 to 50, and the clamped value is written
  // back to the field.
  EXPECT_EQ(relative.position.z, 50);
  // The track heads along world x from height 5: 30 + 50 = 80 along, 5 + 1 = 6 up, and 2 to the
  // right is -2 in z.
  EXPECT_THAT(relative.Owner().Position(), IsNear(Vec3(80, 6, -2), 1e-3f));
  EXPECT_THAT(relative.Owner().Forward(), IsNear(-Axis::Forward, 1e-3f));

  relative.rotation = Euler(30, 0, 0);  // turned in the road's frame, not the world's
  relative.PositionOnRacetrack();
  // A pitch of 30 in the road's frame dips the heading: cos 30 = 0.866 along x and -0.5 in y. A
  // turn about the world's x axis would have left it unchanged.
  EXPECT_THAT(relative.Owner().Forward(), IsNear(Vec3(0.866f, -0.5f, 0), 1e-3f));

  CurveOf(track, 1).Index = 7;
  relative.position.z = 10;
  relative.PositionOnRacetrack();
  EXPECT_THAT(relative.Owner().Position(), IsNear(Vec3(80, 6, -2), 1e-3f)) << "a curve out of its list places nothing";

  // Below the track object instead of a curve, the distance counts along the whole track and is
  // clamped to the track's length.
  auto& onTrack = track.Owner().AddChild("Board").Add<RacetrackRelative>();
  onTrack.position = {0, 0, 1000};
  onTrack.PositionOnRacetrack();
  EXPECT_EQ(onTrack.position.z, track.RacetrackLength());
  EXPECT_THAT(onTrack.Owner().Position(), IsNear(Vec3(track.RacetrackLength(), 5, 0), 1e-3f));
}

TEST_F(TrackModelTest, AStrayCurveSaysWhatItLacks) {
  auto& curve = Object::Create("Bend").Add<RacetrackCurve>();
  EXPECT_THAT([&] { curve.Track(); }, ThrowsMessage<std::logic_error>(HasSubstr("Curve (Bend) parent is not set.")));
  // A parent alone is not enough. It must carry a Racetrack, and the two failures have different
  // messages.
  curve.Owner().SetParent(&Object::Create("Folder"));
  EXPECT_THAT([&] { curve.Track(); }, ThrowsMessage<std::logic_error>(HasSubstr("does not have a 'Racetrack'")));
}

}  // namespace
}  // namespace wd
