/*
 * Crashes a simulated car into things, or hands it invented hits, and checks the dents, loosened
 * parts, lost health and repairs that follow. Some tests go the whole way through physics with
 * Crash. Others pass a collision report, a queue entry or a force straight to the damage code, so
 * that speed, mass and place are exact. A report marked as lasting waits in the damage queue for
 * the next step, while an unmarked one takes effect within the call. The car under test is shared
 * through the fixture and replaced by Spawn, so pointers to its parts must be fetched again after
 * each spawn.
 */
#include "content/layers.h"
#include "engine/core/random.h"
#include "game/modes/car_main.h"
#include "vehicle/damage/glass_do.h"
#include "vehicle/driving_test.h"

namespace wd::Vantor {
namespace {

class Crashing : public DrivingTest {
 protected:
  int HangingCount() const {
    return int(std::ranges::count_if(Car->Owner().GetAllInChildren<DetachableObject>(), &DetachableObject::IsLoose));
  }
  /// Every vertex of the car, in the car's space, but for the wheels, which turn.
  std::vector<Vec3> Shape(const std::vector<MeshRenderer*>& pieces) const {
    // The vertices follow the order of the given pieces, so two shapes can be compared only when
    // both were taken with the same list. The pieces must also outlive any crash and repair in
    // between.
    std::vector<Vec3> shape;
    for (const MeshRenderer* piece : pieces) {
      if (piece->Owner().GetInParents<Wheel>()) continue;
      Vec3 origin;
      // The walk stops below the car, so the car's own place and heading drop out and a shape can
      // be compared after the car has moved. Only positions are added up: a turned parent does not
      // show in the result.
      for (const Object* at = &piece->Owner(); at && at != &Car->Owner(); at = at->Parent()) {
        origin += at->LocalPosition();
      }
      for (const Vec3& vertex : piece->SharedMesh->Vertices) shape.push_back(origin + vertex);
    }
    return shape;
  }
  /// A panel that the wind pushes about once it is loose.
  DetachableObject* WindPanel() const {
    const auto panels = Car->Owner().GetAllInChildren<DetachableObject>();
    // Only the first joint of a panel is looked at, which is also the joint that the wind tests
    // read their limits from.
    const auto found = std::ranges::find_if(panels, [](auto* panel) { return panel->Joints[0].UseDetachSpeed; });
    return found == panels.end() ? nullptr : *found;
  }
  // Returns null when no panel reacts to the wind, so callers assert on the result first. The two
  // frames let the hinge come into being and the wind act on it once before a test reads either.
  DetachableObject* HangWindPanel() {
    DetachableObject* panel = WindPanel();
    if (panel) panel->SetAsLoose();
    RunFrames(2);
    return panel;
  }
};

// The flag latches: once the car has entered, a later entry by something else cannot clear it.
struct ZoneWatcher : Component {
  bool HasSeenCar = false;
  void OnZoneEntered(Collider& other) override { HasSeenCar |= other.Owner().Tag == CarTag; }
};

TEST_F(Crashing, NeverPassesThroughRoadOrWallAndMissesNoZone) {
  constexpr float WallZ = 100;
  AddSheet({{0, 0, WallZ}, Euler(-90, 0, 0)});
  RandomStream random;
  for (int attempt = 0; attempt < 48; ++attempt) {
    const bool atWall = attempt % 2 == 0;
    // Even attempts fly at the wall from 12 m before it, odd ones drop on the road from 12 m up.
    // Both leave 6 m to the gate and 6 m behind it.
    const Vec3 start = atWall ? Vec3{0, 8, WallZ - 12} : Vec3{0, 12, 0};
    const Vec3 way = atWall ? Axis::Forward : -Axis::Up;
    // The gate measures 30 across the way and only 0.05 along it. At 80 m/s the car covers 0.05 m
    // in about 0.6 ms, so looking only at where the car stands after a step could miss the zone.
    BoxCollider& gate = AddBlock(start + way * 6.0f, Vec3{30} - glm::abs(way) * 29.95f);
    gate.IsTrigger = true;
    gate.Owner().Layer = Layers::Zone;
    const auto& watcher = gate.Owner().Add<ZoneWatcher>();

    Spawn({start, AngleAxis(random.Range(0.0f, 360.0f), random.OnUnitSphere())});
    // The scatter changes the speed as well as the direction: the vector is 0.8 to 1.2 long, so
    // the first 32 attempts run at 64 to 96 m/s. The other 16 draw slower speeds too.
    Car->RB().Velocity = (way + random.InsideUnitSphere() * 0.2f) * (attempt < 32 ? 80 : random.Range(20.0f, 80.0f));
    Car->RB().AngularVelocity = random.InsideUnitSphere() * 8.0f;
    // Positive as soon as the centre of mass is under the road or behind the wall, whichever is
    // further. A single value above zero during the run therefore fails the attempt.
    const auto depth = [&] {
      const Vec3 center = Car->RB().WorldCenterOfMass();
      return std::max(-center.y, center.z - WallZ);
    };
    EXPECT_LT(Most(1.5f, depth), 0) << "attempt " << attempt;
    EXPECT_TRUE(watcher.HasSeenCar) << "attempt " << attempt;
    // The watcher lives on the gate, so it has to be read before this. A gate left standing would
    // share its place with those of later attempts.
    gate.Owner().Destroy();
  }
}

TEST_F(Crashing, SixtyDentsTheNoseInwardAndLeavesItDrivable) {
  Spawn();
  // A reference, because the dents are written into this very mesh, while the bounds below are a
  // copy from before the crash. The rear bound is compared exactly: a nose hit must not move it at
  // all.
  const Mesh& shell = *Car->BaseViews[0]->SharedMesh;
  const Bounds before = shell.LocalBounds();
  Crash(Kmh(60));
  EXPECT_THAT(Damage->DeepestDent(), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.5f)));
  EXPECT_LT(shell.LocalBounds().Max.z, before.Max.z);
  EXPECT_EQ(shell.LocalBounds().Min.z, before.Min.z);
  Press(Key::Down);
  RunSeconds(2);
  EXPECT_GT(Speed(), 5);
}

