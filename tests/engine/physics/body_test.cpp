/*
 * Runs small scenes through the physics world and checks motion, contacts, zones, sleep and
 * queries against numbers worked out by hand. The usual path is to place bodies, set their
 * velocities, run a number of steps and compare. Contacts and zones are observed through a
 * component that writes down its callbacks in order, so a repeated or missing event shows up as a
 * different list. Tests that reuse one world destroy their bodies and run a step before the next
 * case.
 */
#include <array>
#include <functional>
#include <span>

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/random.h"
#include "support/physics_test.h"

namespace wd {
namespace {

using testing::ElementsAre;

struct Witness : Component {
  std::vector<std::string> Seen;
  Collision First;

  void OnContactBegan(const Collision& collision) override {
    // Must run before the push below, which makes the list non-empty. A zone event seen earlier
    // would also keep First unset.
    if (Seen.empty()) First = collision;
    Seen.push_back("began");
  }
  void OnContactEnded(const Collision&) override { Seen.push_back("ended"); }
  void OnZoneEntered(Collider& other) override { Seen.push_back("entered " + other.Owner().Name); }
  void OnZoneExited(Collider& other) override { Seen.push_back("exited " + other.Owner().Name); }
};

using BodyTest = PhysicsTest;

TEST_F(BodyTest, ATumblingChassisNeverPassesThroughASheet) {
  AddSheet();
  // The fixed seed repeats the same 200 drops on each run, so a failing drop number can be
  // replayed.
  RandomStream random(3);
  for (int drop = 0; drop < 200; ++drop) {
    RigidBody& body = AddChassis({0, random.Range(4.0f, 6.0f), 0});
    body.SetRotation(AngleAxis(random.Range(0.0f, 360.0f), random.OnUnitSphere()));
    body.Velocity = {0, -random.Range(20.0f, 80.0f), 0};
    body.AngularVelocity = random.OnUnitSphere() * 6.0f;
    RunSteps(30);
    ASSERT_GT(body.WorldCenterOfMass().y, 0.2f) << "drop " << drop;
    body.Owner().Destroy();
    RunSteps(1);
  }
}

TEST_F(BodyTest, FastDebrisStaysAboveASheet) {
  AddSheet();
  RigidBody& chip = AddCrate({0.3f, 5.3f, 0.2f}, Vec3{0.2f}, 1);
  // At 60 m/s the chip covers its own 0.2 m in 1/300 s, so in a longer step it could jump the
  // sheet without ever overlapping it.
  chip.Velocity = {0, -60, 0};
  RunSteps(100);
  // Lying flat its middle would be at 0.1, so this leaves 0.05 m for sinking in.
  EXPECT_GT(chip.Position().y, 0.05f);
}

TEST_F(BodyTest, DebrisOutOfAFastCarsReachMovesAsIfTheStepWereWhole) {
  AddSheet();
  // Drops the same distant crate with or without a fast car nearby and returns its path. Both
  // bodies are removed at the end, so the second call starts from the same world.
  const auto fall = [this](bool withCar) {
    RigidBody* car = withCar ? &AddChassis({0, 5, 0}) : nullptr;
    if (car) car->Velocity = {0, -60, 0};
    RigidBody& far = AddCrate({60, 3, 0}, Vec3{0.5f}, 2);
    far.Velocity = {1, -5, 0};
    far.AngularVelocity = {2, 0, 1};
    std::vector<Vec3> path;
    for (int step = 0; step < 12; ++step) {
      RunSteps(1);
      path.push_back(far.Position());
    }
    far.Owner().Destroy();
    if (car) car->Owner().Destroy();
    RunSteps(1);
    return path;
  };
  // Compared exactly, not nearly: however the step is divided for the car, the crate's arithmetic
  // must not change at all.
  EXPECT_EQ(fall(true), fall(false));
}

TEST_F(BodyTest, ABellySlideIsNotKickedBySeamsWithinOrBetweenMeshes) {
  // The sheets are 40 m long and meet at z 20 and 60. Going from -15 to beyond 65 crosses both
  // joints, besides the seams every 2 m. Without friction the slide does not slow down before it
  // gets there.
  for (float z : {0, 40, 80}) AddSheet({{0, 0, z}}, 40, 20).Friction = 0;
  RigidBody& body = AddChassis({0.3f, 0, -15});
  RunSteps(20);
  body.Velocity = {0, 0, 40};
  for (int step = 0; step < 120; ++step) {
    RunSteps(1);
    // The floor is flat, so any real upward speed can only come from catching on a seam.
    ASSERT_LT(body.Velocity.y, 0.2f) << "at z " << body.Position().z;
  }
  EXPECT_GT(body.Position().z, 65);
}

TEST_F(BodyTest, ACrateTipsOffTheSharpEdgeOfAMesh) {
  // The ledge's top is at y 0 and ends at x 0. The plank reaches from x -1.1 to 1.9 with its
  // middle 0.4 m past the edge, so it has to tip.
  Object::Create("Ledge").Add<MeshCollider>().SharedMesh = MeshBuilder().Box({-5, -1, 0}, {10, 2, 10}).Build();
  const RigidBody& plank = AddCrate({0.4f, 0.15f, 0}, {3, 0.3f, 1});
  RunSteps(150);
  EXPECT_LT(plank.Position().y, -3);
}

/// Rubble is convex hulls: they must stack, part when one is thrown off, and meet again when it lands.
TEST_F(BodyTest, RubbleStacksPartsAndLandsAgain) {
  AddBlock({0, -0.5f, 0}, {10, 1, 10});
  const auto rubble = [](Vec3 position, Vec3 size) -> RigidBody& {
    auto& hull = Object::Create("Rubble").Add<MeshCollider>();
    hull.Owner().SetPosition(position);
    hull.SharedMesh = MeshBuilder().Box({}, size).Build();
    hull.Convex = true;
    auto& body = hull.Owner().Add<RigidBody>();
    body.Mass = 20;
    return body;
  };
  const RigidBody& base = rubble({0, 0.5f, 0}, {2, 1, 2});
  RigidBody& top = rubble({0.4f, 3, 0.2f}, {1.2f, 0.4f, 0.3f});
  top.SetRotation(AngleAxis(35, Axis::Up));
  top.Velocity = {0, -8, 0};
  auto& witness = top.Owner().Add<Witness>();
  RunSteps(100);
  EXPECT_NEAR(base.Position().y, 0.5f, 0.03f);
  // The base is 1 m high and half of the upper piece is 0.2, hence 1.2.
  EXPECT_NEAR(top.Position().y, 1.2f, 0.03f);
  // A contact that lasts over many steps is reported once, when it begins.
  EXPECT_THAT(witness.Seen, ElementsAre("began"));

  // 5 m/s lifts the piece about 1.3 m, enough to end the contact and later start a new one.
  top.Velocity = {0, 5, 0};
  RunSteps(10);
  EXPECT_THAT(witness.Seen, ElementsAre("began", "ended"));
  RunSteps(100);
  EXPECT_THAT(witness.Seen, ElementsAre("began", "ended", "began"));
  EXPECT_NEAR(top.Position().y, 1.2f, 0.03f);
}

/// Rubble meets a mesh's triangles through a test of its own. A box or a hull lands on the face, wherever its corners
/// fall between the seams, and stops at it from below too.
TEST_F(BodyTest, RubbleLandsOnAMeshOfTrianglesFromEitherSide) {
  AddSheet({}, 20, 10);  // cells of 2 m, cut along x = z
  struct Drop {
    bool IsHull;
    float Side;  // 1 from above, -1 from below
    Vec3 Turn;   // degrees
    Vec3 At;     // within a face, or over the seams at the origin
  };
  // A piece reaches at most 0.44 m from its middle in any turn, half its diagonal. The first spot
  // is at least 0.55 m from the seams around it, so the piece meets a single triangle; at the
  // second it lies across several.
  const Vec3 inFace{1.4f, 0, 0.55f}, onSeams{0.1f, 0, 0.2f};
  for (const Drop& drop :
       {Drop{false, 1, {0, 30, 0}, inFace}, Drop{true, 1, {20, 40, 10}, inFace}, Drop{false, 1, {0, 30, 0}, onSeams},
        Drop{true, 1, {0, 30, 0}, onSeams}, Drop{false, -1, {0, 30, 0}, inFace}, Drop{true, -1, {0, 70, 0}, onSeams}}) {
    const Vec3 size{0.6f, 0.4f, 0.5f};
    RigidBody& body =
        AddRubble({drop.At + Vec3{0, drop.Side * 1.5f, 0}, Quat{glm::radians(drop.Turn)}}, size, drop.IsHull, 30);
    Object& piece = body.Owner();
    // From below the piece has to fly up to the sheet, and gravity would pull it away.
    body.UseGravity = drop.Side > 0;
    body.Velocity = {0, -drop.Side * 6, 0};
    RunSteps(100);
    // The corner nearest the sheet: the box's own, without the slack of its bounds.
    const glm::mat3 turn = glm::mat3_cast(piece.Rotation());
    // Row 1 holds how much of each of the piece's axes points up, so this sums the half sizes
    // along the vertical. Turned about y alone it gives 0.4 / 2 = 0.2; at rest the middle is then
    // at 0.2 and the gap is 0.
    const float reach = glm::dot(glm::abs(glm::row(turn, 1)), size / 2.0f);
    const float nearest = drop.Side * piece.Position().y - reach;
    EXPECT_GT(nearest, -0.01f) << drop.IsHull << " " << drop.Side;
    // Only from above does gravity hold the piece against the sheet. From below it may drift off
    // after the hit, so there it only has to stay on its side.
    if (drop.Side > 0) {
      EXPECT_LT(nearest, 0.03f) << drop.IsHull;
    }
    EXPECT_LT(std::abs(body.Velocity.y), 0.5f) << drop.IsHull << " " << drop.Side;
    piece.Destroy();
    RunSteps(1);
  }
}

/// Loose rubble that keeps still sleeps well before the library's two seconds, and what lands on it wakes it.
TEST_F(BodyTest, StillRubbleSleepsSoonAndWakesWhenHit) {
  AddBlock({0, -0.5f, 0}, {10, 1, 10});
  const RigidBody& below = AddCrate({0, 0.5f, 0});
  RunSteps(40);
  EXPECT_TRUE(below.IsSleeping());
  RigidBody& above = AddCrate({0.2f, 3, 0});
  above.Velocity = {0, -5, 0};
  RunSteps(15);
  // The hit must wake the lower crate although nothing else has touched it since it fell asleep.
  EXPECT_FALSE(below.IsSleeping());
  RunSteps(60);
  EXPECT_TRUE(below.IsSleeping() && above.IsSleeping());
  // One whole crate and half of the other: 1 + 0.5.
  EXPECT_NEAR(above.Position().y, 1.5f, 0.03f);
}

/// A hull of many vertices is made of those farthest out, so a round stone keeps nearly all its reach every way.
TEST_F(BodyTest, AHullOfManyVerticesReachesAsFarAsTheMesh) {
  auto& stone = Object::Create("Stone").Add<MeshCollider>();
  const Vec3 radii{1, 0.5f, 2};
  stone.SharedMesh = MeshBuilder().Ellipsoid({}, radii, 16).Build();
  // The mesh needs more vertices than the hull keeps, or the choice among them would not be
  // tested.
  ASSERT_GT(stone.SharedMesh->Vertices.size(), 100u);
  stone.Convex = true;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      Vec3 outward{};
      outward[axis] = side;
      const auto hit = Physics::Raycast(outward * 10.0f, -outward, 20);
      // The stone is centred on the origin, so the length of the hit point is its reach on that
      // axis. On z the reach must be between 1.8 and 2.05.
      ASSERT_TRUE(hit) << axis << " " << side;
      // 48 directions sample it: a tip may fall between them.
      EXPECT_THAT(glm::length(hit->Point),
                  testing::AllOf(testing::Gt(0.9f * radii[axis]), testing::Lt(radii[axis] + 0.05f)))
          << axis << " " << side;
    }
  }
}

