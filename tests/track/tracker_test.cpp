/*
 * Carries a weightless body along small tracks read from JSON and checks what two trackers make of
 * it: the current curve, whether the car is above road, laps, and where a lost car is put back.
 * Load comes first, since it builds the tracks and hands the first one to the tracker. Each Visit
 * then sets a pose and runs a single frame in which the tracker can respond, and Carry strings
 * such visits together. Typed tests run for both trackers, the others for one.
 */
#include "content/tracks/track_loader.h"
#include "track/track_test.h"
#include "track/tracking/car_tracker.h"
#include "track/tracking/coroutine_util.h"
#include "track/tracking/progress_tracker.h"

namespace wd {
namespace {

using testing::ElementsAre;

// Curves 0 to 5 start at about 0, 40, 102.8, 112.8, 142.8 and 174.2 m, as a half turn of radius 20
// is 62.8 m long and a quarter turn 31.4 m. The distances in the tests below follow from these.
constexpr const char* Ring = R"([{"curves": [
  {"length": 40}, {"radius": 20, "turn": 180}, {"gap": 10}, {"length": 30, "respawn": false}, {"radius": 20, "turn": 90},
  {"to": "start"}]}])";
constexpr const char* Fork = R"([{"curves": [{"length": 40}], "junction": "fork.stem"},
                                 {"start": "fork.right", "curves": [{"length": 40}]}])";
/// Two roads run into one: the first and the last end at the junction, the middle one leaves it.
constexpr const char* Merge = R"([{"curves": [{"length": 40}], "junction": "merge.stem"},
                                  {"start": "merge.right", "curves": [{"length": 40}]},
                                  {"start": [-70, 0, 90], "heading": 90, "curves": [{"length": 20}, {"to": "merge.left"}]}])";

/// A weightless body is carried along the road, with either tracker.
template <class Tracker>
class TrackerTest : public TrackTest {
 protected:
  void Load(const char* json) {
    Tracks = LoadTracks(DataNode::Parse(json, "test.json"), Object::Create("Tracks")).Tracks;
    for (const auto& track : Tracks) Trackloom::Rebuild(*track);
    Car.racetrack = Tracks[0];
    Body.UseGravity = false;
  }
  void Visit(const Pose& pose) {
    Body.Owner().SetWorldPose(pose);
    // Slightly more than one physics step, so that rounding cannot leave the frame just short of a
    // step.
    RunFrames(1, Time::PhysicsStep * 1.001f);
  }
  /// Distances wrap round the first track.
  void Carry(float from, float to) {
    // MoveTowards stops exactly at the target, so the != test ends the loop in either direction.
    // The target itself is not visited: Carry(1, 50) ends at 49. Repeat brings a negative distance
    // back onto the track, so -18 becomes 18 m before the end.
    for (float z = from; z != to; z = MoveTowards(z, to, 2)) {
      Visit(Tracks[0]->PoseAt(Repeat(z, Tracks[0]->RoadLength()), {0, 1}));
    }
  }

  std::vector<Ref<Racetrack>> Tracks;
  // Body must stay declared before Car, whose initialiser uses it.
  RigidBody& Body = Object::Create("Car").Add<RigidBody>();
  Tracker& Car = Body.Owner().template Add<Tracker>();
};

using Trackers = testing::Types<RacetrackCarTracker, RacetrackProgressTracker>;
TYPED_TEST_SUITE(TrackerTest, Trackers, );

TYPED_TEST(TrackerTest, CountsAndTimesLapsOverAJumpButNotOneThatWasDrivenBackwards) {
  this->Load(Ring);
  auto& car = this->Car;
  const float lap = this->Tracks[0]->RoadLength();
  car.CanGoBackwards = true;
  this->Carry(1, lap + 10);
  EXPECT_EQ(car.lapCount, 1);
  // Each visit covers 2 m in one physics step, so a lap takes half as many steps as it has metres.
  EXPECT_NEAR(car.LastLapTime, lap / 2 * Time::PhysicsStep, 0.06f);

  this->Carry(10, -20);
  EXPECT_EQ(car.currentCurve, 5);
  this->Carry(-20, 10);
  EXPECT_EQ(car.lapCount, 1);
  this->Carry(10, lap + 10);
  EXPECT_EQ(car.lapCount, 2);
  // The second lap holds the extra 30 m back and 30 m forward, so it took longer than the first.
  EXPECT_LT(car.BestLapTime, car.LastLapTime);
}