TEST_F(Crashing, HundredAndTwentyWrecksItAndRestoreBringsEverythingBack) {
  for (const bool isSmooth : {true, false}) {
    Spawn({{isSmooth ? 0 : 50, 0, 0}});
    Damage->SmoothMeshRestore = isSmooth;
    const auto pieces = Car->Owner().GetAllInChildren<MeshRenderer>();
    const auto parts = Car->Owner().GetAllInChildren<DamageableObject>();
    const std::vector<Vec3> shape = Shape(pieces);
    const float mass = Car->RB().Mass;
    // Each pane is kept with its intact material, since breaking shows as a change of the first
    // material.
    std::vector<std::pair<GlassDO*, MaterialPtr>> glass;
    for (GlassDO* pane : Car->Owner().GetAllInChildren<GlassDO>()) {
      glass.emplace_back(pane, pane->Owner().Require<MeshRenderer>().Materials[0]);
    }
    const auto isBroken = [](const auto& pane) {
      return pane.first->Owner().template Require<MeshRenderer>().Materials[0] != pane.second;
    };
    // One pane is broken by hand, so the check after the repair has something to prove even if the
    // crash spares the glass. The assertion also shows that isBroken can tell the difference.
    glass.front().first->Kill();
    ASSERT_TRUE(isBroken(glass.front()));

    Crash(Kmh(120));
    EXPECT_GE(Damage->DetachedCount(), 1);
    EXPECT_GE(HangingCount(), 1);
    EXPECT_LT(Car->RB().Mass, mass);
    EXPECT_LT(Car->EngineHealth(), 0.9f);
    // The crash need not cost a wheel, so one is killed to make the repair bring it back.
    Car->Wheels[3]->Kill();
    RunSeconds(0.5f);

    Type(Key::F2);
    RunSeconds(3);
    // Compared without tolerance: repair has to put back the stored shape itself, not something
    // close to it.
    EXPECT_TRUE(Shape(pieces) == shape);
    EXPECT_EQ(Car->Owner().GetAllInChildren<MeshRenderer>().size(), pieces.size());
    // Counts bodies in the whole scene, so panels that flew off must have given up their own. In
    // the second round it also needs the first car to be gone.
    EXPECT_EQ(Scene::FindAll<RigidBody>().size(), 1u);
    EXPECT_EQ(Car->RB().Mass, mass);
    EXPECT_TRUE(std::ranges::none_of(glass, isBroken));
    for (const DamageableObject* part : parts) EXPECT_EQ(part->HealthPercent(), 1) << part->Owner().Name;
    EXPECT_TRUE(std::ranges::all_of(Car->Wheels, [](const auto& wheel) { return wheel->IsGrounded(); }));
    EXPECT_LT(Tilt(), 1);
  }
}