/// As a voxel fragment's mesh does, a row of blocks repeats each corner for every face that meets there.
TEST_F(BodyTest, AHullOfBlocksThatRepeatTheirCornersReachesEachOuterCorner) {
  auto& fragment = Object::Create("Fragment").Add<MeshCollider>();
  MeshBuilder blocks;
  // The blocks stand at x -0.4, 0 and 0.4, each 0.4 wide, and together reach 0.6 to either side.
  for (int block = 0; block < 3; ++block) blocks.Box({float(block) * 0.4f - 0.4f, 0, 0}, {0.4f, 0.3f, 0.2f});
  fragment.SharedMesh = blocks.Build();
  // The repeated corners alone exceed 48, so a hull that spent its vertices on copies could lose
  // an outer corner.
  ASSERT_GT(fragment.SharedMesh->Vertices.size(), 48u);
  fragment.Convex = true;
  const Vec3 half{0.6f, 0.15f, 0.1f};
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of the number choose the sides: 5 is binary 101, which gives +x, -y, +z, or (0.6,
    // -0.15, 0.1).
    const Vec3 at = glm::mix(-half, half, glm::bvec3{corner & 1, corner & 2, corner & 4});
    const auto hit = Physics::Raycast(at * 10.0f, -at, 20);
    ASSERT_TRUE(hit) << corner;
    EXPECT_NEAR(glm::distance(hit->Point, at), 0, 0.03f) << corner;
  }
}

