/*
 * Feeds collisions and ready-made hits to a spawned car and reads back what became of its dents,
 * health, hinges and colliders. A collision enters through OnCollision, which weighs it and may
 * queue a hit; Deal queues a finished hit itself. ChecDamageQueue then deals what is queued, so
 * these checks need no frame to pass. Loops that deal damage spawn a new car for each case, since
 * dents and lost health would otherwise carry over. The last two tests do without the car: one
 * uses a bare crate, the other default-constructed settings and parts.
 */
#include "vehicle/damage/glass_do.h"
#include "vehicle/driving_test.h"

namespace wd::Vantor {
namespace {

// Shared ground for the tests of the spawned car. The helpers reach through Damage and Car, so
// Spawn has to run before any of them.
class Denting : public DrivingTest {
 protected:
  /// Gathers every hit that the car takes from now on, as dealt, in `Hits`.
  void WatchHits() {
    // The list is emptied but the subscription is added anew on each call, so call this once per
    // spawned car; a second call on the same car would record its hits twice.
    Hits.clear();
    Damage->OnDamageAction.Add(*Car, [this](const DamageData& hit) { Hits.push_back(hit); });
  }

  /// A hit of the largest force at `point`, aimed at the car's centre, so that its strength is 0.6.
  DamageData AimedHit(Vec3 point, float multiplier = 1) const {
    // Undefined for a point that coincides with the centre, where there is no direction to
    // normalise.
    const Vec3 inward = Normalized(Damage->CenterPoint() - point);
    return {.DamagePoint = point,
            .DamageForce = inward * Damage->MaxCollisionMagnitude,
            .SurfaceNormal = inward,
            .DamageMultiplier = multiplier};
  }
  // Queues the hit and empties the queue in the same call, so the caller can compare the state
  // before and after without running a frame, in which physics would also move things.
  void Deal(const DamageData& hit) {
    Damage->AddDamageToQueue(hit);
    Damage->ChecDamageQueue();
  }
  DetachableObject& Panel() const { return *Car->Owner().GetInChildren<DetachableObject>(); }
  /// Loose on its hinge, with the car held still so that nothing but the test moves the panel.
  DetachableObject& HeldLoosePanel() {
    // Both bodies end up kinematic, so neither gravity nor the hinge can move them and a gap set
    // by a test stays as it was set.
    Car->RB().IsKinematic = true;
    DetachableObject& panel = Panel();
    panel.SetAsLoose();
    panel.Owner().Require<RigidBody>().IsKinematic = true;
    return panel;
  }