TEST_F(Crashing, SmoothRepairLiftsRefitsAndMorphsInTurn) {
  Spawn();
  Crash(Kmh(120));
  const int broken = Damage->DetachedCount();
  ASSERT_GE(broken, 1);
  // The time depends on the damage: three detached parts take 0.25 + 0.3 + 0.5 = 1.05 s. The count
  // is read before the repair, which brings it down to zero.
  const float lifting = 0.25f, refitting = 0.1f * float(broken), morphing = 0.5f;
  const float start = Time::Now(), height = Position().y;
  Damage->RestoreCar();
  // At 0.3 s the lift is over, and even a single part is still being refitted until 0.35 s.
  // Without a detached part the morph would already run here, hence the assertion on the count
  // above.
  RunSeconds(lifting + 0.05f);
  EXPECT_TRUE(Car->RB().IsKinematic);
  EXPECT_NEAR(Position().y, height + 1, 0.01f);
  EXPECT_GT(Damage->DeepestDent(), 0.1f) << "the dents wait for the parts";
  ASSERT_TRUE(RunUntil([&] { return !Car->RB().IsKinematic; }, 2));
  EXPECT_NEAR(Time::Now() - start, lifting + refitting + morphing, 0.05f);
  EXPECT_EQ(Damage->DeepestDent(), 0);
  EXPECT_EQ(Damage->DetachedCount(), 0);
}

TEST_F(Crashing, ForcedRepairAfterAStoppedSmoothOneLetsTheCarFall) {
  Spawn();
  Crash(Kmh(90));
  Damage->RestoreCar();
  RunSeconds(0.1f);
  ASSERT_TRUE(Car->RB().IsKinematic) << "lifting";
  // Stopping the routine half-way leaves the body kinematic, as nothing is left to run the
  // routine's end. The forced repair has to release it, or the car would hang in the air.
  Damage->StopAllRoutines();
  Damage->ForceRestoreCar();
  EXPECT_FALSE(Car->RB().IsKinematic);
  EXPECT_EQ(Damage->DeepestDent(), 0);
  const float height = Position().y;
  RunSeconds(1);
  EXPECT_LT(Position().y, height - 0.5f) << "back on its wheels";
}

TEST_F(Crashing, PartsOutOfHealthBreakOnlyWhenKilled) {
  Spawn();
  auto& glass = *Car->Owner().GetInChildren<GlassDO>();
  const MeshRenderer& pane = glass.Owner().Require<MeshRenderer>();
  const MaterialPtr intact = pane.Materials[0];
  int deaths = 0;
  glass.OnDeathAction.Add(*Car, [&] { ++deaths; });
  // Twice the health takes the part below zero, which makes it dead with a health percentage of 0,
  // yet neither changes its material nor raises the death action. Only Kill does that.
  glass.SetDamage(glass.Health * 2);
  Wheel& wheel = *Car->Wheels[0];
  wheel.SetDamage(wheel.Health * 2);
  RunFrames(2);
  EXPECT_TRUE(glass.IsDead());
  EXPECT_EQ(glass.HealthPercent(), 0);
  EXPECT_EQ(pane.Materials[0], intact) << "worn out, not broken";
  EXPECT_TRUE(wheel.IsEnabled()) << "a worn tyre stays on";
  EXPECT_EQ(deaths, 0);

  glass.Kill();
  EXPECT_EQ(deaths, 0) << "already dead";
  // Kill does nothing on a part that is already dead, so health must come back before it can break
  // the pane and be counted.
  glass.RestoreObject();
  glass.Kill();
  EXPECT_EQ(deaths, 1);
  EXPECT_NE(pane.Materials[0], intact);
}