TEST_F(BodyTest, AHeadOnHitIsReportedOnceWithEverythingPointingIntoTheReceiver) {
  auto& wall = AddBlock({0, 0, 10}, {20, 20, 1}).Owner().Add<Witness>();
  RigidBody& body = AddChassis({});
  auto& car = body.Owner().Add<Witness>();
  body.UseGravity = false;
  body.Velocity = {0, 0, 30};
  RunSteps(20);
  // Backs the car away, so that the contact ends and the list is complete.
  body.Velocity = {0, 0, -5};
  RunSteps(5);

  EXPECT_THAT(car.Seen, ElementsAre("began", "ended"));
  // Velocity is that of the other side as seen by the receiver: the wall comes at the car with
  // -30. The wall's own report, checked last, must be the exact opposite.
  EXPECT_THAT(car.First.RelativeVelocity, IsNear(Vec3(0, 0, -30), 6.0f));
  EXPECT_THAT(car.First.Contacts.at(0).Normal, IsNear(-Axis::Forward, 0.01f));
  EXPECT_NEAR(car.First.Contacts.at(0).Point.z, 9.5f, 0.1f);
  // Stopping 1200 kg from 30 m/s takes 36000, directed against the car's motion.
  EXPECT_NEAR(car.First.Impulse.z, -30 * 1200, 4000);
  EXPECT_EQ(wall.First.OtherBody.Get(), &body);
  EXPECT_EQ(wall.First.RelativeVelocity, -car.First.RelativeVelocity);
}