TYPED_TEST(TrackerTest, PutsALostCarBackAtRestOnTheLastCurveThatAllowsIt) {
  this->Load(Ring);
  auto& car = this->Car;
  car.OffRoadTimeout = 1;
  this->Carry(1, 130);
  ASSERT_EQ(car.currentCurve, 3);
  // Curve 0 lies behind curve 3, but also three curves ahead round the loop (4, 5, 0), so this
  // also expects the default CurveSearchAhead not to reach it.
  this->Visit(this->Tracks[0]->PoseAt(10, {0, 1}));
  EXPECT_FALSE(car.isAboveRoad) << "it does not look backwards unless told to";

  this->Body.Velocity = {0, 1, 0};
  // 0.9 s leaves the timer short of the 1 s timeout, and another 0.2 s takes it past.
  this->RunSeconds(0.9f);
  EXPECT_EQ(car.currentCurve, 3);
  this->RunSeconds(0.2f);
  // Curve 3 forbids respawning and curve 2 is the gap, so the search back ends at curve 1. That
  // curve starts at 40, and the car lands 2 m into it.
  EXPECT_EQ(car.currentCurve, 1);
  EXPECT_TRUE(car.isAboveRoad);
  EXPECT_EQ(this->Body.Velocity, Vec3{});
  EXPECT_THAT(this->Body.Position(), IsNear(this->Tracks[0]->PoseAt(42, {0, 0.75f}).Position, 1e-3f));
}

TYPED_TEST(TrackerTest, PutsTheCarBackOnlyOnceTheTimerHasPassedTheTimeout) {
  this->Load(Ring);
  auto& car = this->Car;
  const Pose lost{{500, 1, 500}};
  this->Visit(lost);
  car.offRoadTimer = 1;
  // Two more steps bring the timer from 1 to the timeout itself, which is not enough; the third
  // takes it past and sends the car back.
  car.OffRoadTimeout = 1 + 2 * Time::PhysicsStep;
  this->Visit(lost);
  this->Visit(lost);
  EXPECT_EQ(this->Body.Position(), lost.Position);
  this->Visit(lost);
  EXPECT_NE(this->Body.Position(), lost.Position);
  EXPECT_EQ(car.offRoadTimer, 0);
}

TYPED_TEST(TrackerTest, FollowsTheCarThroughAJunctionWithAnUnusedConnector) {
  this->Load(Fork);
  // The first track ends at 40, so here the car is over the junction, which counts as road while
  // the tracker keeps the track it came from.
  this->Visit({{0, 1, 50}});
  EXPECT_TRUE(this->Car.isAboveRoad);
  EXPECT_EQ(this->Car.racetrack, this->Tracks[0]);
  this->Visit(this->Tracks[1]->PoseAt(5, {0, 1}));
  EXPECT_EQ(this->Car.racetrack, this->Tracks[1]);
}

TYPED_TEST(TrackerTest, ATrackWithoutCurvesIsNoRoad) {
  this->Car.PutCarOnRoad();
  this->Car.racetrack = this->MakeTrack({});
  this->RunFrames(3);
  EXPECT_FALSE(this->Car.isAboveRoad);
  this->Car.PutCarOnRoad();
  EXPECT_THAT(this->TakeErrors(), ElementsAre("Racetrack instance not found. Cannot place car on track.",
                                              "Racetrack has no curves. Cannot place car on track."));
}

using CarTrackerTest = TrackerTest<RacetrackCarTracker>;
using ProgressTrackerTest = TrackerTest<RacetrackProgressTracker>;

TEST_F(CarTrackerTest, WillNotGuessAmongSeveralTracks) {
  Load(Fork);
  Car.racetrack = nullptr;
  RunFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Scene contains multiple racetracks.")));
}

TEST_F(ProgressTrackerTest, TellsWhereOnTheRoadTheCarIs) {
  Load(Ring);
  EXPECT_FALSE(Car.GetCarState().IsValid);
  const Pose road = Tracks[0]->PoseAt(60.1f, {2, 1});
  Visit({road.Position, road.Rotation * Euler(0, 20, 0)});
  Body.Velocity = road.Rotation * Vec3{0, 0, 10};
  const auto state = Car.GetCarState();
  // Segments are a quarter metre long: 60.1 / 0.25 is 240.4, so the car is 0.1 m into segment 240,
  // which starts at 60. The position is measured from that start. On a radius of 20 the road turns
  // about 0.3 degrees in 0.1 m, which the tolerances allow for.
  EXPECT_EQ(state.SegmentIndex, 240);
  EXPECT_NEAR(state.TrackDistance, 60.1f, 0.02f);
  EXPECT_NEAR(state.Angle, 20, 0.5f);
  EXPECT_THAT(state.Position, IsNear(Vec3(2, 1, 0.1f), 0.02f));
  EXPECT_THAT(state.Velocity, IsNear(Vec3(0, 0, 10), 0.1f));

  Car.currentCurve = 6;
  EXPECT_FALSE(Car.GetCarState().IsValid);
  EXPECT_THAT(TakeErrors(), ElementsAre("Curve index 6 out of range. Must be 0 - 5"));
}