TEST_F(Crashing, WeighsEachReport) {
  Spawn();
  Damage->MaxContactPoints = 3;
  std::vector<DamageData> hits;
  Damage->OnDamageAction.Add(*Car, [&](const DamageData& hit) { hits.push_back(hit); });

  Damage->OnCollision(NoseHit({0, 0, -0.9f}), false);
  Damage->OnCollision(NoseHit({20, 0, 0}), false);
  EXPECT_EQ(Contacts, 2) << "a touch and a graze count";
  EXPECT_EQ(Damage->DeepestDent(), 0) << "but do no harm";

  // Five contacts are cut to the limit of three, and each carries a third of the damage. A crate
  // of 1/100 of the car's mass gives the root of 0.01, which is 0.1. Three hits in the list also
  // show that the touch and the graze reported none.
  Collision withCrate = NoseHit({0, 0, -10}, 5);
  withCrate.OtherBody = AddCrate({50, 1, 0}, Vec3{1}, Car->RB().Mass / 100);
  Damage->OnCollision(withCrate, false);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_FLOAT_EQ(hits[0].DamageMultiplier, 1.0f / 3);
  EXPECT_FLOAT_EQ(hits[0].MassFactor, 0.1f);

  // No relative speed, only an impulse, and one that points out of the nose. The force made from
  // it must be cut to a length of 35 and turned into the car.
  Collision crushing = NoseHit({});
  crushing.Impulse = {0, 0, 90000};
  Damage->OnCollision(crushing, true);
  EXPECT_EQ(hits.size(), 3u) << "a lasting contact waits for the step";
  RunSteps(1);
  EXPECT_THAT(hits.back().DamageForce, IsNear(Vec3(0, 0, -35), 0.001f)) << "clamped, and turned inward";

  // This step clears what is left of the queue, so the filling below starts from nothing.
  RunSteps(1);
  for (int i = 0; i < Damage->MaxDamageQueueCount; ++i) Damage->AddDamageToQueue({});
  // Touch, graze, crate and crushing make four contacts, and this is the fifth. The limit is
  // passed only by more entries than MaxDamageQueueCount, which the extra entry below brings
  // about.
  Damage->OnCollision(NoseHit({0, 0, -0.5f}), true);
  EXPECT_EQ(Contacts, 5) << "a queue at its length still takes reports";
  Damage->AddDamageToQueue({});
  Damage->OnCollision(NoseHit({0, 0, -10}), false);
  EXPECT_EQ(Contacts, 5) << "a full queue drops reports uncounted";
}

TEST_F(Crashing, AWallKicksAGroundedCarUpAboutTheEdgeItHit) {
  const struct {
    float Speed;  // m/s
    bool IsAirborne, IsOnABody;
    float Kick;  // m/s up
  } cases[]{{10, false, false, 0},
            {24, false, false, 1.5f},
            {60, false, false, 3.9f},
            {30, true, false, 0},
            {30, false, true, 0}};
  for (const auto& hit : cases) {
    Spawn({{0, hit.IsAirborne ? 20.0f : 0, 0}});
    // With the car at rest and no step run after the report, the velocities read below hold the
    // kick alone, without gravity or suspension.
    Car->RB().Velocity = Car->RB().AngularVelocity = {};
    Collision report = NoseHit({0, 0, -hit.Speed});
    if (hit.IsOnABody) report.OtherBody = AddCrate({50, 1, 0});
    Car->OnContactBegan(report);
    EXPECT_NEAR(Car->RB().Velocity.y, hit.Kick, 1e-4f) << hit.Speed;
    // The spin cancels the kick at half of Size() ahead of the centre and doubles it as far
    // behind. With a kick of 1.5 m/s and a Size() of 4 m, the spin is 0.75 rad/s: the nose edge
    // stays at 0 and the tail rises at 3 m/s.
    EXPECT_THAT(Car->RB().AngularVelocity, IsNear(Axis::Right * (hit.Kick / (Car->Size() / 2)), 1e-4f))
        << "the tail rises at " << hit.Speed;
  }
}

TEST_F(Crashing, AGlancingBlowDentsWhereAGrazeDoesNot) {
  // The first two hits are equally fast, as 19.6 across and 4 inward make 20 in all. Only the
  // inward part tells them apart, so total speed alone cannot decide whether a hit dents.
  const std::pair<Vec3, bool> hits[]{
      {{20, 0, 0}, false}, {{19.6f, 0, -4}, true}, {{0, 0, -10}, true}, {{0, 0, -0.9f}, false}};
  for (const auto& [velocity, dents] : hits) {
    Spawn();
    Damage->OnCollision(NoseHit(velocity), false);
    EXPECT_EQ(Damage->DeepestDent() > 0, dents) << velocity.x << " across, " << -velocity.z << " in";
  }
}