TEST_F(BodyTest, AZoneKnowsItsShapeAndIsNotMissedAtSpeedNorCrossedByATeleport) {
  // The crate overlaps this thin gate for only 0.32 m of travel, or 4 ms at 80 m/s, so a check at
  // the ends of steps alone could miss it.
  BoxCollider& gate = AddBlock({0, 0, 10.7f}, {3000, 3000, 0.02f});
  auto& bubble = Object::Create("Bubble").Add<SphereCollider>();
  bubble.Owner().SetPosition({1.9f, 1.9f, 0});  // only its bounding box is in the way
  // The centre is 2.69 m from the crate's path and even the crate's nearest edge stays 2.47 m
  // away, so a radius of 2 never touches it.
  bubble.Radius = 2;
  gate.IsTrigger = bubble.IsTrigger = true;
  RigidBody& body = AddCrate({}, Vec3{0.3f});
  auto& witness = body.Owner().Add<Witness>();
  body.UseGravity = false;
  body.Velocity = {0, 0, 80};
  RunSteps(20);
  body.Velocity = {};
  // Jumps back to the other side of the gate. Setting a position is no movement through the space
  // between, so a second pair of events would be wrong.
  body.SetPosition({});
  RunSteps(2);
  EXPECT_THAT(witness.Seen, ElementsAre("entered Block", "exited Block"));
}

TEST_F(BodyTest, AZoneOnABodyEntersScenery) {
  AddSheet();
  RigidBody& body = AddCrate({0, 3, 0});
  auto& aura = body.Owner().AddChild("Aura").Add<SphereCollider>();
  aura.Radius = 1;
  aura.IsTrigger = true;
  auto& witness = aura.Owner().Add<Witness>();
  RunSteps(100);
  // The aura also surrounds its own body's crate, which must not be reported.
  EXPECT_THAT(witness.Seen, ElementsAre("entered Sheet"));
}