  std::vector<DamageData> Hits;
};

// A lasting contact also weighs its impulse, at a thousandth: 1100 N s counts as 1.1 and harms,
// 900 N s counts as 0.9 and does not. The factor decides whether the limit is passed but is not
// multiplied into the reported force: 0.6 m/s at factor 2 passes with 1.2, yet the hit carries
// 0.6.
TEST_F(Denting, AReportHarmsOnceItsSpeedTimesTheFactorPassesOneAndALastingOneIsTurnedInward) {
  const Vec3 in = -Axis::Forward, out = Axis::Forward;
  const struct {
    float Speed;  // m/s, inward unless `Outward`
    bool Outward;
    float Impulse;  // N s, inward
    float Factor;
    bool FromStay;
    int Hits;
    Vec3 Force;  // of the hit, when there is one
  } cases[]{
      {0.9f, false, 0, 1, false, 0, {}},
      {1.1f, false, 0, 1, false, 1, in * 1.1f},
      {0.6f, false, 0, 2, false, 1, in * 0.6f},
      {1.9f, false, 0, 0.5f, false, 0, {}},
      {0, false, 1100, 1, true, 1, in * 1.1f},
      {0, false, 900, 1, true, 0, {}},
      {0, false, 5000, 1, false, 0, {}},  // a first touch is weighed by its speed alone
      {8, true, 0, 1, true, 1, in * 8.0f},
      {8, true, 0, 1, false, 0, {}},  // a first touch that runs outward is taken as it comes, and grazes
  };
  for (const auto& report : cases) {
    Spawn();
    WatchHits();
    Damage->DamageFactor = report.Factor;
    Collision collision = NoseHit((report.Outward ? out : in) * report.Speed, 1, report.Outward ? out : in);
    collision.Impulse = in * report.Impulse;
    Damage->OnCollision(collision, report.FromStay);
    Damage->ChecDamageQueue();
    // The contact is counted in every row, including those that do no harm.
    EXPECT_EQ(Contacts, 1);
    // Fatal on purpose, because the next check reads the first element and must not run on an
    // empty list.
    ASSERT_EQ(int(Hits.size()), report.Hits) << report.Speed << " m/s, " << report.Impulse << " N s";
    if (report.Hits > 0) {
      EXPECT_THAT(Hits[0].DamageForce, IsNear(report.Force, 1e-4f)) << report.Speed;
    }
  }
}

// Compares the real mesh and wheel positions with a falloff worked out by hand, once with noise
// and once without.
TEST_F(Denting, AHitPushesEveryVertexAndWheelInItsReachByTheFalloffAndTheNoise) {
  constexpr float Reach = 2;  // m, at the largest force
  for (const bool noisy : {true, false}) {
    Spawn();
    Damage->UseNoise = noisy;
    Damage->DamageFactor = 1;
    Damage->MaxDeformRadiusInMaxMag = Reach;
    Damage->DamageDistanceCurve = Curve::Linear({{0, 1}, {1, 0.2f}});
    // The curve is read at the squared share of the reach, not at the plain share. A point 1 m
    // away with a reach of 2 m gives 1 / 4, hence 1 - 0.8 * 0.25 = 0.8; at the rim it is 0.2, and
    // beyond that nothing moves.
    const auto falloff = [&](Vec3 offset) { return 1 - 0.8f * LengthSquared(offset) / Square(Reach); };
    const DamageData hit = AimedHit(Car->Owner().TransformPoint({0.3f, 0.55f, Car->Bounds().Max.z}));
    // Full displacement at the point of impact, in world space: force times strength times a
    // hundredth times the multiplier. A force of 50 with a multiplier of 0.3 gives 50 * 0.6 * 0.01
    // * 0.3 = 0.09 m.
    const Vec3 push = hit.DamageForce * (0.6f * 0.01f * Damage->DeformMultiplier);

    const auto pieces = Car->Owner().GetAllInChildren<MeshRenderer>();
    std::vector<std::vector<Vec3>> before;
    // Copies the vertices, since the hit changes the meshes in place and the old positions are
    // needed afterwards.
    for (const MeshRenderer* piece : pieces) before.push_back(piece->SharedMesh->Vertices);
    struct Mount {
      Vantor::Wheel* Wheel;
      Vec3 Place, Expected;
    };
    std::vector<Mount> wheels;
    for (const auto& wheel : Car->Wheels) {
      // Lifts the limit on how far a wheel may be pushed, so that the bare formula can be
      // compared. The expected shift must be worked out before the hit, while the wheel is still
      // at its old place.
      wheel->MaxShift = Infinity;
      const Vec3 offset = wheel->Owner().TransformPoint(wheel->LocalCenterPoint()) - hit.DamagePoint;
      const Vec3 shift = LengthSquared(offset) < Square(Reach)
                             ? wheel->Owner().InverseTransformDirection(push) * falloff(offset)
                             : Vec3{};
      wheels.push_back({wheel.Get(), wheel->Owner().LocalPosition(), shift});
    }
    Deal(hit);

    const auto scale = float(Damage->NoiseSize);
    int moved = 0;
    for (std::size_t m = 0; m < pieces.size(); ++m) {
      const Object& holder = pieces[m]->Owner();
      // Point and push are taken into the piece's own space, where its vertices live. Comparing
      // that distance with a reach in metres holds as long as the pieces are not scaled.
      const Vec3 point = holder.InverseTransformPoint(hit.DamagePoint);
      const Vec3 localPush = holder.InverseTransformDirection(push);
      for (std::size_t i = 0; i < before[m].size(); ++i) {
        const Vec3 vertex = before[m][i], now = pieces[m]->SharedMesh->Vertices[i];
        // Vertices that stayed put are passed over; the count after the loops keeps the test from
        // passing when nothing moved at all.
        if (now == vertex) continue;
        ++moved;
        ASSERT_LT(glm::distance(vertex, point), Reach) << holder.Name;
        // The noise is sampled at the vertex's place before the hit, so it has to use the saved
        // copy. A sample of 0.5 leaves the push as it is, 0.2 cuts it to 0.7 of its size.
        const float crumple = noisy ? PerlinNoise(scale * vertex.x, scale * vertex.y) + 0.5f : 1;
        ASSERT_THAT(now - vertex, IsNear(localPush * (falloff(vertex - point) * crumple), 1e-5f)) << holder.Name;
      }
    }
    EXPECT_GT(moved, 50);
    int shifted = 0;
    for (const auto& [wheel, place, expected] : wheels) {
      shifted += expected != Vec3{};
      EXPECT_THAT(wheel->Owner().LocalPosition() - place, IsNear(expected, 1e-5f)) << wheel->Owner().Name;
    }
    EXPECT_GT(shifted, 0);
  }
}

// The share of a contact scales what a wheel loses, as a later test shows, but not what a panel
// loses from its loose health.
TEST_F(Denting, APanelTakesAHitsWholeForceHoweverManyContactsShareIt) {
  std::vector<float> taken;
  for (const float multiplier : {1.0f, 1.0f / 3}) {
    Spawn();
    DetachableObject& panel = Panel();
    // High enough that the hit cannot bring the panel loose. RestoreObject has to follow, as it
    // refills the loose health to the new LooseForce, from which the loss is then measured.
    panel.LooseForce = 1e6f;
    panel.RestoreObject();
    Deal(AimedHit(panel.Owner().TransformPoint(panel.DamageCheckPoints.front()), multiplier));
    taken.push_back(panel.LooseForce - panel.LooseHealth());
  }
  // Rules out that the two losses agree merely because both are zero.
  EXPECT_GT(taken[0], 1);
  EXPECT_FLOAT_EQ(taken[1], taken[0]);
}

// Follows one panel from fitted to hanging to torn off, checking what passes between it and the
// car at each change.
TEST_F(Denting, ALoosePanelHangsOnAHingeOfItsOwnSettingsAndBreaksOffAtHalfItsSpeed) {
  Spawn();
  const float mass = Car->RB().Mass;
  const auto colliders = Panel().Owner().GetAllInChildren<Collider>();
  ASSERT_FALSE(colliders.empty());
  // Switched on by hand first, so that finding them off later proves that SetAsLoose did it.
  for (Collider* collider : colliders) collider->SetEnabled(true);
  Car->RB().Velocity = {0, 0, 5};
  Car->RB().AngularVelocity = {0, 2, 0};
  DetachableObject& panel = Panel();
  ASSERT_FALSE(panel.Joints.empty());
  panel.Joints[0].useSpring = false;
  panel.SetAsLoose();
  RigidBody& body = panel.Owner().Require<RigidBody>();
  // The panel starts with the speed of the car at its own position, which includes the part that
  // comes from the spin, so it does not jerk on its hinge.
  EXPECT_THAT(body.Velocity, IsNear(Car->RB().PointVelocity(panel.Owner().Position()), 1e-5f));
  EXPECT_THAT(body.AngularVelocity, IsNear(Vec3(0, 2, 0), 1e-5f));
  const HingeJoint& hinge = *panel.Hinge();
  EXPECT_EQ(hinge.BreakForce, panel.BreakForce);
  EXPECT_EQ(hinge.BreakTorque, Infinity);
  EXPECT_FALSE(hinge.EnableCollision);
  EXPECT_FALSE(hinge.UseSpring) << "a hinge without a spring of its own swings free";
  EXPECT_EQ(hinge.ConnectedBody.Get(), &Car->RB());
  // The mass moves from the car to the panel's own body, so the total stays the same.
  EXPECT_FLOAT_EQ(Car->RB().Mass, mass - panel.Mass);
  EXPECT_TRUE(std::ranges::none_of(colliders, &Collider::IsEnabled)) << "off while it hangs";

  body.Velocity = {0, 0, 10};
  // Called directly in place of a real break, so the speed is not altered by a physics step: 10
  // m/s becomes exactly half, 5 m/s.
  panel.OnJointBroken(0);
  EXPECT_TRUE(panel.IsDetached());
  EXPECT_EQ(panel.Owner().Parent(), nullptr);
  EXPECT_THAT(body.Velocity, IsNear(Vec3(0, 0, 5), 1e-5f));
  EXPECT_TRUE(std::ranges::all_of(colliders, &Collider::IsEnabled));
}

// Damage is summed over hits. Halves are exact in floating point, so 1 - 0.5 - 0.5 is exactly zero
// and tests the limit itself, which counts as loose.
TEST_F(Denting, APanelComesLooseWhenItsDamageAddsUpToItsWholeLooseForce) {
  Spawn();
  DetachableObject& panel = Panel();
  panel.LooseForce = 1;
  panel.RestoreObject();
  panel.SetDamageForce(0.5f);
  EXPECT_FALSE(panel.IsLoose());
  panel.SetDamageForce(0.5f);
  EXPECT_TRUE(panel.IsLoose()) << "at exactly nothing left";

  panel.LooseForce = 0;
  panel.RestoreObject();
  EXPECT_TRUE(panel.IsLoose()) << "a part loose from the start is repaired to hang again";
  EXPECT_NE(panel.Hinge(), nullptr);
}

// Exactly one side reports a knock on the panel in each state. The hanging panel passes it on both
// to the damage count and to the listeners of the car's CollisionAction.
TEST_F(Denting, AHangingPanelReportsItsContactsAsTheCarsUntilItBreaksOff) {
  Spawn();
  int reported = 0;
  Car->CollisionAction.Add(*Car, [&](VehicleController&, const Collision&) { ++reported; });
  DetachableObject& panel = Panel();
  const Collision knock = NoseHit({0, 0, -0.5f});
  panel.OnContactBegan(knock);
  EXPECT_EQ(Contacts, 0) << "a fitted panel is the body, which reports for itself";
  panel.SetAsLoose();
  panel.OnContactBegan(knock);
  EXPECT_EQ(Contacts, 1);
  EXPECT_EQ(reported, 1);
  panel.OnJointBroken(0);
  panel.OnContactBegan(knock);
  EXPECT_EQ(Contacts, 1) << "debris is no longer the car";
  EXPECT_EQ(reported, 1);
}

TEST_F(Denting, ALoosePanelBreaksOffOnceItsHingeIsPulledMoreThanTwentyTwoCentimetresApart) {
  // One gap on either side of the 0.22 m limit. Each needs a new car, because a panel that broke
  // off has no hinge left to stretch.
  for (const auto& [gap, breaks] : {std::pair{0.21f, false}, {0.23f, true}}) {
    Spawn();
    DetachableObject& panel = HeldLoosePanel();
    // Between two held bodies any gap strains the hinge past its break force in whichever step the solver sees it
    // first, so it is kept whole here to leave the stretch alone to decide.
    panel.Hinge()->BreakForce = Infinity;
    panel.Owner().SetPosition(panel.Owner().Position() + Car->Owner().Right() * gap);
    RunFrames(1);
    EXPECT_EQ(panel.IsDetached(), breaks) << gap << " m";
  }
}

// The loss is power * falloff * strength * share. Power is the largest force times both factors,
// and the reach grows or shrinks in the same proportion. With a full reach of 3 m, a mass factor
// of 0.1 leaves 0.3 m, so the last row, 0.5 m away, loses nothing.
TEST_F(Denting, APartLosesAHitsPowerByItsStrengthAndShareWithinAReachThatShrinksWithTheLightnessOfTheOther) {
  const struct {
    float Factor, MassFactor, Share;
    float Away;  // m from the part, outward
  } cases[]{
      {1, 1, 1, 0}, {1, 1, 0.5f, 0}, {2, 1, 1, 0}, {1, 0.01f, 1, 0}, {1, 1, 1, 0.5f}, {1, 0.1f, 1, 0.5f},
  };
  for (const auto& hit : cases) {
    Spawn();
    Damage->DamageFactor = hit.Factor;
    Wheel& part = *Car->Wheels[0];
    // Lifts the cap on the damage, so that the loss equals the formula even for the row with
    // factor 2.
    part.MaxDamage = Infinity;
    const Vec3 centre = part.Owner().TransformPoint(part.LocalCenterPoint());
    // The point is moved out along the line from the car's centre through the part, so the hit
    // still points through the part and keeps its strength of 0.6.
    DamageData dealt = AimedHit(centre + Normalized(centre - Damage->CenterPoint()) * hit.Away, hit.Share);
    dealt.MassFactor = hit.MassFactor;
    const float before = part.Health;
    Deal(dealt);
    const float power = Damage->MaxCollisionMagnitude * hit.Factor * hit.MassFactor;
    const float radius = Damage->MaxDeformRadiusInMaxMag * power / Damage->MaxCollisionMagnitude;
    const float falloff = hit.Away < radius ? Damage->DamageDistanceCurve.Evaluate(Square(hit.Away / radius)) : 0;
    EXPECT_NEAR(before - part.Health, power * falloff * 0.6f * hit.Share, 1e-3f)
        << hit.Factor << " " << hit.MassFactor << " " << hit.Share << " " << hit.Away << " m";
  }
}

// The larger of the two is what gets logged. An impulse of 90000 N s weighs 90 and beats the speed
// of 2, but is held to 35; it counts here because the contact is a lasting one. The third
// collision comes with logging off and must add no line.
TEST_F(Denting, ATracedReportSaysWhetherItsSpeedOrItsImpulseHarmedIt) {
  Spawn();
  // Drops whatever was logged while spawning, since the final check compares the whole list.
  Logged.Infos.clear();
  Damage->EnableLogAndGizmo = true;
  Damage->OnCollision(NoseHit({0, 0, -5}), false);
  Collision crushing = NoseHit({0, 0, -2});
  crushing.Impulse = {0, 0, 90000};
  Damage->OnCollision(crushing, true);
  Damage->EnableLogAndGizmo = false;
  Damage->OnCollision(NoseHit({0, 0, -6}), false);
  EXPECT_THAT(Logged.Infos, testing::ElementsAre("relativeVelocity 5", "impuls 35"));
}

TEST_F(Denting, ARepairPutsBackThePanelsCollidersAndLooseHealthAndTheWheelsItShifted) {
  Spawn();
  DetachableObject& panel = Panel();
  const auto colliders = panel.Owner().GetAllInChildren<Collider>();
  ASSERT_FALSE(colliders.empty());
  ASSERT_FALSE(colliders[0]->IsEnabled()) << "until the panel hangs loose";
  panel.SetDamageForce(panel.LooseForce / 2);
  ASSERT_LT(panel.LooseHealth(), panel.LooseForce);
  panel.RestoreObject();
  EXPECT_EQ(panel.LooseHealth(), panel.LooseForce) << "it takes its whole force again";

  panel.SetAsLoose();
  panel.OnJointBroken(0);
  ASSERT_TRUE(colliders[0]->IsEnabled());
  Wheel& wheel = *Car->Wheels[0];
  const Vec3 mount = wheel.Owner().LocalPosition();
  wheel.MoveObject({0.1f, 0, 0});
  // With the smooth morph off the repair does not spread over later frames, so its result can be
  // read right after the call.
  Damage->SmoothMeshRestore = false;
  Damage->RestoreCar();
  EXPECT_FALSE(colliders[0]->IsEnabled());
  EXPECT_EQ(wheel.Owner().LocalPosition(), mount);
}

// The heading survives the repair: the expected angle comes from the old forward direction
// flattened onto the ground, while pitch and roll go to zero. The body is kinematic, so gravity
// cannot add to the lift.
TEST_F(Denting, AForcedRepairLiftsTheCarAMetreAndSetsItUprightOnlyWhenItMayMoveIt) {
  for (const bool mayMove : {true, false}) {
    Spawn({{0, 2, 0}, Euler(30, 40, 50)});
    Car->RB().IsKinematic = true;
    Damage->MoveCarWhileRestoring = mayMove;
    const Pose before = Car->RB().TruePose();
    Damage->ForceRestoreCar();
    const Pose after = Car->RB().TruePose();
    if (mayMove) {
      EXPECT_THAT(after.Position, IsNear(before.Position + Axis::Up, 1e-4f));
      EXPECT_LT(Tilt(), 0.01f);
      EXPECT_NEAR(Heading(), SignedAngle(Axis::Forward, Flattened(before.Rotation * Axis::Forward), Axis::Up), 0.01f);
    } else {
      EXPECT_THAT(after.Position, IsNear(before.Position, 1e-4f));
      EXPECT_LT(Angle(after.Rotation * Axis::Up, before.Rotation * Axis::Up), 0.01f);
    }
  }
}

// No frame runs between RestoreCar and the checks, so they see just what it does within the call:
// speeds and wheels are final, while the dents are still more than half as deep.
TEST_F(Denting, ASmoothRepairStopsTheCarAtOnceAndRefitsTheWheelsBeforeTheDentsMorphBack) {
  Spawn();
  Damage->MoveCarWhileRestoring = false;
  Wheel& wheel = *Car->Wheels[0];
  const Vec3 mount = wheel.Owner().LocalPosition();
  Deal(AimedHit(Car->Owner().TransformPoint({0.3f, 0.55f, Car->Bounds().Max.z})));
  // Makes sure that the hit really displaced this wheel; otherwise finding it at its mount later
  // would prove nothing.
  ASSERT_NE(wheel.Owner().LocalPosition(), mount);
  Car->RB().Velocity = {0, 0, 10};
  Car->RB().AngularVelocity = {0, 1, 0};
  const float dented = Damage->DeepestDent();
  ASSERT_GT(dented, 0.05f);
  Damage->RestoreCar();
  EXPECT_EQ(Car->RB().Velocity, Vec3{});
  EXPECT_EQ(Car->RB().AngularVelocity, Vec3{});
  EXPECT_EQ(wheel.Owner().LocalPosition(), mount);
  EXPECT_GT(Damage->DeepestDent(), dented / 2) << "the morph has only begun";
}

TEST_F(Denting, GlassWithoutABrokenLookIsHiddenWhenKilledAndShownAgainWhenRepaired) {
  Spawn();
  GlassDO& glass = *Car->Owner().GetInChildren<GlassDO>();
  glass.BrokenGlassMaterial = nullptr;
  const MeshRenderer& pane = glass.Owner().Require<MeshRenderer>();
  glass.Kill();
  EXPECT_FALSE(pane.IsEnabled());
  glass.RestoreObject();
  EXPECT_TRUE(pane.IsEnabled());
}

// Listeners receive signed changes that add up to the health: with 100 at the start the hit
// reports -25, the kill -75 for what was left, and the repair +100.
TEST_F(Denting, KillingAPartReportsItsWholeHealthAndGlassShowsItsShardsUntilRepaired) {
  Spawn();
  GlassDO& glass = *Car->Owner().GetInChildren<GlassDO>();
  ASSERT_TRUE(glass.ShardsParticles);
  const Object& shards = glass.ShardsParticles->Owner();
  std::vector<float> changes;
  glass.OnChangeHealthAction.Add(*Car, [&](float change) { changes.push_back(change); });
  EXPECT_FALSE(shards.IsActiveSelf());
  const float full = glass.Health;
  glass.SetDamage(full / 4);
  glass.Kill();
  EXPECT_TRUE(shards.IsActiveSelf());
  EXPECT_TRUE(glass.ShardsParticles->IsPlaying());
  EXPECT_EQ(glass.Health, 0);
  glass.RestoreObject();
  EXPECT_FALSE(shards.IsActiveSelf());
  EXPECT_THAT(changes, testing::ElementsAre(-full / 4, -full * 0.75f, full));
}

// The error is raised within the first frame. The component must go on taking collisions after it,
// because the callback still has to receive the count.
TEST_F(Denting, AVehicleWithoutADeformableMeshSaysSoAndStillCountsItsContacts) {
  Object& box = Object::Create("Crate");
  box.Add<BoxCollider>();
  box.Add<RigidBody>();
  auto& damage = box.Add<VehicleDamageController>();
  int counted = 0;
  damage.RepairCarCallback.Add(damage, [&](int count) { counted = count; });
  RunFrames(1);
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre("DeformMeshes not found (Maybe the 'Read/Write Enabled' checkbox is disabled)"));
  damage.OnCollision({.Contacts = {{{0, 0, 0.5f}, -Axis::Forward}}, .RelativeVelocity = {0, 0, -10}}, false);
  EXPECT_EQ(counted, 1);
}

// Builds the objects without a scene or a car, so the values are those of the types themselves and
// not of a tuned car. The whole numbers are converted to float to share one table.
TEST(DamageDefaults, AreThoseThatAnUntunedPartStartsWith) {
  const DamageSettings settings;
  const DetachableObject part;
  const GlassDO glass;
  const struct {
    const char* Name;
    float Value, Default;
  } numbers[]{{"DamageFactor", settings.DamageFactor, 1},
              {"MaxCollisionMagnitude", settings.MaxCollisionMagnitude, 50},
              {"MaxImpulseMagnitude", settings.MaxImpulseMagnitude, 35},
              {"MaxDeformRadiusInMaxMag", settings.MaxDeformRadiusInMaxMag, 3},
              {"DeformMultiplier", settings.DeformMultiplier, 0.3f},
              {"MaxContactPoints", float(settings.MaxContactPoints), 3},
              {"MaxDamageQueueCount", float(settings.MaxDamageQueueCount), 200},
              {"NoiseSize", float(settings.NoiseSize), 10},
              {"SmoothRestoreSpeed", settings.SmoothRestoreSpeed, 2},
              {"part Mass", part.Mass, 0.1f},
              {"part Drag", part.Drag, 0},
              {"part AngularDrag", part.AngularDrag, 0.05f},
              {"part LooseForce", part.LooseForce, 1},
              {"part BreakForce", part.BreakForce, 25},
              {"glass Health", glass.Health, 100},
              {"glass MaxDamage", glass.MaxDamage, Infinity}};
  for (const auto& number : numbers) EXPECT_FLOAT_EQ(number.Value, number.Default) << number.Name;
  EXPECT_TRUE(settings.UseNoise && settings.CalculateNormals && settings.MoveCarWhileRestoring &&
              settings.SmoothMeshRestore);
  EXPECT_TRUE(part.UseLoseHealth);
  EXPECT_FALSE(part.DisableCollidersBeetwenLoseAndDetach);
  EXPECT_THAT(part.DamageCheckPoints, testing::ElementsAre(Vec3{}));
  const std::vector<Keyframe>& keys = settings.SmoothRestoreCurve.Keys;
  ASSERT_EQ(keys.size(), 2u);
  // The tuple holds references into the key list, so nothing is copied, and it lives as long as
  // the names bound to it.
  const auto& [start, end] = std::tie(keys[0], keys[1]);
  EXPECT_THAT((std::array{start.Time, start.Value, start.InTangent, start.OutTangent, start.OutWeight}),
              testing::ElementsAre(0, 0, -0.8f, -0.8f, 0.8f));
  EXPECT_THAT((std::array{end.Time, end.Value, end.InTangent, end.OutTangent, end.InWeight, end.OutWeight}),
              testing::ElementsAre(1, 1, -1.4f, -1.4f, 0.7f, -0.1f));
  // Follows from the negative tangent at the end: a curve that reaches 1 while falling must come
  // from above it.
  EXPECT_GT(settings.SmoothRestoreCurve.Evaluate(0.9f), 1) << "it overshoots before it settles";
}

}  // namespace
}  // namespace wd::Vantor