TEST_F(Crashing, BikeTriggerAppliesTheQueueWhenItEntersAZone) {
  Spawn();
  Car->Owner().Add<BikeDamageTrigger>().VehicleDamage = Damage;
  int applied = 0;
  Damage->OnDamageAction.Add(*Car, [&](const DamageData&) { ++applied; });
  const DamageData hit{Car->Owner().TransformPoint({0, 0.55f, Car->Bounds().Max.z}), -Axis::Forward * 20.0f,
                       -Axis::Forward};
  const auto queue = [&](int count) {
    for (int i = 0; i < count; ++i) Damage->AddDamageToQueue(hit);
  };
  const int perStep = Damage->MaxContactPoints;
  // With a limit of 5, ten are queued and the step applies five. Five more join the five left
  // over, and the next step applies five by itself and five through the zone, which makes 15.
  queue(2 * perStep);
  RunSteps(1);
  EXPECT_EQ(applied, perStep) << "a step applies only the oldest";

  queue(perStep);
  AddBlock(Position(), Vec3{8}).IsTrigger = true;
  RunSteps(1);
  EXPECT_EQ(applied, 3 * perStep) << "the zone applies more in the same step";
}

TEST_F(Crashing, PanelComesLooseByItsForceAndItsGlassBreaksOnTheNextFrame) {
  Spawn();
  const auto panels = Car->Owner().GetAllInChildren<DetachableObject>();
  const auto glazed = std::ranges::find_if(
      panels, [](const DetachableObject* panel) { return panel->Owner().GetInChildren<GlassDO>() != nullptr; });
  ASSERT_NE(glazed, panels.end());
  DetachableObject& door = **glazed;
  const GlassDO& window = *door.Owner().GetInChildren<GlassDO>();
  // Another panel than the door: the second if the door is the first, otherwise the first. The car
  // needs at least two panels for this.
  DetachableObject& fixed = *panels[glazed == panels.begin() ? 1 : 0];
  fixed.LooseForce = -1;
  fixed.SetDamageForce(1e6f);
  EXPECT_FALSE(fixed.IsLoose()) << "a negative force never gives";

  door.UseLoseHealth = false;
  // Added up, the two hits would be 1.8 times the force, so the panel stays fixed only because
  // hits are not summed while UseLoseHealth is off. Reaching the force exactly is enough.
  door.SetDamageForce(door.LooseForce * 0.9f);
  door.SetDamageForce(door.LooseForce * 0.9f);
  EXPECT_FALSE(door.IsLoose()) << "without loose health, one hit must reach the force";
  door.SetDamageForce(door.LooseForce);
  EXPECT_TRUE(door.IsLoose());
  EXPECT_FALSE(window.IsDead());
  RunFrames(1);
  EXPECT_TRUE(window.IsDead());
}

TEST_F(Crashing, AHitSwingsALoosePanelOpenOrTearsItOffItsHinge) {
  std::vector<float> swings;
  // A loose panel also moves by its own weight, so the hit at speed 0 gives the swing to compare
  // with. At 8 the panel must swing further, and at 150 it must come off.
  for (const float speed : {0.0f, 8.0f, 150.0f}) {
    Spawn();
    DetachableObject& panel = *Car->Owner().GetInChildren<DetachableObject>();
    panel.SetAsLoose();
    RunSteps(2);
    ASSERT_TRUE(panel.Hinge());
    const Quat hanging = panel.Owner().LocalRotation();
    const Vec3 middle = panel.Owner().TransformPoint(panel.DamageCheckPoints.front());
    // Raises the action directly, so its listeners get the hit without a collision report or the
    // queue.
    Damage->OnDamageAction({middle, -Axis::Up * speed, Axis::Up});
    swings.push_back(Most(0.3f, [&] { return Angle(panel.Owner().LocalRotation() * Axis::Up, hanging * Axis::Up); }));
    EXPECT_EQ(panel.IsDetached(), speed > 100) << speed;
  }
  EXPECT_GT(swings[1], swings[0] + 5) << "the hinge turns the kick into a swing";
}