/// A zone that stands still goes on holding a body that has fallen asleep in it, and sees a zone that a body carries
/// through it.
TEST_F(BodyTest, AStillZoneHoldsASleepingBodyAndSeesACarriedZonePass) {
  AddSheet();
  BoxCollider& gate = AddBlock({0, 2, 0}, Vec3{4});
  gate.IsTrigger = true;
  auto& witness = gate.Owner().Add<Witness>();
  RigidBody& resting = AddCrate({0, 0.5f, 1});
  resting.Owner().Name = "Resting";
  RunSteps(100);
  // The zone is tested on a sleeping body, so the crate must really be asleep before the aura
  // comes.
  ASSERT_TRUE(resting.IsSleeping());

  Object& carrier = Object::Create("Carrier");
  carrier.SetPosition({-6, 2, 0});
  auto& aura = carrier.AddChild("Aura").Add<SphereCollider>();
  aura.Radius = 0.5f;
  aura.IsTrigger = true;
  RigidBody& body = carrier.Add<RigidBody>();
  body.UseGravity = false;
  // The aura enters at x -2.5 and leaves at 2.5, passing above the resting crate without touching
  // it.
  body.Velocity = {10, 0, 0};
  RunSteps(60);
  // There is no exit for the resting crate: falling asleep must not look like leaving.
  EXPECT_THAT(witness.Seen, ElementsAre("entered Resting", "entered Aura", "exited Aura"));
}

/// Mass, gravity, a freeze and drag are the body's to change between any two steps.
TEST_F(BodyTest, ABodyTakesAChangeOfItsMassInertiaGravityDragAndFreezesAtTheNextStep) {
  // High enough that nothing is touched during the test, so the changes in velocity come from the
  // forces alone.
  RigidBody& body = AddCrate({0, 100, 0}, Vec3{1}, 10);
  RunSteps(5);
  struct Change {
    const char* What;
    std::function<void()> Make;
    Vec3 VelocityChange;  // m/s over the step, pushed by 100 N along x
  };
  const float step = Time::PhysicsStep;
  // The changes add up: the last case is still weightless. 100 N on 10 kg gives 10 m/s each
  // second, and on 20 kg it gives 5.
  for (const Change& change : {Change{"as it was", [] {}, {10 * step, -9.81f * step, 0}},
                               Change{"weightless", [&] { body.UseGravity = false; }, {10 * step, 0, 0}},
                               Change{"twice as heavy", [&] { body.Mass = 20; }, {5 * step, 0, 0}}}) {
    change.Make();
    const Vec3 before = body.Velocity;
    body.AddForce({100, 0, 0});
    RunSteps(1);
    EXPECT_THAT(body.Velocity - before, IsNear(change.VelocityChange, 1e-3f)) << change.What;
  }
  // Returns the spin gained in one step from a fixed torque, which is inversely proportional to
  // the inertia.
  const auto spinUp = [&] {
    const float before = body.AngularVelocity.y;
    body.AddTorque({0, 10, 0});
    RunSteps(1);
    return body.AngularVelocity.y - before;
  };
  const float spun = spinUp();
  body.InertiaScale = 2;
  EXPECT_NEAR(spinUp(), spun / 2, spun / 100) << "twice as hard to turn";
  body.FreezePosition.x = true;
  body.AddForce({100, 0, 0});
  RunSteps(1);
  // The body was already moving along x, so a freeze has to stop that motion as well as resist the
  // new force.
  EXPECT_EQ(body.Velocity.x, 0) << "held along x";
  body.FreezePosition.x = false;
  body.Drag = 10;
  const Vec3 before = body.Velocity;
  RunSteps(1);
  // Gravity is still off, so drag alone can slow the body here.
  EXPECT_LT(glm::length(body.Velocity), 0.9f * glm::length(before)) << "dragged";
}

TEST_F(BodyTest, AContactIsReportedToAListenerAddedWhileItLasts) {
  AddBlock({0, -0.5f, 0}, {10, 1, 10});
  RigidBody& crate = AddCrate({0, 0.5f, 0});
  RunSteps(10);
  auto& witness = crate.Owner().Add<Witness>();
  RunSteps(1);
  // The contact started before the listener was there, yet it has to be told of the beginning, or
  // it would later get an end without one.
  EXPECT_THAT(witness.Seen, ElementsAre("began"));
}

