/*
 * Exercises the AI drivers at two levels: whole drives, in which a car is built from a template,
 * released and watched until something happens, and hand-worked steps, in which probe classes
 * expose single stages of a driver and a test feeds them chosen input. Release puts the new car in
 * Car, which the fixture's Position() and Speed() then follow, while Watch adds up contacts and
 * resets. Paths register themselves in a shared list, and a driver with no path of its own takes
 * the first of them, so a path is added before the cars that need it. Tests that loop over cases
 * destroy their car, path and markers before the next round. Expected values are mostly recomputed
 * from the driver's tuning instead of being written down.
 */
#include "content/driving/ai_drivers.h"
#include "content/layers.h"
#include "content/proving_ground/proving_ground.h"
#include "content/tracks/proving_circuit.h"
#include "vehicle/ai/drift_ai_control.h"
#include "vehicle/ai/pursuit_ai_control.h"
#include "vehicle/ai/race_ai_control.h"
#include "vehicle/driving_test.h"

namespace wd::Vantor {
namespace {

using testing::ElementsAre;

// Contacts and Resets run on through a whole test and are never set back, so a test that releases
// several cars sees their sum.
class AI : public DrivingTest {
 protected:
  // Gives each path 3.5 m of overtaking room. The object is named "Route", by which some tests
  // find it again to destroy it, so those must not leave an older one behind.
  static AIPath& AddPath(const std::vector<Vec3>& points, bool isLooped, float speedLimit = 40) {
    Ref<AIPath> path;
    BuildInert([&] {
      path = AIDrivers::AddPath(Object::Create("Route"), points, 3.5f, speedLimit);
      path->LoopedPath = isLooped;
    });
    return *path;
  }
  // Lays a waypoint every 20 m from z = 0, so length should be a multiple of 20: 100 gives six
  // points, while 50 would end at 40.
  static AIPath& AddStraight(int length) {
    std::vector<Vec3> points;
    for (int z = 0; z <= length; z += 20) points.emplace_back(0, 0, z);
    return AddPath(points, false);
  }
  /// Counts its contacts and resets.
  template <class Driver = PositioningAIControl>
  Driver& Release(const Template& recipe, const Pose& pose = {}) {
    // Replaces Car. A test that still needs the previous car must take a reference to it before it
    // calls this again.
    Car = Instantiate(recipe, pose).Require<CarController>();
    Watch(*Car);
    // Two frames let the driver start before the caller looks at it, so what it does at its start,
    // such as a refusal or taking the wheel, is already done on return.
    RunFrames(2);
    return Car->Owner().Require<Driver>();
  }
  // Also called for cars that did not come through Release, such as those of a loaded scene.
  void Watch(CarController& car) {
    car.CollisionAction.Add(car, [this](VehicleController&, const Collision&) { ++Contacts; });
    car.AfterResetVehicleAction.Add(car, [this] { ++Resets; });
  }