TEST_F(Crashing, LoosePanelHangsOpenUntilTheWindTearsItOff) {
  Spawn({{0, 0, -1000}});
  DetachableObject* windPanel = WindPanel();
  ASSERT_TRUE(windPanel);
  DetachableObject& panel = *windPanel;
  const PartJoint& joint = panel.Joints[0];

  // Here hits do add up: 0.6 of the force leaves the panel fixed, and a second 0.6 makes 1.2 and
  // loosens it.
  panel.SetDamageForce(panel.LooseForce * 0.6f);
  EXPECT_FALSE(panel.IsLoose());
  panel.SetDamageForce(panel.LooseForce * 0.6f);
  RunSeconds(2);
  EXPECT_GT(glm::angle(panel.Owner().LocalRotation()) * RadToDeg, 5);

  SpeedUpTo(joint.maxDetachSpeed);
  // Checked 0.2 s before the detach time is over and again 0.3 s after it, so the panel must come
  // off within that half second.
  RunSeconds(joint.DetachTime - 0.2f);
  EXPECT_FALSE(panel.IsDetached());
  RunSeconds(0.5f);
  EXPECT_TRUE(panel.IsDetached());
  RunSeconds(8);
  EXPECT_NEAR(panel.Owner().Position().y, 0, 1.5f) << "it lies on the road";
}

TEST_F(Crashing, ABodyOfUpToATenthOfTheCarsMassHurtsByTheRootOfItsShare) {
  Spawn();
  std::vector<float> factors;
  Damage->OnDamageAction.Add(*Car, [&](const DamageData& hit) { factors.push_back(hit.MassFactor); });
  const struct {
    float Share;  // of the car's mass
    bool IsKinematic;
    float Factor;
  } cases[]{{0.01f, false, 0.1f},
            {0.05f, false, std::sqrt(0.05f)},
            {0.1f, false, std::sqrt(0.1f)},
            {0.2f, false, 1},
            {3, false, 1},
            {0.01f, true, 1}};
  for (const auto& other : cases) {
    Collision report = NoseHit({0, 0, -10});
    report.OtherBody = AddCrate({50, 1, 0}, Vec3{1}, Car->RB().Mass * other.Share);
    report.OtherBody->IsKinematic = other.IsKinematic;
    factors.clear();
    Damage->OnCollision(report, false);
    ASSERT_EQ(factors.size(), 1u);
    EXPECT_FLOAT_EQ(factors[0], other.Factor) << other.Share;
  }
}

TEST_F(Crashing, AHitDentsOnlyTheMeshesThatMeetABoxOfHalfItsRadiusAroundIt) {
  constexpr float Gap = 0.2f;  // m, from the nose to the hit
  // Half the radius has to bridge the 0.2 m gap: a radius of 0.3 m reaches 0.15 m and misses, one
  // of 0.5 m reaches 0.25 m and dents.
  for (const auto& [radius, dents] : {std::pair{Gap * 1.5f, false}, {Gap * 2.5f, true}}) {
    Spawn();
    // Noise is off so that the reach depends on the radius alone.
    Damage->UseNoise = false;
    Damage->MaxDeformRadiusInMaxMag = radius / Damage->DamageFactor;  // at the largest force
    const Vec3 point = Car->Owner().TransformPoint({0, 0.55f, Car->Bounds().Max.z + Gap});
    const Vec3 inward = -Car->Owner().Forward();
    Damage->AddDamageToQueue(
        {.DamagePoint = point, .DamageForce = inward * Damage->MaxCollisionMagnitude, .SurfaceNormal = inward});
    Damage->ChecDamageQueue();
    EXPECT_EQ(Damage->DeepestDent() > 0, dents) << "a reach of " << radius << " m from " << Gap << " m off";
  }
}