TEST_F(BodyTest, ObjectsMoveEvenlyBetweenStepsAlsoBelowAnotherBody) {
  RigidBody &outer = AddCrate({}), &inner = AddCrate({5, 0, 0});
  outer.Owner().SetParent(&inner.Owner());
  outer.UseGravity = inner.UseGravity = false;
  // 14.4 m/s at 144 frames a second is 0.1 m a frame, whatever the length of a physics step.
  outer.Velocity = {0, 0, 14.4f};
  inner.Velocity = {0, 3, 0};
  RunSteps(2);
  for (int frame = 0; frame < 20; ++frame) {
    const Vec3 before = outer.Owner().Position();
    RunFrames(1, 1.0f / 144);
    // The parent rises 3 / 144 = 0.02 m a frame. If the child were carried along, its y would be
    // off by twenty times the tolerance.
    EXPECT_THAT(outer.Owner().Position() - before, IsNear(Vec3(0, 0, 0.1f), 1e-3f));
  }
}

TEST_F(BodyTest, APlatformCarriesItsLoadWhichFallsWhenItVanishes) {
  RigidBody& platform = AddCrate({0, -0.5f, 0}, {10, 1, 10});
  platform.IsKinematic = true;
  const RigidBody& load = AddCrate({0, 0.5f, 0});
  for (int step = 0; step < 100; ++step) {
    // 100 moves of 0.02 m take the platform 2 m, and friction has to bring the load with it.
    platform.MovePosition(platform.Position() + Vec3{0.02f, 0, 0});
    RunSteps(1);
  }
  EXPECT_NEAR(load.Position().x, 2, 0.15f);
  RunSteps(200);
  ASSERT_TRUE(load.IsSleeping());
  // The load is asleep, so removing its support has to wake it, or it would hang in the air.
  platform.Owner().SetActive(false);
  RunSteps(50);
  EXPECT_LT(load.Position().y, -3);
}

TEST_F(BodyTest, AColliderNamesItsBodyAtOnceAfterEveryChange) {
  RigidBody& crate = AddCrate({0, 5, 0});
  auto& part = crate.Owner().AddChild("Part", {0, 1, 0}).Add<BoxCollider>();
  RunSteps(1);
  EXPECT_EQ(part.Body(), &crate);
  crate.SetEnabled(false);
  // Checked before any step runs as well as after one: the answer may not wait for the simulation
  // to catch up.
  EXPECT_EQ(part.Body(), nullptr);
  RunSteps(1);
  EXPECT_EQ(part.Body(), nullptr);
  crate.SetEnabled(true);
  EXPECT_EQ(part.Body(), &crate);
  RigidBody& other = AddCrate({5, 5, 0});
  part.Owner().SetParent(&other.Owner());
  EXPECT_EQ(part.Body(), &other);
  RunSteps(1);
  EXPECT_EQ(part.Body(), &other);
}

TEST_F(BodyTest, QueriesAndContactsRespectLayersAndZones) {
  AddSheet();
  BoxCollider& zone = AddBlock({0, 6, 0}, Vec3{1});
  zone.IsTrigger = true;
  RigidBody& crate = AddCrate({0, 3, 0});
  crate.Owner().Layer = 4;
  const auto distances = [](const QueryFilter& filter) {
    std::vector<long> all;
    for (const RaycastHit& hit : Physics::RaycastAll({0.1f, 10, 0.2f}, -Axis::Up, Infinity, filter)) {
      all.push_back(std::lround(hit.Distance * 10));
    }
    return all;
  };
  // Distances are in tenths of a metre from y 10: the crate's top at 3.5 gives 65 and the sheet
  // gives 100. The zone is left out by default.
  EXPECT_THAT(distances({}), ElementsAre(65, 100));
  // Now the crate on layer 4 is skipped and the zone's top at 6.5 is hit, giving 35.
  EXPECT_THAT(distances({.Layers = LayerMask::Of({0}), .HitZones = true}), ElementsAre(35, 100));
  // The sphere's middle passes 0.2 m beside the crate's edge and touches it 0.46 m above its top,
  // at y 3.96, after 6.04 m.
  EXPECT_NEAR(Physics::SphereCast({0.7f, 10, 0}, 0.5f, -Axis::Up, 20)->Distance, 6.05f, 0.05f);
  EXPECT_EQ(Physics::OverlapSphere({0, 1.5f, 0}, 1.6f).size(), 2u);
  // The sphere's bounding box overlaps the crate, but the nearest corner is 0.7 * sqrt(3) = 1.21 m
  // from its centre, beyond the radius of 1.
  EXPECT_EQ(Physics::OverlapSphere({1.2f, 4.2f, 1.2f}, 1).size(), 0u);

  Physics::SetLayersCollide(4, 0, false);
  RunSteps(60);
  EXPECT_LT(crate.Position().y, -1);
}