TEST_F(ProgressTrackerTest, GivesUpOnALoopOfJumps) {
  Load(Ring);
  // With no curve left that is road, a search that passes over jumps would go round for ever.
  for (const auto& curve : Tracks[0]->Curves()) curve->IsJump = true;
  Visit({});
  EXPECT_THAT(Logged.Infos, ElementsAre(testing::HasSubstr("Infinite loop detected")));
}

TEST_F(ProgressTrackerTest, WalksOnPastATrackThatWasNeverMeasured) {
  Load(Fork);
  Tracks[1]->CurveInfos.reset();
  Visit({{0, 1, 30}});
  EXPECT_TRUE(Car.isAboveRoad);
  Visit(Tracks[1]->PoseAt(5, {0, 1}));
  EXPECT_FALSE(Car.isAboveRoad);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ProgressTrackerTest, ItsRoutinesRunInTurnOnRealTime) {
  using namespace RacetrackCoroutineUtil;
  Load(Fork);
  // Stops scaled time, so the routine can move on only by unscaled time.
  Time::SetScale(0);
  RunFrames(1, 0.04f);
  std::vector<float> calls;
  const auto note = [&](float value) { calls.push_back(value); };
  Car.StartRoutine(Then(Then(EmptyCoroutine(), LerpUnscaled(0.1f, note)), [&] { note(-1); }));
  RunFrames(5, 0.04f);
  // Frames of 0.04 s over a duration of 0.1 s give 0.4, 0.8 and 1.2, which is held at 1. The -1
  // comes last because the next routine waits for the one before it to end.
  EXPECT_THAT(calls, ElementsAre(testing::FloatEq(0.4f), testing::FloatEq(0.8f), 1, -1));
}

TYPED_TEST(TrackerTest, LooksBehindTheCarOnlyWhenItMayGoBackwards) {
  this->Load(Ring);
  auto& car = this->Car;
  for (const bool backwards : {false, true}) {
    car.CanGoBackwards = backwards;
    this->Carry(1, 50);
    ASSERT_EQ(car.currentCurve, 1);
    this->Visit(this->Tracks[0]->PoseAt(30, {0, 1}));
    EXPECT_EQ(car.isAboveRoad, backwards);
    EXPECT_EQ(car.currentCurve, backwards ? 0 : 1);
  }
}

TYPED_TEST(TrackerTest, PutsTheCarBackTurnedWithTheTrackAndStill) {
  this->Load(Ring);
  Racetrack& track = *this->Tracks[0];
  // The track moves after it was built, so the car must be placed by the pose the track has now,
  // not by where it stood then.
  track.Owner().SetWorldPose({{30, 0, -20}, Euler(0, 90, 0)});
  auto& car = this->Car;
  car.currentCurve = 3;
  this->Body.AngularVelocity = {0, 2, 1};
  car.PutCarOnRoad();
  const Pose respawn = track.PoseAt(42, {0, 0.75f});
  EXPECT_THAT(this->Body.Position(), IsNear(respawn.Position, 1e-3f));
  // A quaternion and its negative are the same rotation, hence the absolute value. 0.9999 allows
  // about 1.6 degrees.
  EXPECT_GT(std::abs(glm::dot(this->Body.Owner().Rotation(), respawn.Rotation)), 0.9999f);
  EXPECT_EQ(this->Body.AngularVelocity, Vec3{});
}

TEST_F(ProgressTrackerTest, SearchesAHundredAndMoreCurvesWithinOneStep) {
  std::string curves;
  for (int i = 0; i < 130; ++i) curves += R"({"length": 2},)";
  curves.pop_back();
  const std::string json = R"([{"curves": [)" + curves + "]}]";
  Load(json.c_str());
  Car.CurveSearchAhead = 200;
  // Each curve is 2 m long, so 241 lies on curve 120, well within a reach of 200.
  Visit(Tracks[0]->PoseAt(241, {0, 1}));
  EXPECT_TRUE(Car.isAboveRoad);
  EXPECT_GE(Car.currentCurve, 120) << "a piece of road may span several curves, and the last found wins";
  EXPECT_THAT(Logged.Infos, testing::IsEmpty());
}

TYPED_TEST(TrackerTest, ReachesAsManyCurvesAheadAsItIsTold) {
  this->Load(R"([{"curves": [{"length": 20}, {"length": 20}, {"length": 20}, {"length": 20}, {"length": 20}]}])");
  auto& car = this->Car;
  car.CurveSearchAhead = 2;
  // 50 lies on curve 2, the last within reach of curve 0, and 70 on curve 3.
  for (const auto& [distance, isFound] : {std::pair{50.0f, true}, {70.0f, false}}) {
    car.currentCurve = 0;
    this->Visit(this->Tracks[0]->PoseAt(distance, {0, 1}));
    EXPECT_EQ(car.isAboveRoad, isFound) << distance;
  }
}

