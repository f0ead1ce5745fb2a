/*
 * Drives cars and a two-wheeler through simulated manoeuvres by pressing keys, and holds speed,
 * slip, tilt and stopping distance to limits. A test spawns a vehicle, lets time run and reads its
 * state through Car, which stands for the latest one spawned. Waiting and measuring both move the
 * simulation on, so the checks after them see a later moment and their order matters. Keys stay
 * down across a new spawn until they are released.
 */
#include "content/cars/bike_rig.h"
#include "engine/io/assets.h"
#include "vehicle/drive/bike_controller.h"
#include "vehicle/driving_test.h"
#include "vehicle/ground/ground_entities.h"

namespace wd::Vantor {
namespace {

using Handling = DrivingTest;

TEST_F(Handling, StandsStillOnTheFlatAndBrakedOnASlope) {
  // The flat comes first because Space, once pressed for a slope, is not released again: only the
  // first round shows the car standing without the hand brake.
  for (const Vec3& slope : {Vec3{}, Vec3{15, 0, 0}, Vec3{-15, 0, 0}, Vec3{0, 0, 15}}) {
    Road->Owner().SetRotation(Euler(slope));
    if (slope != Vec3{}) Press(Key::Space);
    Spawn({{}, Euler(slope)});
    RunSeconds(2);
    const Vec3 parked = Position();
    EXPECT_LT(Most(60, [&] { return glm::distance(Position(), parked); }), 0.02f) << slope.x << " " << slope.z;
  }
}

TEST_F(Handling, SprintsStraightThroughItsGearsThenStopsAndReverses) {
  Spawn();
  std::vector<int> gears;
  Car->OnChangeGearAction.Add(*Car, [&](int gear) { gears.push_back(gear); });
  const float start = Time::Now();
  SpeedUpTo(Kmh(100));
  EXPECT_THAT(Time::Now() - start, testing::AllOf(testing::Gt(4), testing::Lt(7)));
  EXPECT_THAT(gears, testing::ElementsAre(1, 2, 3));
  EXPECT_NEAR(Car->SpeedInHour(), 100, 1);

  Release(Key::Up);
  Press(Key::Down);
  const float brakedAt = Position().z;
  ASSERT_TRUE(RunUntil([&] { return Car->RB().Velocity.z <= 0; }, 6));
  // Stopping from 100 km/h (27.8 m/s) within 50 m takes a mean deceleration of at least 7.7 m/s2.
  EXPECT_LT(Position().z - brakedAt, 50);

  // Down is still held: the key that braked the car now drives it backwards.
  RunSeconds(2);
  EXPECT_LT(Car->RB().Velocity.z, -5);
  EXPECT_EQ(Car->CurrentGear(), -1);
  EXPECT_EQ(Car->VehicleDirection(), -1);
  EXPECT_NEAR(Position().x, 0, 0.05f);

  Release(Key::Down);
  Press(Key::Up);
  RunSeconds(3);
  EXPECT_GT(Car->RB().Velocity.z, 5);
  EXPECT_EQ(Contacts, 0);
}

TEST_F(Handling, FullLockNeitherRollsNorSpinsIt) {
  for (const float kmh : {30.0f, 70.0f, 120.0f, 185.0f}) {
    Spawn({{0, 0, -1000}});
    SpeedUpTo(Kmh(kmh));
    // The car is brought up to speed once, so the second and third turns swing straight from one
    // lock to the other at whatever speed is left.
    for (const Key side : {Key::Right, Key::Left, Key::Right}) {
      const float before = Heading();
      Press(side);
      EXPECT_LT(Most(1.5f, [&] { return std::max(Tilt(), std::abs(Car->VelocityAngle())); }), 12) << kmh;
      Release(side);
      // A right turn raises the heading and a left one lowers it; the factor makes both count as
      // positive.
      EXPECT_GT(DeltaAngle(before, Heading()) * (side == Key::Right ? 1 : -1), 10) << kmh;
    }
    EXPECT_EQ(Contacts, 0);
  }
}

TEST_F(Handling, HandBrakeStartsADriftThatCanBeCaught) {
  Spawn();
  SpeedUpTo(Kmh(80));
  Press(Key::Right);
  Press(Key::Space);
  // Sliding with the nose turned right of the path gives a negative angle.
  ASSERT_TRUE(RunUntil([&] { return Car->VelocityAngle() < -25; }, 1.2f));
  Release(Key::Space);
  Release(Key::Right);
  EXPECT_LT(Most(2, [&] { return std::abs(Car->VelocityAngle()); }), 60);
  // Two seconds have passed inside Most by now, so this is the state after the slide was caught.
  EXPECT_NEAR(Car->VelocityAngle(), 0, 2);
  EXPECT_GT(Speed(), Kmh(50));
}

TEST_F(Handling, LandsATenMetreDropAndDrivesOn) {
  for (const Quat& attitude : {Quat{}, Euler(25, 0, -30)}) {
    Release(Key::Up);
    Spawn({{0, 10, 0}, attitude});
    // At 9.81 m/s2 the fall takes about 1.4 s, which leaves roughly a second to settle on the
    // wheels.
    RunSeconds(2.5f);
    EXPECT_LT(Tilt(), 2);
    EXPECT_EQ(Contacts, 0);
    SpeedUpTo(Kmh(60));
  }
}

TEST_F(Handling, BoostPushesHarderUntilItRunsOut) {
  const auto speedAfterSprint = [&] {
    Spawn();
    RunSeconds(5);
    return Speed();
  };
  // Up is held before either spawn, so both sprints have full throttle for the same five seconds.
  // LeftAlt stays down in the second one, which shows that an empty boost ends by itself.
  Press(Key::Up);
  const float plain = speedAfterSprint();
  Press(Key::LeftAlt);
  EXPECT_GT(speedAfterSprint(), plain + 3);
  EXPECT_EQ(Car->BoostAmount(), 0);
  EXPECT_FALSE(Car->InBoost());
}

TEST_F(Handling, LooseGroundLengthensTheStop) {
  const auto stoppingDistance = [&] {
    // The second call begins with Down still held from the first.
    Release(Key::Down);
    Spawn();
    SpeedUpTo(Kmh(60));
    Release(Key::Up);
    Press(Key::Down);
    const float from = Position().z;
    // Waiting for less than 1 m/s rather than for zero ends the measurement before Down can start
    // the car backwards.
    EXPECT_TRUE(RunUntil([&] { return Speed() < 1; }, 8));
    return Position().z - from;
  };
  const float onAsphalt = stoppingDistance();
  Road->Owner().Destroy();
  AddSheet({}, 600).Owner().Add<ObjectGroundEntity>().GroundType = GroundType::Sand;
  EXPECT_GT(stoppingDistance(), onAsphalt * 1.4f);
  // Proves that the longer stop was made on the sand.
  EXPECT_EQ(Car->Wheels[0]->CurrentGroundConfig().GroundType, GroundType::Sand);
}

TEST_F(Handling, ResetStandsItOnItsWheels) {
  Spawn({{0, 1.6f, 0}, Euler(0, 40, 180)});
  RunSeconds(2);
  ASSERT_GT(Tilt(), 150);
  const float lying = Position().y;
  Type(Key::R);
  // Checked right after the key, before the car has had time to fall: the reset lifts it 2 m and
  // keeps its heading.
  EXPECT_NEAR(Position().y, lying + 2, 0.05f);
  EXPECT_NEAR(Heading(), 40, 5);
  RunSeconds(2);
  EXPECT_LT(Tilt(), 1);
  EXPECT_TRUE(Car->VehicleIsGrounded());
}

TEST_F(Handling, EveryCarSprintsTurnsLandsAndWrecks) {
  float lane = 0;
  for (const std::string& asset : Assets::List("cars")) {
    const std::string name = std::filesystem::path(asset).stem();
    if (name == "base") continue;
    SCOPED_TRACE(name);
    Release(Key::Up);
    // Each car moves 100 m further to the side, and its crash below uses the same lane.
    Spawn({{lane -= 100, 10, 0}}, CarTemplate(name));
    RunSeconds(2.5f);
    const float start = Time::Now();
    SpeedUpTo(Kmh(100));
    EXPECT_LT(Time::Now() - start, 7);
    Press(Key::Right);
    EXPECT_LT(Most(2, [&] { return std::max(Tilt(), std::abs(Car->VelocityAngle())); }), 12);
    Release(Key::Right);
    EXPECT_GT(Heading(), 40);
    EXPECT_EQ(Contacts, 0);

    Release(Key::Up);
    Spawn({{lane, 0, -500}}, CarTemplate(name));
    Crash(Kmh(120));
    EXPECT_GT(Damage->DeepestDent(), 0.3f);
    EXPECT_GE(Damage->DetachedCount(), 1);
  }
}

TEST_F(Handling, TwoWheelerStaysUpLeansIntoTurnsAndBacksUp) {
  Spawn({{}, Euler(0, 0, 15)}, BikeTemplate());
  RunSeconds(5);
  EXPECT_LT(Tilt(), 1);

  Press(Key::Down);
  RunSeconds(2);
  // The velocity is taken in the bike's own frame, where backwards is negative z whatever way it
  // faces.
  EXPECT_NEAR(Car->Owner().InverseTransformDirection(Car->RB().Velocity).z, -3, 0.2f);
  Release(Key::Down);

  SpeedUpTo(Kmh(60));
  for (const auto& [key, side] : {std::pair{Key::Right, 1.0f}, {Key::Left, -1.0f}}) {
    const float before = Heading();
    Press(key);
    EXPECT_LT(Most(2, [&] { return Tilt(); }), 55);
    EXPECT_GT(DeltaAngle(before, Heading()) * side, 35);
    // In a right turn the right-hand axis must point down, in a left turn up. A y of 0.15 is a
    // lean of about 9 degrees.
    EXPECT_LT(Car->Owner().Right().y * side, -0.15f) << "the inner side is the lower";
    Release(key);
  }
  RunSeconds(2);
  EXPECT_LT(Tilt(), 3);
  EXPECT_EQ(Contacts, 0);
}

TEST_F(Handling, RiderShiftsHisWeightOnTheGroundAndPitchesTheBikeInTheAir) {
  Spawn({}, BikeTemplate());
  auto& bike = dynamic_cast<BikeController&>(*Car);
  const auto centerOfMass = [&] { return Car->RB().CenterOfMass.value_or(Vec3{}); };
  // These are copies, so they still serve for the bike that is spawned on the slope later.
  const Vec3 front = bike.FrontComPosition->LocalPosition(), rest = bike.COM->LocalPosition();
  for (const auto& [key, leaned] :
       {std::pair{Key::Keypad8, front}, {Key::Keypad2, bike.RearComPosition->LocalPosition()}}) {
    Press(key);
    RunSteps(2);
    EXPECT_THAT(centerOfMass(), IsNear(leaned, 1e-4f));
    Release(key);
    RunSteps(2);
    EXPECT_THAT(centerOfMass(), IsNear(rest, 1e-4f));
  }
  bike.BlockControl = true;
  Press(Key::Keypad8);
  RunSteps(2);
  EXPECT_THAT(centerOfMass(), IsNear(rest, 1e-4f)) << "a blocked rider stays put";
  Release(Key::Keypad8);

  const float wheelbase = bike.FrontWheel().Owner().LocalPosition().z - bike.RearWheel().Owner().LocalPosition().z;
  // The pitch at which the front wheel is lower by half the limit. With a wheelbase of 1.4 and a
  // limit of 0.7, asin(0.35 / 1.4) is about 14.5 degrees, and 1.4 * sin(14.5°) gives 0.35 back.
  const float downhill = std::asin(0.5f * bike.Bike.MaxHeightDiffWheelsForChangeCom / wheelbase) * RadToDeg;
  Road->Owner().SetRotation(Euler(downhill, 0, 0));
  Press(Key::Keypad8);
  Spawn({{}, Euler(downhill, 0, 0)}, BikeTemplate());
  EXPECT_THAT(centerOfMass(), IsNear((front + rest) / 2.0f, 0.01f)) << "halfway, with the front wheel half as low";

  std::vector<float> noseHeights;
  for (const Key key : {Key::Keypad8, Key::Keypad2}) {
    // In half a second the bike falls little more than a metre from 30 m, so the wheels touch
    // nothing and only the rider can turn it.
    Spawn({{0, 30, 0}}, BikeTemplate());
    Press(key);
    RunSeconds(0.5f);
    noseHeights.push_back(Car->Owner().Forward().y);
    Release(key);
  }
  EXPECT_LT(noseHeights[0], -0.15f) << "leaning forward in the air dips the nose";
  EXPECT_GT(noseHeights[1], 0.15f);
}

TEST_F(Handling, SameSeedAndInputsGiveTheSameRun) {
  const auto run = [&](std::uint64_t seed, Key steer = Key::Left) {
    // Each run starts over with a given seed and lays its own road before the car is put on it.
    Restart({.Seed = seed});
    LayRoad();
    Spawn();
    SpeedUpTo(Kmh(110));
    Type(steer);
    Crash(Kmh(120));
    std::vector<Vec3> trace{Position(), Car->RB().Velocity};
    // The world position of every mesh vertex goes into the trace, so a dent or a loose part that
    // differs shows up too. The comparison is exact, with no tolerance.
    for (const MeshRenderer* piece : Scene::FindAll<MeshRenderer>()) {
      for (const Vec3& vertex : piece->SharedMesh->Vertices) trace.push_back(piece->Owner().TransformPoint(vertex));
    }
    return trace;
  };
  const std::vector<Vec3> first = run(7);
  EXPECT_TRUE(first == run(7));
  EXPECT_FALSE(first == run(7, Key::Right)) << "the trace shows what the car went through";
}

}  // namespace
}  // namespace wd::Vantor