TEST_F(BodyTest, AQueryFindsABodyWhereTheStepLeftItAlsoAfterABounce) {
  AddBlock({0, 0, 0}, {1, 4, 4}).Bounciness = 1;
  RigidBody& crate = AddCrate({-3, 0, 0}, Vec3{0.4f});
  crate.Owner().Require<BoxCollider>().Bounciness = 1;
  crate.UseGravity = false;
  crate.Velocity = {40, 0, 0};
  bool hasBounced = false;
  for (int step = 0; step < 10; ++step) {
    RunSteps(1);
    hasBounced = hasBounced || crate.Velocity.x < 0;
    // Down through the corners of its box, where the step ended.
    const Vec3 middle = crate.WorldCenterOfMass();
    // These points lie 1 cm inside the crate's half width of 0.2, at opposite corners. If the
    // queried shape lags or leads by more than that along x, one of the rays misses.
    for (const Vec3& side : {Vec3{-0.19f, 0, -0.19f}, Vec3{0.19f, 0, 0.19f}}) {
      const auto hit = Physics::Raycast(middle + side + Axis::Up, -Axis::Up, 2);
      ASSERT_TRUE(hit && hit->Other->Body() == &crate) << "step " << step;
    }
  }
  // Without a bounce the checks above would cover straight flight alone.
  EXPECT_TRUE(hasBounced);
}

TEST_F(BodyTest, ABodyScaledOnItsObjectHasItsCollidersScaled) {
  RigidBody& crate = AddCrate({0, 0, 0});
  crate.UseGravity = false;
  RunSteps(1);
  crate.Owner().SetLocalScale(Vec3{2});
  RunSteps(1);
  // At y 0.8 the ray would pass over the unscaled crate, whose half height is 0.5. Doubled, its
  // side is at x 1.
  const auto hit = Physics::Raycast({5, 0.8f, 0}, -Axis::Right, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->Point.x, 1, 0.01f);
}

TEST_F(BodyTest, AFixedBufferKeepsTheNearestHitsInOrder) {
  // The heights are out of order, so a buffer filled with the first hits found would not hold the
  // nearest.
  for (const float height : {3, 9, 1, 7, 5, 11}) AddBlock({0, height, 0}, {2, 0.5f, 2});
  const auto distances = [](std::size_t size) {
    std::array<RaycastHit, 8> buffer{};
    const int count = Physics::RaycastNonAlloc({0, 20, 0}, -Axis::Up, 30, std::span(buffer).first(size));
    std::vector<long> all;
    for (int i = 0; i < count; ++i) all.push_back(std::lround(buffer[i].Distance * 4));
    return all;
  };
  // Quarter metres from y 20: the block at 11 has its top at 11.25, so (20 - 11.25) * 4 = 35. A
  // full buffer drops the farther hits, and an empty one gets none.
  EXPECT_THAT(distances(4), ElementsAre(35, 43, 51, 59));
  EXPECT_THAT(distances(1), ElementsAre(35));
  EXPECT_THAT(distances(8), ElementsAre(35, 43, 51, 59, 67, 75));
  EXPECT_THAT(distances(0), ElementsAre());
}

TEST_F(BodyTest, TerrainHasTheHeightOfItsSamples) {
  auto& terrain = Object::Create("Terrain").Add<TerrainCollider>();
  // Two samples a side, as fractions of the height of 4, running along x first. At x 2.5 of 10 the
  // height is 0.25 * 4 = 1; running along z first, z 5 would give 2.
  terrain.Data = std::make_shared<TerrainData>(TerrainData{{10, 4, 10}, 2, {0, 1, 0, 1}});
  EXPECT_NEAR(Physics::Raycast({2.5f, 10, 5}, -Axis::Up, 20)->Point.y, 1, 1e-3);
}

}  // namespace
}  // namespace wd