  int Resets = 0;
};

// Length is the sum of the straight distances between waypoints, although positions follow a
// curve. The loop adds the way back from the last point to the first: 10 + 10 + 20 = 40.
TEST_F(AI, PathsAreMeasuredAlongTheirChords) {
  const std::vector<Vec3> row{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
  const AIPath &open = AddPath(row, false), &loop = AddPath(row, true);
  EXPECT_EQ(AIPath::FirstPath.Get(), &open);
  EXPECT_EQ(open.Length(), 20);
  EXPECT_EQ(open.GetLastPoint()->Position(), row[2]);
  // An open path holds distances to its ends: -3 answers the first point and 25, past the 20 m
  // length, the last.
  EXPECT_EQ(open.GetRoutePoint(-3).Position, row[0]);
  EXPECT_EQ(open.GetRoutePoint(10).Position, row[1]);
  EXPECT_THAT(open.GetRoutePoint(10).Direction, IsNear(Axis::Forward, 1e-4f));
  EXPECT_EQ(open.GetRoutePoint(25).Position, row[2]);
  EXPECT_EQ(loop.Length(), 40);
  // A loop wraps round: 45 is 5 m into the second lap, halfway along the first chord. The spline's
  // neighbours there are the points at z = 20 on either side, so z is 9/16 * (0 + 10) - 1/16 * (20
  // + 20) = 3.125 and not 5.
  EXPECT_THAT(loop.GetRoutePoint(45).Position, IsNear(Vec3{0, 0, 3.125f}, 1e-4f));
  EXPECT_THAT(loop.GetRoutePoint(30).Direction, IsNear(-Axis::Forward, 1e-4f));

  // The first waypoint has no object and counts as lying at the path's own origin, so the chord is
  // 8 m long and 2 m along it is a quarter.
  const auto build = [](Object& root) {
    root.Add<AIPath>().Waypoints = {{nullptr, 1, 2, 200}, {root.AddChild("End", {8, 0, 0}), 3, 6, -5}};
  };
  const AIPath::RoutePoint quarter = Instantiate({"Path", build}).Require<AIPath>().GetRoutePoint(2);
  // The zones blend linearly: 1 + (3 - 1) / 4 = 1.5 and 2 + (6 - 2) / 4 = 3. The speed limits are
  // held to a range first: 150 and 0 give 112.5, whereas a plain blend of 200 and -5 would give
  // 148.75.
  EXPECT_EQ(Vec3(quarter.OvertakeZoneLeft, quarter.OvertakeZoneRight, quarter.SpeedLimit), Vec3(1.5f, 3, 112.5f));
}

TEST_F(AI, AnOpenPathBendsThroughItsWaypointsAsAUniformCatmullRomSpline) {
  const AIPath& bend = AddPath({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, false);
  // Halfway along the first chord 9/16 of the middle point less 1/16 of the last; along the second, with the last
  // point standing in for the one beyond it, 9/16 of the middle point and half the last.
  EXPECT_THAT(bend.GetRoutePoint(5).Position, IsNear(Vec3(-0.625f, 0, 5), 1e-5f));
  EXPECT_THAT(bend.GetRoutePoint(15).Position, IsNear(Vec3(5, 0, 10.625f), 1e-5f));
}

// A path becomes the first one only if the list is empty when it registers. Destroying the first
// path does not promote another that is already in the list.
TEST_F(AI, TheFirstPathIsTheOneThatRegisteredWhileThereWasNoOther) {
  const std::vector<Vec3> row{{0, 0, 0}, {0, 0, 10}};
  AIPath &first = AddPath(row, false), &second = AddPath(row, false);
  EXPECT_EQ(AIPath::FirstPath.Get(), &first);
  first.Owner().Destroy();
  second.Owner().Destroy();
  // The frame lets the destroyed paths leave the list before the third registers. Otherwise the
  // third would not find it empty.
  RunFrames(1);
  const AIPath& third = AddPath(row, false);
  EXPECT_EQ(AIPath::FirstPath.Get(), &third);
  EXPECT_THAT(AIPath::AIPaths, ElementsAre(&third));

  AIPath& fourth = AddPath(row, false);
  third.Owner().Destroy();
  RunFrames(1);
  const AIPath& fifth = AddPath(row, false);
  EXPECT_NE(AIPath::FirstPath.Get(), &fifth) << "the list still held the fourth";
  EXPECT_THAT(AIPath::AIPaths, ElementsAre(&fourth, &fifth));
}

// The direction is a finite difference over 0.1 m and not the tangent at the point itself, which
// matters where the curve turns.
TEST_F(AI, ARoutePointHeadsForTheCurveATenthOfAMetreOn) {
  const AIPath& bend = AddPath({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, false);
  // The waypoint lies at 10 m, so 9.9 has its forward sample right on the joint of two spline
  // pieces, and 10.3 starts just past it.
  for (const float dist : {2.0f, 9.9f, 10.3f, 14.0f}) {
    const Vec3 ahead = bend.GetRoutePosition(dist + 0.1f).Position - bend.GetRoutePosition(dist).Position;
    EXPECT_THAT(bend.GetRoutePoint(dist).Direction, IsNear(Normalized(ahead), 1e-4f)) << dist;
  }
}

// The factor is |1 - |angle| / 30|, held to at most 1, and the speed runs from the lowest to the
// allowed one by it. At 15 degrees that is 6 + 0.5 * (40 - 6) = 23. At 120 degrees the raw factor
// is 3, so without the cap the speed would pass what the way allows.
TEST(AISpeed, FallsToTheSlowestForABendAtTheLookAngleAndRisesAgainBeyond) {
  const BaseAIConfig tuning;  // 6 to 80 m/s, slowest at 30 degrees
  struct Case {
    float Angle;
    float Factor;
    float Speed;  // where the way allows 40 m/s
  };
  for (const Case& c :
       {Case{0, 1, 40}, {15, 0.5f, 23}, {-15, 0.5f, 23}, {30, 0, 6}, {45, 0.5f, 23}, {60, 1, 40}, {120, 1, 40}}) {
    EXPECT_NEAR(tuning.SpeedFactor(c.Angle), c.Factor, 1e-5f) << c.Angle;
    EXPECT_NEAR(tuning.SpeedFor(c.Angle, 40), c.Speed, 1e-4f) << c.Angle;
  }
  EXPECT_EQ(tuning.SpeedFor(0, 200), 80) << "never above the top speed";
  EXPECT_EQ(tuning.SpeedFor(0, 2), 6) << "nor below the lowest";
}

// No point, one point and two equal points make a path of length 0, with no chord to divide a
// distance by or to take a heading from. The answer must still be finite: the first point, or the
// origin if there is none, and a zero direction. Callers must not normalize that direction.
TEST_F(AI, APathThatLeadsNowhereAnswersItsFirstPoint) {
  constexpr Vec3 Spot{1, 0, 3};
  for (const std::vector<Vec3>& points : {std::vector<Vec3>{}, {Spot}, {Spot, Spot}}) {
    const AIPath::RoutePoint point = AddPath(points, true).GetRoutePoint(7);
    EXPECT_EQ(point.Position, points.empty() ? Vec3{} : Spot);
    EXPECT_EQ(point.Direction, Vec3{});
  }
}

TEST_F(AI, DriversThatLackSomethingSaySoAndRest) {
  // The first parameter is there for its type alone: it picks Driver, since a generic lambda is
  // awkward to call with an explicit template argument.
  const auto expectRefusal = [&]<class Driver>(Driver, const char* error, AIConfigAssetPtr tuning = nullptr) {
    // Adds the bare component instead of using the AIDrivers recipes, which would bring the tuning
    // and the target that these cases leave out.
    const auto seat = [&](CarRig& rig) { rig.Root.Add<Driver>().AIConfigAsset = tuning; };
    EXPECT_FALSE(Release<Driver>(CarTemplate("van", seat)).IsEnabled());
    EXPECT_THAT(TakeErrors(), ElementsAre(error));
    Car->Owner().Destroy();
  };
  // The order of the calls matters. No path exists yet, so the racer stops at that. Once one is
  // added, a driver without its own finds it and gets as far as the missing tuning.
  expectRefusal(RaceAIControl{}, "AIPath not found");
  AddStraight(100);
  expectRefusal(DriftAIControl{}, "AIConfig not found");
  expectRefusal(PursuitAIControl{}, "AIConfigAsset is Null");
  // With tuning supplied, the pursuer gets past that check and fails on the next thing it needs,
  // its target.
  expectRefusal(PursuitAIControl{}, "TargetRB is Null", std::make_shared<BaseAIConfigAsset>());
}

// The standing road is removed first, so the cars have only the circuit under them.
TEST_F(AI, RaceAndDriftDriversLapTheCircuitUnaided) {
  Road->Owner().Destroy();
  const TrackSet circuit = AddProvingCircuit(Object::Create("Park"));
  const Racetrack& lap = *circuit.FindTrack("lap");
  AIPath& path = AIDrivers::AddPath(Object::Create("Route"), lap, 48);
  for (const Template& recipe : {AIDrivers::Racer("supercar", path, 48), AIDrivers::Drifter("muscle", path)}) {
    const auto& driver = Release(recipe, lap.PoseAt(10));
    // ProgressDistance does not wrap at the end of a lap, so two laps are simply twice the length.
    EXPECT_TRUE(RunUntil([&] { return driver.ProgressDistance() > 2 * path.Length(); }, 75))
        << recipe.Name << " at " << driver.ProgressDistance();
    EXPECT_EQ(Contacts + Resets, 0) << recipe.Name;
    Car->Owner().Destroy();
  }
}

TEST_F(AI, TheProvingGroundsTrafficKeepsGoingAndTheDrifterSlides) {
  ProvingGround::Register();
  Scene::Load("ProvingGround");
  RunFrames(3);
  // Speed() and Position() follow Car, so pointing it at the drifter makes the measurements below
  // the drifter's.
  Car = Scene::Find<DriftAIControl>()->Car();
  const auto drivers = Scene::FindAll<PositioningAIControl>();
  for (const auto* driver : drivers) Watch(driver->Car());
  bool usedHandBrake = false;
  float slidingSeconds = 0;
  // Besides returning the distance from the line x = 73, which Most takes the greatest of, this
  // adds up the sliding time and notes the hand brake. It therefore relies on being called once a
  // frame. The sliding time is a total, not one unbroken slide.
  const auto strayed = [&] {
    if (Speed() > 8 && std::abs(Car->VelocityAngle()) > 20) slidingSeconds += FrameTime;
    usedHandBrake |= Car->InHandBrake();
    return std::abs(Position().x - 73);
  };
  EXPECT_LT(Most(60, strayed), 25) << "it keeps to the apron";
  EXPECT_GT(slidingSeconds, 8);
  EXPECT_TRUE(usedHandBrake);
  for (const auto* driver : drivers)
    EXPECT_GT(driver->ProgressDistance(), 1.5f * driver->AIPath->Length()) << driver->Owner().Name;
  EXPECT_EQ(Resets, 0);
  EXPECT_FALSE(Scene::Find<PursuitAIControl>()->InPursuit());
}

// Release is called for the slow car first, so that Car ends up as the fast one and the position
// and speed checks are about the car that overtakes. Contacts counts for both.
TEST_F(AI, ARacerPassesASlowerCarRejoinsTheLineAndParksAtTheEnd) {
  AIPath& path = AddStraight(600);
  const auto& slow = Release(AIDrivers::Racer("van", path, 15), {{0, 0, 40}});
  const auto& fast = Release<RaceAIControl>(AIDrivers::Racer("coupe", path, 28));
  ASSERT_TRUE(RunUntil([&] { return fast.ProgressDistance() > slow.ProgressDistance() + 10; }, 20));
  ASSERT_TRUE(RunUntil([&] { return fast.Finished(); }, 30));
  EXPECT_EQ(Contacts, 0);
  // Having passed, it must have given up its sideways offset again, since the path runs along x =
  // 0.
  EXPECT_NEAR(Position().x, 0, 0.3f);
  EXPECT_TRUE(RunUntil([&] { return Speed() < 0.5f; }, 10));
}

TEST_F(AI, ARacerSwervesAwayFromTheSideOfTheLineThatACarAheadBlocks) {
  for (const float side : {-1.0f, 1.0f}) {  // left, right
    AIPath& path = AddStraight(300);
    const Vec3 parked{side * 1.6f, 0, 60};
    Object& van = Instantiate(CarTemplate("van"), Pose{parked});
    const auto& racer = Release<RaceAIControl>(AIDrivers::Racer("coupe", path, 15));
    ASSERT_TRUE(RunUntil([&] { return Position().z > parked.z; }, 20));
    // Multiplying by side folds both rounds into one check: with the van at x = -1.6 the racer
    // must pass at a positive x, and with it at 1.6 at a negative one.
    EXPECT_LT(Position().x * side, 0) << "passed on the far side of a car parked at " << parked.x;
    EXPECT_EQ(Contacts, 0);
    // The next round adds another "Route" and looks it up by name, so the old one has to be gone,
    // along with both cars.
    for (Object* gone : {&van, &racer.Owner(), Scene::FindByName("Route")}) gone->Destroy();
    RunFrames(2);
  }
}

/// Something that only the drivers' rays see: a zone on the layer that vehicles carry their detection boxes on.
void AddSighting(const Pose& pose, Vec3 size) {
  Object& marker = Object::Create("Sighting");
  marker.SetWorldPose(pose);
  marker.Layer = Layers::AiDetection;
  auto& box = marker.Add<BoxCollider>();
  // A trigger stops no car, so the racer can drive right through it, and the test reads the choice
  // of side and not the outcome of a crash.
  box.IsTrigger = true;
  box.Size = size;
}

// A nearer left end sends the racer right and the reverse. When neither corner is nearer, or only
// the middle ray meets something while the racer is on its line, it goes left.
TEST_F(AI, ARacerPicksItsSideFromWhichOfItsRaysSeeSomethingAhead) {
  struct Case {
    const char* what;
    Vec3 size;
    float yaw;   // degrees; a positive one brings the right end nearer
    float side;  // where it should move: -1 left, 1 right
  };
  constexpr float Skew = 25;
  for (const Case& sighted : {
           Case{"a post that only the middle ray meets, with the racer on its line", {0.2f, 4, 0.2f}, 0, -1},
           Case{"a barrier square across, met as near by both corner rays", {5, 4, 0.2f}, 0, -1},
           Case{"a barrier whose left end is nearer", {5, 4, 0.2f}, -Skew, 1},
           Case{"a barrier whose right end is nearer", {5, 4, 0.2f}, Skew, -1},
       }) {
    SCOPED_TRACE(sighted.what);
    AIPath& path = AddStraight(300);
    const Vec3 at{0, 2, 50};
    AddSighting({at, Euler(0, sighted.yaw, 0)}, sighted.size);
    const auto& racer = Release<RaceAIControl>(AIDrivers::Racer("coupe", path, 15));
    // Both start at 0, the racer's offset on its line, so each can only grow outwards. The chosen
    // side must pass 0.3 m while the other stays within 0.05 m, which rules out a racer that first
    // starts the wrong way.
    float leftmost = 0, rightmost = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
          leftmost = std::min(leftmost, racer.CurrentHorizontalOffset());
          rightmost = std::max(rightmost, racer.CurrentHorizontalOffset());
          return Position().z > at.z;
        },
        20));
    EXPECT_GT(sighted.side > 0 ? rightmost : -leftmost, 0.3f);
    EXPECT_LT(sighted.side > 0 ? -leftmost : rightmost, 0.05f);
    for (Object* gone : {&racer.Owner(), Scene::FindByName("Route"), Scene::FindByName("Sighting")}) gone->Destroy();
    RunFrames(2);
  }
}

TEST_F(AI, ARacerMovesAsideUnhurriedForWhatItSeesThatIsNoCar) {
  AIPath& path = AddStraight(300);
  AddSighting({{0, 2, 50}}, {5, 4, 0.2f});
  const auto& racer = Release<RaceAIControl>(AIDrivers::Racer("coupe", path, 15));
  // A fifth of the tuned rate, the pace used when what the rays meet is not a car.
  const float rate = 0.2f * racer.ChangeHorizontalOffsetSpeed() * Time::PhysicsStep;  // m a step
  float fastest = 0;
  // Steps one at a time, since a frame may hold several physics steps and would hide the change of
  // a single one. The time limit ends the loop if the car never reaches the marker.
  while (Position().z < 50 && Time::Now() < 30) {
    const float before = racer.CurrentHorizontalOffset();
    RunSteps(1);
    fastest = std::max(fastest, std::abs(racer.CurrentHorizontalOffset() - before));
  }
  EXPECT_NEAR(fastest, rate, 1e-4f) << "nothing ahead is a car, so there is no hurry";
}

// Other drivers here press the pedal by wanted speed / current speed - 1, and in this case both
// speeds are 0. Comparing with exactly 0 also fails for a NaN from such a division.
TEST_F(AI, ARacerOnAPathThatAllowsNoSpeedStaysPut) {
  std::vector<Vec3> points;
  for (int z = 0; z <= 200; z += 20) points.emplace_back(0, 0, z);
  const auto& racer = Release<RaceAIControl>(AIDrivers::Racer("coupe", AddPath(points, false, 0), 20));
  RunSeconds(2);
  EXPECT_EQ(racer.Vertical(), 0);
  EXPECT_LT(Speed(), 0.5f);
}

TEST_F(AI, ADriverWhosePathIsGoneStopsAndSaysSoOnce) {
  AIPath& path = AddStraight(400);
  const auto& driver = Release(AIDrivers::Racer("coupe", path, 20));
  ASSERT_TRUE(RunUntil([&] { return Speed() > 10; }, 10));
  // From here on path must not be used. The driver has to notice by itself that its path is gone,
  // report it in one step and then switch itself off, or the error would come again with each
  // step.
  path.Owner().Destroy();
  RunSeconds(1);
  EXPECT_THAT(TakeErrors(), ElementsAre("[coupe] AI driver lost its AIPath"));
  EXPECT_FALSE(driver.IsEnabled());
  EXPECT_EQ(driver.Acceleration(), 0);
  EXPECT_TRUE(RunUntil([&] { return Speed() < 0.5f; }, 10));
}

// Goes through the whole sequence: pressing against the block, backing out for ReverseTime,
// driving into it again, and this time being reset instead of backing out once more.
TEST_F(AI, ABlockedDriverBacksOutTriesAgainAndIsThenReset) {
  AddBlock({0, 2, 6}, {60, 4, 2});
  // Lets the time pass in which a stuck car is reset instead of backed out. Without it the first
  // answer to the block could be the reset that is expected only at the end.
  RunSeconds(6);
  // Beside its path, it steers right toward it until it gives up.
  const auto& driver = Release(AIDrivers::Racer("pickup", AddStraight(200), 20), {{-2, 0, 0}});
  float steer = 0;
  // The comma expression stores the steering in each round that is not yet reversing and then
  // yields false. Once Reverse() is true the right side is skipped, so steer keeps the last value
  // from before backing out.
  ASSERT_TRUE(RunUntil([&] { return driver.Reverse() || (steer = driver.Horizontal(), false); }, 6));
  ASSERT_GT(steer, 0.05f);
  EXPECT_LT(driver.Horizontal(), -0.05f) << "it backs out with the wheels turned the other way";
  const float blockedAt = Position().z, since = Time::Now();
  ASSERT_TRUE(RunUntil([&] { return !driver.Reverse(); }, 3));
  EXPECT_NEAR(Time::Now() - since, driver.ReverseTime(), 0.1f);
  EXPECT_LT(Position().z, blockedAt - 1);
  EXPECT_EQ(Resets, 0);
  EXPECT_TRUE(RunUntil([&] { return Resets == 1; }, 6));
}

// The first zone has odds of 0 and spans z = 15 to 25; the second has odds of 1 and spans 55 to
// 65. Boost starts as the nose enters and ends as the tail leaves, about 2 m either side of the
// car's centre, hence 53 and 67. A start at the first zone would fail the check for 53.
TEST_F(AI, BoostLastsThroughAZoneThatGrantsIt) {
  Object& zones = Object::Create("Zones");
  AIDrivers::AddBoostZone(zones, {{0, 0, 20}}, Vec3{10}, 0);
  AIDrivers::AddBoostZone(zones, {{0, 0, 60}}, Vec3{10}, 1);
  Release(AIDrivers::Racer("coupe", AddStraight(200), 30));
  ASSERT_TRUE(RunUntil([&] { return Car->InBoost(); }, 10));
  EXPECT_NEAR(Position().z, 53, 2);
  ASSERT_TRUE(RunUntil([&] { return !Car->InBoost(); }, 2));
  EXPECT_NEAR(Position().z, 67, 2);
}

// The wall spans x = -15 to 5 at z = 15, and the line from the pursuer at (-10, 0) to the target
// at (0, 30) crosses it in the middle, at x = -5. The two are 31.6 m apart.
TEST_F(AI, APursuerWaitsForAClearViewThenRunsItsTargetDown) {
  AIPath& path = AddStraight(800);
  Object& target = Instantiate(AIDrivers::Racer("van", path, 18), Pose{{0, 0, 30}});
  // Holds the target still, so that only the wall decides whether it is seen. It is let go once
  // the pursuit is on.
  target.Require<CarController>().BlockControl = true;
  Object& wall = AddBlock({-5, 2, 15}, {20, 4, 1}).Owner();
  const auto& driver = Release<PursuitAIControl>(AIDrivers::Pursuer("coupe", target), {{-10, 0, 0}});
  RunSeconds(2);
  EXPECT_FALSE(driver.InPursuit());
  EXPECT_LT(Speed(), 0.1f);

  wall.Destroy();
  ASSERT_TRUE(RunUntil([&] { return driver.InPursuit(); }, 1));
  target.Require<CarController>().BlockControl = false;
  EXPECT_TRUE(RunUntil([&] { return Contacts > 0; }, 20));
  // Shows that the contact was with the target and not with something else on the way. The
  // distance is between the two cars' origins, so it cannot be near 0.
  EXPECT_LT(glm::distance(Position(), target.Position()), 6);
}

TEST_F(AI, APlayersInputTakesTheWheelFromAnyDriverButOneThatFollowsAPath) {
  AIPath& path = AddStraight(100);
  const auto& racer = Release<RaceAIControl>(AIDrivers::Racer("van", path, 15));
  auto& input = Object::Create("Input").Add<CarControllerInput>();
  input.Initialize(Car.Get());
  EXPECT_EQ(Car->CarControl.Get(), &racer);

  // Taken before the next Release moves Car on to the pursuer. The racer's car now serves as the
  // target.
  Object& target = Car->Owner();
  Release<PursuitAIControl>(AIDrivers::Pursuer("coupe", target), {{10, 0, 0}});
  input.Initialize(Car.Get());
  EXPECT_EQ(Car->CarControl.Get(), &input) << "a pursuer gives the wheel up";
}

// The target bears 180 degrees from the pursuer's spot. A heading of 70 leaves it 110 degrees off
// the nose, unseen, and a heading of 110 leaves it 70 degrees off, seen, so the limit lies between
// the two on either side.
TEST_F(AI, APursuerSpotsOnlyWhatLiesAheadOfIt) {
  Object& target = Instantiate(AIDrivers::Racer("van", AddStraight(100), 18), Pose{{0, 0, -25}});
  target.Require<CarController>().BlockControl = true;
  // Facing away, and then with the target 20 degrees behind its flank, 20 degrees ahead of it, and ahead.
  for (const auto& [heading, isSeen] :
       {std::pair{0.0f, false}, {70.0f, false}, {-70.0f, false}, {110.0f, true}, {-110.0f, true}, {180.0f, true}}) {
    SCOPED_TRACE(heading);
    const auto& driver = Release<PursuitAIControl>(AIDrivers::Pursuer("coupe", target), {{}, Euler(0, heading, 0)});
    RunSeconds(2);
    EXPECT_EQ(driver.InPursuit(), isSeen) << "in clear view, out of the range where it senses without looking";
    Car->Owner().Destroy();
  }
}

TEST_F(AI, APursuerSensesATargetWithinItsRangeEvenBehindAWall) {
  Object& target = Instantiate(AIDrivers::Racer("van", AddStraight(100), 18), Pose{{0, 0, 60}});
  target.Require<CarController>().BlockControl = true;
  AddBlock({0, 2, 6}, {20, 4, 1});
  const auto& driver = Release<PursuitAIControl>(AIDrivers::Pursuer("coupe", target));
  RunSeconds(1);
  ASSERT_FALSE(driver.InPursuit());
  const float range = driver.VisibilityAreaIgnoreObstacle();
  // The wall ends at z = 6.5, so the new place must lie beyond it or the test would show plain
  // sight. A range of 20, for instance, would put the target at 16 m.
  ASSERT_GT(range * 0.8f, 10);
  target.SetWorldPose({{0, 0, range * 0.8f}});
  RunSteps(2);
  EXPECT_TRUE(driver.InPursuit());
}

// No car is needed, because the draw happens as the trigger is set. Clearing the trigger in
// between makes each of the 200 rounds a fresh draw.
TEST_F(AI, ATriggersBoostIsAChanceAndLeavingTheTriggerEndsIt) {
  auto& driver = Object::Create("Driver").Add<RaceAIControl>();
  auto& trigger = Object::Create("Zone").Add<AITrigger>();
  // At odds of 0.3 the mean is 60 boosts with a spread of about 6.5, so 40 to 80 leaves three
  // spreads on either side for chance. Odds of 0 and 1 must be exact.
  for (const auto& [odds, fewest, most] : {std::tuple{0.0f, 0, 0}, {0.3f, 40, 80}, {1.0f, 200, 200}}) {
    trigger.BoostProbability = odds;
    int boosts = 0;
    for (int i = 0; i < 200; ++i) {
      driver.SetActiveTrigger(&trigger);
      boosts += driver.Boost();
      driver.SetActiveTrigger(nullptr);
      ASSERT_FALSE(driver.Boost());
    }
    EXPECT_GE(boosts, fewest) << odds;
    EXPECT_LE(boosts, most) << odds;
  }
}

/// A driver whose stuck rule a test works by hand.
class StuckProbe : public BaseAIControl {
 public:
  using BaseAIControl::HandleStuck;
  using BaseAIControl::ReverseMove;
};

TEST_F(AI, OnlyAPressedPedalBelowWalkingPaceCountsAsStuck) {
  Spawn();
  auto& probe = Car->Owner().Add<StuckProbe>();
  probe.AIConfigAsset = std::make_shared<BaseAIConfigAsset>();
  RunSeconds(6.5f);  // past the time in which a stuck car is reset instead
  const struct {
    float Speed, Pedal;
    bool IsStuck;
  } cases[]{{1.5f, 0.3f, false},
            {0.5f, 0.05f, false},
            {0.5f, 0.3f, true}};  // stuck last: once it has backed up, it is reset instead for a while
  for (const auto& drive : cases) {
    // The stored speed that the stuck rule reads is only brought up to date by the car's own step,
    // so that is called by hand after the velocity is set.
    Car->RB().Velocity = Car->Owner().Forward() * drive.Speed;
    Car->OnPhysicsStep();
    ASSERT_NEAR(Car->CurrentSpeed(), drive.Speed, 1e-3f);
    // Each round stands for one physics step. The limit ends the cases that never count as stuck,
    // and must be higher than the number of steps in ReverseWaitTime for the last case to be
    // reached.
    for (int step = 0; step < 150 && !probe.Reverse(); ++step) {
      probe.SetVertical(drive.Pedal);
      probe.HandleStuck(drive.Pedal);
    }
    EXPECT_EQ(probe.Reverse(), drive.IsStuck) << drive.Speed << " " << drive.Pedal;
    if (probe.Reverse()) {
      EXPECT_EQ(probe.Vertical(), -drive.Pedal) << "it backs up as hard as it pressed";
    }
    while (probe.Reverse()) probe.ReverseMove();
  }
  // The car still has the 0.5 m/s of the last case and has just backed up, so being stuck again
  // leads to a reset. The waiting time has to start from nothing, or the reset would come after
  // fewer steps.
  int resets = 0, waited = 0;
  Car->AfterResetVehicleAction.Add(probe, [&] { ++resets; });
  for (; resets == 0 && waited < 300; ++waited) {
    probe.SetVertical(0.3f);
    probe.HandleStuck(0.3f);
  }
  EXPECT_NEAR(float(waited), probe.ReverseWaitTime() / Time::PhysicsStep, 2.5f) << "stuck again, it waits again";
}

/// A racer whose steps a test works by hand: it does nothing by itself.
class RaceProbe : public RaceAIControl {
 public:
  // Cars and colliders still take their steps, but the racer changes nothing in them, so what a
  // test writes into its fields stays until the test calls a stage itself.
  void OnPhysicsStep() override {}
  using RaceAIControl::_additionalHitPoints;
  using RaceAIControl::_additionalHits;
  using RaceAIControl::_ahead;
  using RaceAIControl::_currentHorizontalOffset;
  using RaceAIControl::_mainHitPoints;
  using RaceAIControl::_mainHits;
  using RaceAIControl::_raceAIConfig;
  using RaceAIControl::MoveAside;
  using RaceAIControl::Sighting;
  using RaceAIControl::SpeedInTraffic;
  using RaceAIControl::UpdateAdditionalHits;
  using RaceAIControl::UpdateMainHits;
  using RaceAIControl::WantedOffset;
};

class AIProbe : public AI {
 protected:
  // Runs adjust after the default tuning is set and before the driver starts, so it can replace
  // that tuning or supply what the driver would refuse to start without, such as a target.
  template <class Probe, class Asset>
  Probe& Seat(
      const Pose& pose = {}, const std::function<void(Probe&)>& adjust = [](Probe&) {}) {
    const auto seat = [&](CarRig& rig) {
      auto& probe = rig.Root.Add<Probe>();
      probe.AIConfigAsset = std::make_shared<Asset>();
      adjust(probe);
    };
    return Release<Probe>(CarTemplate("van", seat), pose);
  }
  RaceProbe& SeatRacer(const Pose& pose = {}) {
    // Adds a path only if there is none, so a test that wants another length lays its own first,
    // and seating several racers does not pile up paths.
    if (!AIPath::FirstPath) AddStraight(200);
    return Seat<RaceProbe, RaceAIConfigAsset>(pose);
  }
  /// Moving at that speed, its velocity turned by `yaw` degrees from its nose.
  void Drive(float speed, float yaw = 0) {
    Car->RB().Velocity = Euler(0, yaw, 0) * Car->Owner().Forward() * speed;
    Car->OnPhysicsStep();
  }
};

// Progress starts at a multiple of 0.5 m: 50.3 is nearer to 50.5 than to 50.0, and 50.2 the
// reverse. Halves are exact in a float, so the values can be compared for equality. The metre to
// the side does not matter.
TEST_F(AIProbe, ADriverStartsFromTheNearestHalfMetreOfItsPath) {
  AddStraight(100);  // even along its middle chords
  for (const auto& [z, progress] : {std::pair{50.3f, 50.5f}, {50.7f, 50.5f}, {50.2f, 50.0f}, {51.8f, 52.0f}}) {
    auto& racer = SeatRacer({{1, 0, z}});
    EXPECT_EQ(racer.ProgressDistance(), progress) << z;
    racer.Owner().Destroy();
    RunFrames(1);
  }
}

TEST_F(AIProbe, ARacerSetsItsRaysAtTheCornersOfItsCar) {
  auto& racer = SeatRacer();
  const Vec3 half = Car->Bounds().Extents();
  // The rays start outside the body, 0.7 m beyond its side in front and 1.2 m at the rear, so the
  // rear pair looks along the flanks. The middle one starts a metre before the nose.
  const float height = 0.5f, front = half.x + 0.7f, rear = half.x + 1.2f;
  EXPECT_THAT(racer._mainHitPoints, ElementsAre(Vec3{-front, height, half.z}, Vec3{front, height, half.z},
                                                Vec3{Car->Bounds().Center().x, height, half.z + 1}));
  EXPECT_THAT(racer._additionalHitPoints, ElementsAre(Vec3{-rear, height, -half.z}, Vec3{rear, height, -half.z}));
}

TEST_F(AIProbe, ARacersRearRaysReachPastItsNoseByTheObstacleDistance) {
  auto& racer = SeatRacer();
  // The rear rays start at the tail, so the car's own length is added for them to reach the
  // obstacle distance beyond the nose.
  const float reach = racer.ObstacleHitDistance() + Car->Bounds().Size().z;
  const auto flankPost = [&](int ray, float ahead) {
    const Vec3 origin = racer._additionalHitPoints[ray];
    AddSighting({Car->Owner().TransformPoint(origin + Vec3{0, 0, ahead})}, {0.4f, 4, 0.2f});
  };
  flankPost(0, reach - 1);
  flankPost(1, reach + 1);
  RunSteps(1);
  racer.UpdateAdditionalHits();
  ASSERT_TRUE(racer._additionalHits[0].has_value()) << "the left one sees what lies just within its reach";
  // The post is 0.2 m thick and the ray stops at its near face, 0.1 m before its centre.
  EXPECT_NEAR(racer._additionalHits[0]->Distance, reach - 1.1f, 0.05f);
  EXPECT_FALSE(racer._additionalHits[1].has_value()) << "the right one nothing beyond it";
}

// Turned and nose up in the air, so that its rays could only meet the small posts along them from the car's frame.
TEST_F(AIProbe, ARacersRaysStartAndPointInTheFrameOfItsCar) {
  auto& racer = SeatRacer({{0, 20, 0}, Euler(-20, 60, 0)});
  const Object& car = Car->Owner();
  const auto post = [&](Vec3 origin, Vec3 direction, float ahead) {
    const Vec3 way = car.TransformDirection(Normalized(direction));
    AddSighting({car.TransformPoint(origin) + way * ahead, LookRotation(way, car.Up())}, Vec3{0.2f});
  };
  // The front rays lean inwards: one that starts at x = 1.5 moves 1.2 m toward the middle over 15
  // m ahead. The posts are 0.2 m cubes set square to the ray, so one centred at 5 m is met at 4.9.
  for (const Vec3& origin : racer._mainHitPoints) post(origin, {-origin.x * 0.8f, 0, 15}, 5);
  for (const Vec3& origin : racer._additionalHitPoints) post(origin, Axis::Forward, 8);
  RunSteps(1);
  racer.UpdateMainHits();
  racer.UpdateAdditionalHits();
  for (const auto& hit : racer._mainHits) EXPECT_TRUE(hit && std::abs(hit->Distance - 4.9f) < 0.05f);
  for (const auto& hit : racer._additionalHits) EXPECT_TRUE(hit && std::abs(hit->Distance - 7.9f) < 0.05f);
}

// The share of the speed difference that the racer keeps grows evenly from its aggressiveness at 2
// m to 1 at 17 m. At 9.5 m, halfway, 0.5 becomes 0.75 and the speed 10 + 0.75 * (30 - 10) = 25.
// Closer than 2 m the share stays as it is there, and aggressiveness is held to 0 to 1. A racer
// that wants only 8 is not sped up to the other car's 10.
TEST_F(AIProbe, ARacerSlowsForACarAheadByItsAggressivenessAndTheGap) {
  auto& racer = SeatRacer();
  auto& ahead = Object::Create("Ahead").Add<RigidBody>();
  ahead.Velocity = {0, 0, 10};
  struct Case {
    float Aggressiveness, Distance, FreeSpeed, Speed;
  };
  // 15 m rays: at the 2 m gap it keeps the share of its own speed that its aggressiveness gives, and from 17 m on
  // the car ahead no longer slows it.
  for (const Case& c : {Case{0.5f, 2, 30, 20},
                        {0.5f, 1, 30, 20},
                        {0.5f, 9.5f, 30, 25},
                        {0.5f, 17, 30, 30},
                        {0.5f, 40, 30, 30},
                        {0.25f, 2, 30, 15},
                        {0.25f, 9.5f, 30, 22.5f},
                        {0, 2, 30, 10},
                        {1.5f, 2, 30, 30},
                        {-1, 2, 30, 10},
                        {0.5f, 2, 8, 8}}) {
    racer._raceAIConfig.Aggressiveness = c.Aggressiveness;
    racer._ahead = {.Distance = c.Distance, .Body = &ahead};
    EXPECT_NEAR(racer.SpeedInTraffic(c.FreeSpeed), c.Speed, 1e-4f) << c.Aggressiveness << " " << c.Distance;
  }
  racer._ahead = {};
  EXPECT_EQ(racer.SpeedInTraffic(30), 30);
  EXPECT_EQ(RaceAIConfig{}.Aggressiveness, 0.5f);
}

TEST_F(AIProbe, ARacerPicksItsSideFromItsRays) {
  auto& racer = SeatRacer();
  AIPath::RoutePoint target;
  // The two zones differ so that the result names the choice: -2 is passing on the left, 3 on the
  // right, 0 the line, and the racer's own offset means staying where it is.
  target.OvertakeZoneLeft = 2;
  target.OvertakeZoneRight = 3;
  struct Case {
    const char* what;
    float Offset;
    std::optional<float> Left, Right, Middle;  // m to what each front ray meets
    bool RearLeft, RearRight;
    float Wanted;
  };
  constexpr std::nullopt_t None = std::nullopt;
  // The corner rays come first, then the middle one, which sends the racer further to the side it
  // is already on. With nothing ahead it returns to the line, but only if the rear ray on that
  // side is clear; otherwise it would cut in on a car beside it.
  for (const Case& c : {
           Case{"both corners, the left nearer", 0, 5, 6, None, false, false, 3},
           {"both corners, the right nearer", 0, 6, 5, None, false, false, -2},
           {"both corners as near", 0, 5, 5, None, false, false, -2},
           {"the left corner", -1, 5, None, None, false, false, 3},
           {"the right corner", 1, None, 5, None, false, false, -2},
           {"the middle, right of the line", 0.5f, None, None, 5, false, false, 3},
           {"the middle, left of the line", -0.5f, None, None, 5, false, false, -2},
           {"the middle, on the line", 0, None, None, 5, false, false, -2},
           {"nothing, right of the line with the left flank clear", 1, None, None, None, false, true, 0},
           {"nothing, right of the line with the left flank taken", 1, None, None, None, true, false, 1},
           {"nothing, left of the line with the right flank clear", -1, None, None, None, true, false, 0},
           {"nothing, left of the line with the right flank taken", -1, None, None, None, false, true, -1},
           {"nothing, on the line", 0, None, None, None, true, true, 0},
       }) {
    const auto sighting = [](std::optional<float> distance) -> std::optional<RaceProbe::Sighting> {
      if (!distance) return std::nullopt;
      return RaceProbe::Sighting{.Distance = *distance};
    };
    racer._currentHorizontalOffset = c.Offset;
    racer._mainHits = {sighting(c.Left), sighting(c.Right), sighting(c.Middle)};
    racer._additionalHits = {sighting(c.RearLeft ? std::optional{3.0f} : None),
                             sighting(c.RearRight ? std::optional{3.0f} : None)};
    EXPECT_EQ(racer.WantedOffset(target), c.Wanted) << c.what;
  }
}

/// A drifter whose steps a test works by hand.
class DriftProbe : public DriftAIControl {
 public:
  void OnPhysicsStep() override {}
  using DriftAIControl::ForwardMove;
};

TEST_F(AIProbe, ADrifterPullsTheHandBrakeForASharpBendUntilItSlidesFifteenDegrees) {
  AddStraight(200);
  // Across the path, too fast for its 40 m/s limit: the bend lies far to its side.
  auto& drifter = Seat<DriftProbe, DriftAIConfigAsset>({{5, 0, 50}, Euler(0, 90, 0)});
  for (const float yaw : {-30.0f, -18.0f, -12.0f, 0.0f, 12.0f, 18.0f, 30.0f}) {
    drifter.SetVertical(0);  // a held brake would put the car in reverse
    Drive(50, yaw);
    ASSERT_NEAR(std::abs(Car->VelocityAngle()), std::abs(yaw), 0.5f);
    drifter.ForwardMove();
    // The angle is signed and only a slide toward one side lets go of the brake. An equally wide
    // slide the other way still counts as not yet turned into the bend, so just two of the seven
    // yaws release it.
    const bool slides = Car->VelocityAngle() >= 15;
    EXPECT_EQ(drifter.HandBrake(), !slides) << Car->VelocityAngle();
    // While the hand brake is pulled the pedal rests at 0. Once the car slides, the pedal takes
    // over: 40 / 50 - 1 = -0.2.
    EXPECT_NEAR(drifter.Vertical(), slides ? 40.0f / 50 - 1 : 0, 1e-4f) << Car->VelocityAngle();
  }
}

/// A pursuer that has seen its target, and whose steps a test works by hand.
class PursuitProbe : public PursuitAIControl {
 public:
  void OnPhysicsStep() override {}
  using PursuitAIControl::_inPursuit;
  using PursuitAIControl::ForwardMove;
};

// The bend rule gives full speed again at wide angles, so by that alone a target behind would be
// driven away from at top speed. The border is the sign of the target's z in the car's frame: at x
// = 20, z = 1 gives full pedal and z = -1 gives 6 / 20 - 1 = -0.7.
TEST_F(AIProbe, APursuerTakesItSlowWhileItsTargetIsBehindIt) {
  auto& target = Object::Create("Target").Add<RigidBody>();
  // Kinematic, so that the target stays where each case puts it instead of falling or rolling on.
  target.IsKinematic = true;
  auto& pursuer = Seat<PursuitProbe, PursuitAIConfigAsset>({}, [&](PursuitProbe& probe) { probe.TargetRB = &target; });
  pursuer._inPursuit = true;
  constexpr float Speed = 20, Slowest = 6;
  for (const auto& [at, pedal] : {std::pair{Vec3{0, 0, 50}, 1.0f},
                                  {Vec3{20, 0, 1}, 1.0f},
                                  {Vec3{20, 0, -1}, Slowest / Speed - 1},
                                  {Vec3{0, 0, -50}, Slowest / Speed - 1}}) {
    target.SetPosition(at);
    Drive(Speed);
    pursuer.ForwardMove();
    EXPECT_NEAR(pursuer.Vertical(), pedal, 1e-4f) << at.x << " " << at.z;
  }
}

TEST_F(AI, ADriverTakesTheWheelAsItStarts) {
  AIPath& path = AddStraight(100);
  Ref<CarController> car;
  BuildInert([&] {
    car = Instantiate(AIDrivers::Racer("van", path, 15)).Require<CarController>();
    // Another control already holds the wheel before the driver starts, so the check shows that
    // the driver replaces it and does not merely fill an empty place.
    car->CarControl = car->Owner().Add<Pedals>();
  });
  RunFrames(2);
  EXPECT_EQ(car->CarControl.Get(), car->Owner().Get<RaceAIControl>());
}

TEST_F(AI, ADriverDrawsItsBoostOnceForTheZoneItIsIn) {
  auto& driver = Object::Create("Driver").Add<RaceAIControl>();
  Object& zone = Object::Create("Zone");
  zone.Add<AITrigger>().BoostProbability = 0.5f;
  Collider& area = zone.Add<BoxCollider>();
  driver.OnZoneEntered(area);
  const bool drawn = driver.Boost();
  int changes = 0;
  // With odds of one half, a driver that drew anew on each entry would slip through 40 rounds
  // unchanged with a chance of 1 in 2^40.
  for (int i = 0; i < 40; ++i) {
    driver.OnZoneEntered(area);  // another of its colliders, or the same once more
    changes += driver.Boost() != drawn;
  }
  EXPECT_EQ(changes, 0);
}

TEST_F(AI, ADriverWithoutTuningTakesThatOfItsPath) {
  AIPath& path = AddStraight(100);
  auto tuning = std::make_shared<RaceAIConfigAsset>();
  tuning->AIConfig.MaxSpeed = 12;
  path.AIConfigAsset = tuning;
  Ref<RaceAIControl> racer;
  BuildInert([&] {
    racer = Instantiate(AIDrivers::Racer("van", path, 15)).Require<RaceAIControl>();
    // Takes away the tuning that the recipe supplies. The expected 12 is the path's value and
    // differs from the 15 given to the recipe, so the two cannot be confused.
    racer->AIConfigAsset = nullptr;
  });
  RunFrames(2);
  ASSERT_TRUE(racer->IsEnabled());
  EXPECT_EQ(racer->MaxSpeed(), 12);
}

// With an offset of 0 the aim is no longer ahead of the racer, and the choice by the nearer corner
// is dropped: these distances would otherwise send it right, to 3.
TEST_F(AIProbe, ARacerThatAimsAtItsOwnSpotPassesOnTheLeft) {
  AddStraight(200);
  auto& racer = Seat<RaceProbe, RaceAIConfigAsset>({}, [](RaceProbe& probe) {
    auto tuning = std::make_shared<RaceAIConfigAsset>();
    tuning->AIConfig.OffsetToTargetPoint = 0;
    probe.AIConfigAsset = tuning;
  });
  AIPath::RoutePoint target;
  target.OvertakeZoneLeft = 2;
  target.OvertakeZoneRight = 3;
  racer._mainHits = {RaceProbe::Sighting{.Distance = 5}, RaceProbe::Sighting{.Distance = 6}, std::nullopt};
  EXPECT_EQ(racer.WantedOffset(target), -2) << "even with the left corner nearer";
  // A zone can narrow along the route, leaving the offset outside it. One call brings it back to
  // the edge, from -2.8 to -2.
  racer._currentHorizontalOffset = -2.8f;  // from a point of the route that is wider on the left
  racer.MoveAside(target);
  EXPECT_EQ(racer._currentHorizontalOffset, -2) << "within the zone on the left";
}

TEST_F(AI, APursuerAimsWhereItsTargetWillBeAndEasesOffForWhereItWillTurn) {
  Object& target = Instantiate(AIDrivers::Racer("van", AddStraight(100), 18), Pose{{0, 0, 25}});
  target.Require<CarController>().BlockControl = true;
  Ref<PursuitAIControl> chaser;
  BuildInert([&] {
    chaser = Instantiate(AIDrivers::Pursuer("coupe", target)).Require<PursuitAIControl>();
    chaser->AIConfigAsset = std::make_shared<PursuitAIConfigAsset>();  // whose aim leads by more than a second
  });
  PursuitAIControl& pursuer = *chaser;
  Car = pursuer.Owner().Require<CarController>();
  ASSERT_TRUE(RunUntil([&] { return pursuer.InPursuit(); }, 1)) << "within 30 m";
  RigidBody& body = target.Require<RigidBody>();
  body.Velocity = {0.4f, 0, 0};
  // Chosen to keep the pedal off its stop, where the formula could not be checked: even a top
  // speed of 80 gives only 80 / 45 - 1 = 0.78.
  Car->RB().Velocity = Car->Owner().Forward() * 45.0f;
  Car->OnPhysicsStep();
  // Stepped by hand with no frame run afterwards, so the poses and speeds read below are the ones
  // the pursuer worked from.
  pursuer.OnPhysicsStep();

  const auto lookAngle = [&](Vec3 point) {
    return SignedAngle(Axis::Forward, Flattened(Car->Owner().WorldPose().InverseTransformPoint(point)), Axis::Up);
  };
  const Vec3 place = body.Position(), velocity = body.Velocity;
  // Offset and factor add up to a lead in seconds, multiplied by the target's velocity: at 0.4 m/s
  // a lead of 2 s moves the aim 0.8 m to the side. Steering uses this point and the speed uses the
  // turn point, which has its own two values.
  const Vec3 aim = place + velocity * (pursuer.OffsetToTargetPoint() + pursuer.SpeedFactorToTargetPoint());
  const Vec3 turn = place + velocity * (pursuer.OffsetTurnPrediction() + pursuer.SpeedFactorToTurnPrediction());
  EXPECT_FALSE(pursuer.HandBrake()) << "it gives chase";
  const float steer = lookAngle(aim) / Car->Steer.MaxSteerAngle * pursuer.SetSteerAngleMultiplayer();
  // Guards the comparison that follows: near full lock the driver's value could be clipped and no
  // longer equal the plain formula.
  ASSERT_LT(std::abs(steer), 0.9f);
  EXPECT_NEAR(pursuer.Horizontal(), steer, 1e-4f);
  const float factor = std::min(std::abs(1 - std::abs(lookAngle(turn)) / pursuer.LookAngleSppedFactor()), 1.0f);
  const float speed = pursuer.MinSpeed() + factor * (pursuer.MaxSpeed() - pursuer.MinSpeed());
  ASSERT_LT(speed / Car->CurrentSpeed() - 1, 0.9f);
  EXPECT_NEAR(pursuer.Vertical(), speed / Car->CurrentSpeed() - 1, 1e-4f);
}

TEST_F(AI, ADrifterAimsBetweenItsTwoPointsAtTheSpeedOfItsOwnTopForTheBend) {
  AIPath& path = AddPath({{0, 0, 0}, {0, 0, 40}, {30, 0, 70}, {30, 0, 200}}, false, 60);
  auto& drifter = Release<DriftAIControl>(AIDrivers::Drifter("coupe", path), {{0, 0, 10}});
  Car->RB().Velocity = Car->Owner().Forward() * 45.0f;
  Car->OnPhysicsStep();
  drifter.OnPhysicsStep();

  const float speed = Car->CurrentSpeed(), along = drifter.ProgressDistance();
  // Unlike the pursuer's lead in seconds, this one is in metres along the path: a fixed part plus
  // a part that grows with the car's speed.
  const auto routeAt = [&](float lead, float perSpeed) { return path.GetRoutePoint(along + lead + perSpeed * speed); };
  const Vec3 aim = (routeAt(drifter.OffsetToTargetPoint(), drifter.SpeedFactorToTargetPoint()).Position +
                    routeAt(drifter.OffsetTurnPrediction(), drifter.SpeedFactorToTurnPrediction()).Position) /
                   2.0f;
  const float angle =
      SignedAngle(Axis::Forward, Flattened(Car->Owner().WorldPose().InverseTransformPoint(aim)), Axis::Up);
  const float steer = angle / Car->Steer.MaxSteerAngle * drifter.SetSteerAngleMultiplayer();
  // The bend has to ask for some steering, or a drifter that never turned the wheel would pass.
  ASSERT_GT(std::abs(steer), 0.05f);
  ASSERT_LT(std::abs(steer), 0.9f);
  EXPECT_NEAR(drifter.Horizontal(), steer, 1e-4f);
  const float factor = std::min(std::abs(1 - std::abs(angle) / drifter.LookAngleSppedFactor()), 1.0f);
  // The path's limit is applied after the bend rule, which works with the drifter's own top speed.
  // Putting 60 into the rule instead would give a lower speed in any bend if that top speed is
  // higher.
  const float wanted = std::min(drifter.MinSpeed() + factor * (drifter.MaxSpeed() - drifter.MinSpeed()), 60.0f);
  ASSERT_LT(std::abs(wanted / speed - 1), 0.9f);
  EXPECT_NEAR(drifter.Vertical(), wanted / speed - 1, 1e-4f);
}

}  // namespace
}  // namespace wd::Vantor