TEST_F(Crashing, DentedPanelsHaveTheNormalsOfAWholeRecountThroughRepeatedHitsAndRepairs) {
  Spawn();
  Damage->MaxDeformRadiusInMaxMag = 0.5f;  // m: dents that leave most of a panel as it was
  std::vector<Mesh*> panels;
  for (const MeshRenderer* piece : Car->Owner().GetAllInChildren<MeshRenderer>())
    panels.push_back(piece->SharedMesh.get());
  const auto hit = [&](Vec3 local) {
    std::vector<Mesh> before;
    for (const Mesh* panel : panels) before.push_back(*panel);
    const Vec3 point = Car->Owner().TransformPoint(local);
    const Vec3 inward = Normalized(Car->Owner().TransformPoint(Vec3{0, 0.55f, 0}) - point);
    Damage->AddDamageToQueue(
        {.DamagePoint = point, .DamageForce = inward * Damage->MaxCollisionMagnitude, .SurfaceNormal = inward});
    Damage->ChecDamageQueue();
    int dented = 0;
    for (std::size_t i = 0; i < panels.size(); ++i) {
      Mesh recount = *panels[i];
      // A panel whose vertices did not move must keep its normals bit for bit. One that moved must
      // match a recount of the whole mesh just as exactly, so a partial update may not drift over
      // repeated hits.
      if (recount.Vertices == before[i].Vertices) {
        EXPECT_TRUE(recount.Normals == before[i].Normals) << recount.Name << " is not dented";
        continue;
      }
      ++dented;
      recount.RecalculateNormals();
      EXPECT_TRUE(panels[i]->Normals == recount.Normals) << recount.Name << " at " << local.x << ", " << local.z;
    }
    EXPECT_GT(dented, 0);
  };
  const Bounds body = Car->Bounds();
  hit({0, 0.55f, body.Max.z});
  hit({0.3f, 0.55f, body.Max.z});  // beside and over the first dent
  hit({body.Max.x, 0.6f, 0});
  Damage->RestoreCar();
  // Without parts to refit, 0.25 s go to the lift and 0.2 s to the 0.5 s morph. The next hit thus
  // meets vertices between dented and whole, and the one after the forced repair shows whether
  // stale normals were left behind.
  RunSeconds(0.45f);  // lifted and half-way through the morph
  Damage->StopAllRoutines();
  hit({0.1f, 0.55f, body.Max.z});
  Damage->ForceRestoreCar();
  hit({0, 0.55f, body.Max.z});
}

TEST_F(Crashing, AHitSharedByMoreContactsHurtsEachPartByItsShare) {
  std::vector<float> losses;
  int shared = 0;
  for (const int points : {1, 5}) {
    Spawn();
    shared = std::min(points, Damage->MaxContactPoints);
    std::vector<DamageableObject*> parts = Car->Owner().GetAllInChildren<DamageableObject>();
    // The cap on a single hit is lifted, as it could cut the full hit and the shared one to the
    // same loss.
    for (DamageableObject* part : parts) part->MaxDamage = Infinity;
    std::vector<float> before;
    for (DamageableObject* part : parts) before.push_back(part->Health);
    Damage->OnCollision(NoseHit({0, 0, -12}, points), false);
    float most = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) most = std::max(most, before[i] - parts[i]->Health);
    losses.push_back(most);
  }
  ASSERT_GT(losses[0], 0);
  ASSERT_GT(shared, 1);
  // If three contacts share the hit, each brings a third. The part loses that third once; summing
  // them would give the loss of a single contact again.
  EXPECT_NEAR(losses[1], losses[0] / float(shared), losses[0] * 0.01f) << "the largest of a flush, not the sum";
}

TEST_F(Crashing, APartTakesNoMoreThanItsLargestDamageNothingOnceOutOfHealthAndRepairGivesItAllBack) {
  Spawn();
  DamageableObject& part = *Car->EngineDamageableObject;
  std::vector<float> changes;
  part.OnChangeHealthAction.Add(*Car, [&](float change) { changes.push_back(change); });
  const float full = part.Health;
  part.MaxDamage = full / 4;
  // With a full health of 100 the cap is 25: this hit takes 25, and the negative one changes
  // nothing but is still reported as 0. Uncapped, the next 100 leads from 75 to -25, the 3 after
  // it is ignored without a report, and the repair reports +125.
  part.SetDamage(full);
  part.SetDamage(-full);
  EXPECT_FLOAT_EQ(part.HealthPercent(), 0.75f);
  part.MaxDamage = Infinity;
  part.SetDamage(full);
  part.SetDamage(3);
  EXPECT_FLOAT_EQ(part.Health, -full / 4) << "below zero, and no further";
  EXPECT_EQ(part.HealthPercent(), 0);
  part.RestoreObject();
  EXPECT_EQ(part.Health, full);
  EXPECT_THAT(changes, testing::ElementsAre(-full / 4, 0, -full, full * 1.25f));
}