TEST_F(CarTrackerTest, AJunctionLeadsIntoTheRoadsThatEndThereOnlyWhenItMayGoBackwards) {
  Load(Merge);
  Car.FinishLineRacetrack = Tracks[1];
  RacetrackJunction& merge = *Tracks[0]->EndConnector->Junction();
  ASSERT_EQ(Tracks[2]->EndConnector->Junction(), &merge);
  using Item = RacetrackCarTracker::CurveOrJunction;
  const auto end = [&](int track, bool isStart, int lapDelta) {
    const CurveList& curves = Tracks[track]->Curves();
    return Item{.curve = (isStart ? curves.front() : curves.back()).Get(), .lapDelta = lapDelta};
  };
  const Item atMerge{.junction = &merge};
  const Item leaving = end(1, true, 1);  // over the finish line, forwards
  for (const bool backwards : {false, true}) {
    SCOPED_TRACE(backwards);
    Car.CanGoBackwards = backwards;
    if (backwards) {
      EXPECT_THAT(Car.GetAdjacentToJunctionItems(atMerge),
                  testing::UnorderedElementsAre(end(0, false, 0), leaving, end(2, false, 0)));
    } else {
      EXPECT_THAT(Car.GetAdjacentToJunctionItems(atMerge), ElementsAre(leaving));
    }

    // The car starts each pass on the last curve before the junction, so the way to track 2 leads
    // through the junction.
    Car.racetrack = Tracks[0];
    Car.currentCurve = 0;
    Visit(Tracks[2]->PoseAt(Tracks[2]->RoadLength() - 3, {0, 1}));
    EXPECT_EQ(Car.isAboveRoad, backwards) << "up the other road that runs into the junction";
    EXPECT_EQ(Car.racetrack, Tracks[backwards ? 2 : 0]);
  }
}

TEST_F(CarTrackerTest, SaysSoWhenTheSceneHasNoTrack) {
  RunFrames(1);
  EXPECT_THAT(TakeErrors(), ElementsAre("Scene has no racetracks. RacetrackCarTracker cannot operate."));
}

TEST_F(ProgressTrackerTest, WarnsThatItIsDeprecatedAndFindsTheCarBehindAStaleCurve) {
  Load(Ring);
  const Pose road = Tracks[0]->PoseAt(45, {0, 1});
  Visit(road);
  EXPECT_THAT(Logged.Warnings,
              ElementsAre("RacetrackProgressTracker has been deprecated in favor of RacetrackCarTracker."));
  Car.currentCurve = 3;  // some 60 m further on
  EXPECT_NEAR(Car.GetCarState().TrackDistance, 45, 0.05f);
}

TEST_F(ProgressTrackerTest, LooksBackFromAStaleCurveTenTimesFiftySegmentsAtMost) {
  Load(R"([{"curves": [{"length": 200}, {"length": 10}]}])");
  // Within its reach, just within it, and beyond it, where it stops at the 300th: 800 less ten times 50.
  for (const auto& [metres, segment] : std::map<float, int>{{180, 720}, {75.1f, 300}, {20, 300}}) {
    Car.currentCurve = 0;
    Visit(Tracks[0]->PoseAt(metres, {0, 1}));
    Car.currentCurve = 1;  // its first segment is the 800th, of a quarter metre each
    const auto state = Car.GetCarState();
    // At 180 m the car is 800 - 720 = 80 segments back, within reach. At 20 m it is in segment 80,
    // which would take 720 steps, so the walk ends at 300.
    EXPECT_EQ(state.SegmentIndex, segment) << metres;
    EXPECT_NEAR(state.TrackDistance, metres, 0.05f) << "a straight road reaches back from any segment";
  }
}

TEST_F(ProgressTrackerTest, ADoRoutineActsAtOnceAndSoDoesTheRespawnRoutine) {
  Load(Ring);
  int calls = 0;
  Car.StartRoutine(RacetrackCoroutineUtil::Do([&] { ++calls; }));
  // No frame runs between the start of a routine and the check on it, so its first stretch must
  // run inside StartRoutine.
  EXPECT_EQ(calls, 1);
  const Vec3 lost{500, 1, 500};
  Body.Owner().SetWorldPose({lost});
  Car.StartRoutine(Car.PutCarOnRoadCoroutine());
  EXPECT_NE(Body.Position(), lost);
}

}  // namespace
}  // namespace wd