TEST_F(Crashing, TheWindSetsTheSpringOfALoosePanelByTheSpeedAndTheWayOfTravel) {
  Spawn({{0, 0, -1000}});
  DetachableObject* hanging = HangWindPanel();
  ASSERT_TRUE(hanging && hanging->Hinge());
  DetachableObject& panel = *hanging;
  const PartJoint joint = panel.Joints[0];
  ASSERT_LT(Car->CurrentSpeed(), 1);
  EXPECT_EQ(panel.Hinge()->Spring.TargetPosition, joint.springTargetPositionMaxSpeed) << "standing";
  // The car may still roll a little, so the spring may be off by a twentieth of its range.
  EXPECT_NEAR(panel.Hinge()->Spring.Spring, joint.springForce, (joint.springForceMaxSpeed - joint.springForce) / 20);

  for (const int way : {joint.carDirection, -joint.carDirection}) {
    const Vec3 velocity = Car->Owner().Forward() * (float(way) * joint.maxDetachSpeed / 2);
    // Car and panel get the same velocity, so the hinge is not pulled. Half the detach speed puts
    // the spring about midway: between 10 and 30 it would be near 20. The exact share is read back
    // from the car, whose speed may change during the two frames.
    Car->RB().Velocity = panel.Owner().Require<RigidBody>().Velocity = velocity;
    RunFrames(2);
    ASSERT_TRUE(panel.Hinge()) << way;
    const float share = Car->CurrentSpeed() / joint.maxDetachSpeed;
    EXPECT_NEAR(panel.Hinge()->Spring.Spring, Lerp(joint.springForce, joint.springForceMaxSpeed, share), 1e-3f);
    EXPECT_EQ(panel.Hinge()->Spring.TargetPosition,
              way == joint.carDirection ? joint.springTargetPositionMaxSpeed : joint.springTargetPosition);
  }
}

TEST_F(Crashing, SmoothRepairFollowsItsCurveBeyondTheDentAndBack) {
  Spawn();
  Crash(Kmh(90));
  const float dented = Damage->DeepestDent();
  ASSERT_GT(dented, 0.05f);
  Damage->RestoreCar();
  // A dent of 0.2 m must at some time be deeper than 0.201 m. The 1.5 s also have to outlast the
  // repair, which takes 0.75 s plus 0.1 s for each detached part.
  EXPECT_GT(Most(1.5f, [&] { return Damage->DeepestDent(); }), dented * 1.005f)
      << "the curve first pushes the dents a little deeper";
  EXPECT_EQ(Damage->DeepestDent(), 0);
}

TEST_F(Crashing, AHitShiftsALiveWheelAndLeavesAKilledOneWhereItIs) {
  for (const bool killed : {false, true}) {
    Spawn();
    Wheel& wheel = *Car->Wheels[0];
    if (killed) wheel.Kill();
    const Vec3 before = wheel.Owner().LocalPosition();
    // Points away from the car on the wheel's own side, so the hit comes from outside and pushes
    // the wheel inward.
    const Vec3 side = Sign(before.x) * Car->Owner().Right();
    const Vec3 point = wheel.Owner().Position() + side * 0.2f;
    Damage->OnCollision({.Contacts = {{point, -side}}, .RelativeVelocity = -side * 15.0f}, false);
    EXPECT_EQ(glm::distance(wheel.Owner().LocalPosition(), before) > 0.01f, !killed);
  }
}

TEST_F(Crashing, TheWindTearsALoosePanelOffOnlyAfterItsWholeTimeAboveTheSpeed) {
  Spawn({{0, 200, 0}});
  DetachableObject* hanging = HangWindPanel();
  ASSERT_TRUE(hanging && hanging->Hinge());
  DetachableObject& panel = *hanging;
  const PartJoint joint = panel.Joints[0];
  const auto drive = [&](float speed, float seconds) {
    // The condition is never met, so the run lasts its full time, and the velocity is set anew at
    // each check. That holds the speed against drag and keeps car and panel from falling.
    RunUntil(
        [&] {
          const Vec3 velocity = Car->Owner().Forward() * (float(joint.carDirection) * speed);
          Car->RB().Velocity = panel.Owner().Require<RigidBody>().Velocity = velocity;
          return false;
        },
        seconds);
  };
  // Two spells of 0.7 make 1.4 times the detach time, but the slower 0.2 s between them resets the
  // count. Only the last 0.4, following the second spell without a break, brings it to 1.1 and
  // tears the panel off.
  drive(joint.maxDetachSpeed + 2, joint.DetachTime * 0.7f);
  drive(joint.maxDetachSpeed - 2, 0.2f);
  drive(joint.maxDetachSpeed + 2, joint.DetachTime * 0.7f);
  EXPECT_FALSE(panel.IsDetached()) << "the time starts again after a slower spell";
  drive(joint.maxDetachSpeed + 2, joint.DetachTime * 0.4f);
  EXPECT_TRUE(panel.IsDetached());
}

}  // namespace
}  // namespace wd::Vantor
