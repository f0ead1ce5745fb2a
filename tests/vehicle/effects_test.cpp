/*
 * The tests drive a real car over a flat road and count the particles and skid marks that its
 * effects produce. Two fixtures share the base's car and road: one uses the hatchback and road as
 * they come, the other lays a ground whose dust the tests can inspect and leaves the drive to the
 * rear wheels. Tests act through keys, pedals, velocities set by hand or collision reports passed
 * straight to the car, then let frames run before they look. Order matters in many of them, since
 * particles and marks outlive the moment that made them.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "vehicle/driving_test.h"
#include "vehicle/effects/car_vfx.h"

namespace wd::Vantor {
namespace {

class VehicleEffects : public DrivingTest {
 protected:
  VehicleEffects() { Spawn(); }

  CarVFX& Vfx() const { return *Car->Owner().GetInChildren<CarVFX>(); }
  // An entry can stay in the map with an empty reference when its wheel draws nothing, so the
  // entries that hold a trail are counted, not the size of the map.
  int Drawing() const {
    return int(std::ranges::count_if(Vfx().ActiveTrails(), [](const auto& entry) { return bool(entry.second); }));
  }
  // Counts the marks parented to the car's holder, faded ones included. A mark that a wheel is
  // drawing is not among them, which is why the tests add Drawing() to get the total.
  static std::size_t LyingMarks() { return Scene::FindByName("Effects for hatchback")->Children().size(); }
  // Turns the velocity sideways without turning the car, so that the tyres slide across the road.
  // The throttle is released first, and 0.3 s later the car is still sliding when the caller
  // looks.
  void StartSkid() {
    SpeedUpTo(15);
    Release(Key::Up);
    Car->RB().Velocity = Car->Owner().Right() * 15.0f;
    RunSeconds(0.3f);
  }
};

/// A ground whose spray grows with the speed of the car or of its tread, whichever is faster.
struct DustyGround : IGroundEntity {
  GroundConfigPtr Config;
  // The position is ignored: the whole road has one ground, and a test changes it by replacing
  // Config.
  GroundConfigPtr GetGroundConfig(Vec3) const override { return Config; }
};

class GroundSpray : public DrivingTest {
 protected:
  GroundSpray() {
    // The full lifetime is two seconds, so the tests read a grain's share of the full spray as
    // Lifetime / 2.
    Dust = Road->Owner().AddChild("Dust").Add<ParticleSystem>(ParticleSettings{.Lifetime{2}});
    Road->Owner().Add<DustyGround>().Config =
        std::make_shared<const GroundConfig>(GroundConfig{.SlipParticles = Dust, .SpeedDependent = true});
    // Wheels 0 and 1 lose their drive, so that the front can be held by the brakes while the rear
    // wheels spin. The ground is laid before the car is spawned on it.
    Spawn({}, CarTemplate("hatchback",
                          [](CarRig& rig) { rig.Car.Wheels[0]->DriveWheel = rig.Car.Wheels[1]->DriveWheel = false; }));
  }
  /// The particles of the last frame.
  std::vector<Particle> Newest() const {
    // A grain born in the last frame is no older than that frame's length, while older grains have
    // aged by more.
    std::vector<Particle> newest;
    std::ranges::copy_if(Dust->Particles(), std::back_inserter(newest),
                         [](const Particle& grain) { return grain.Age <= Time::Delta(); });
    return newest;
  }
  Ref<ParticleSystem> Dust;
};

TEST_F(GroundSpray, ASpinningTreadThrowsTheDustBackAsIfTheCarWereAsFast) {
  Press(Key::Up);
  // The brake waits for first gear, so that the engine is already driving the rear wheels forward
  // when the front is held.
  ASSERT_TRUE(RunUntil([&] { return Car->CurrentGear() == 1; }, 1));
  Press(Key::Down);  // the front brakes hold the car while the rear wheels spin
  RunSteps(5);
  float longest = 0;
  int thrownBack = 0, grains = 0;
  for (int frame = 0; frame < 10; ++frame) {
    RunFrames(1);
    const Wheel& rear = *Car->DriveWheels()[0];
    // Turns per minute become radians per second by 2 * Pi / 60, and the radius makes that metres
    // per second: 600 RPM on a 0.3 m wheel gives about 18.8 m/s.
    const float tread = rear.Radius() * rear.RPM() * Pi / 30;
    ASSERT_LT(Car->CurrentSpeed(), 1);
    ASSERT_GT(tread, 1) << "the rear wheels spin forward";
    for (const Particle& grain : Newest()) {
      longest = std::max(longest, grain.Lifetime / 2);
      // The car's own motion is taken out, so that only the throw of the tread is left to judge.
      const Vec3 thrown = grain.Velocity - Car->RB().Velocity;
      thrownBack += glm::dot(thrown, Car->Owner().Forward()) < -0.1f;
      ++grains;
    }
  }
  ASSERT_GT(grains, 10);
  EXPECT_EQ(thrownBack, grains) << "the tread runs ahead of the road and flings it behind";
  // The spray is fullest at 30 m/s: the car alone, below 1 m/s, would give less than a thirtieth.
  EXPECT_GT(longest, 1.0f / 30) << "as long as at the tread's speed, not the car's";
}

TEST_F(VehicleEffects, SkidsSmokeAndLeaveMarksThatAreUsedAgain) {
  const ParticleSystem& smoke = *Wheel::DefaultGroundConfig()->SlipParticles;
  StartSkid();
  ASSERT_EQ(Drawing(), 4);
  EXPECT_GT(smoke.ParticleCount(), 20);
  for (const Particle& puff : smoke.Particles()) ASSERT_GE(puff.Size, 1) << "however faint, a puff is a metre across";
  // The reference is kept because the map's entry is emptied once the wheel leaves the road, and
  // the same mark is followed until the car is destroyed.
  const Ref<TrailRenderer> mark = Vfx().ActiveTrails().at(Car->Wheels[2]);
  EXPECT_NEAR(mark->Points().back().Position.y, 0.05f, 0.04f);

  const int puffs = smoke.ParticleCount();
  // Frames still run at a time scale of zero, but no time passes in them, so a paused game must
  // add no smoke.
  Time::SetScale(0);
  RunFrames(10);
  EXPECT_EQ(smoke.ParticleCount(), puffs);
  Time::SetScale(1);

  Car->ResetVehicle();
  RunSeconds(1);
  EXPECT_EQ(Drawing(), 0);
  EXPECT_LT(mark->Points().back().Position.y, 0.1f) << "it stays on the road when the car is lifted";
  RunSeconds(mark->Lifetime);
  EXPECT_FALSE(mark->IsActive());

  // By now the marks of the first skid have faded and lie in the holder. If the second skid made a
  // new one instead of taking these, the sum would exceed this count.
  const std::size_t made = LyingMarks();
  StartSkid();
  EXPECT_EQ(LyingMarks() + Drawing(), made);
  Car->Owner().Destroy();
  RunFrames(2);
  EXPECT_FALSE(mark);
}

TEST_F(VehicleEffects, AWheelThatIsDeadOrHoldsItsEffectsLeavesNoMark) {
  Wheel& held = *Car->Wheels[2];
  Wheel& dead = *Car->Wheels[3];
  held.StopEmitFX = true;
  dead.Health = 0;  // out of health, yet still on its hub
  StartSkid();
  EXPECT_EQ(Drawing(), 2);
  // at() throws for a missing key, so this also requires that a wheel without a mark still has its
  // entry.
  EXPECT_FALSE(Vfx().ActiveTrails().at(held));
  EXPECT_FALSE(Vfx().ActiveTrails().at(dead));
}

TEST_F(VehicleEffects, MarksThatFadeWhileTheCarIsAwayReturnToThePool) {
  StartSkid();
  ASSERT_EQ(Drawing(), 4);
  const float lifetime = Vfx().ActiveTrails().at(Car->Wheels[0])->Lifetime;
  Car->ResetVehicle();
  // One frame with the wheels off the road lets the marks go back to the holder, so that the count
  // below includes them.
  RunFrames(1);
  const std::size_t made = LyingMarks();
  Car->Owner().SetActive(false);
  // The car is inactive for longer than a mark lasts, so the fading has to be settled in the first
  // frame after its return.
  RunSeconds(lifetime + 0.1f);
  Car->Owner().SetActive(true);
  RunFrames(1);
  for (const Object* mark : Scene::FindByName("Effects for hatchback")->Children()) EXPECT_FALSE(mark->IsActive());
  StartSkid();
  EXPECT_EQ(LyingMarks() + Drawing(), made) << "no mark is made anew";
}

TEST_F(VehicleEffects, ImpactsBurstByTheirSpeedIntoTheSurface) {
  const auto hit = [&](Vec3 velocity) {
    // The normal points up, so only the y part of the velocity goes into the surface: {40, 1, 0}
    // is a hit of 1 m/s that slides at 40, and {0, 30, 0} is a hit of 30.
    Car->CollisionAction(*Car, {.Other = Road, .Contacts = {{{1, 0, 2}, Axis::Up}}, .RelativeVelocity = velocity});
  };
  const ParticleSystem &scrape = *Vfx().DefaultCollisionParticles, &crash = *Vfx().GetParticlesForCollision(0, 30);
  hit({40, 1, 0});
  ASSERT_GT(scrape.ParticleCount(), 0);
  EXPECT_THAT(scrape.Particles()[0].Position, IsNear(Vec3{1, 0, 2}, 0.3f));
  RunSeconds(0.05f);
  hit({0, 30, 0});
  EXPECT_EQ(crash.ParticleCount(), 0) << "too soon after the last";

  // With the 0.05 s above, this puts 0.15 s between the first burst and the next impact, enough
  // for a burst to be allowed again.
  RunSeconds(0.1f);
  AddBlock({0, 4, 12}, {30, 10, 4});
  Car->RB().Velocity = {0, 0, 30};
  EXPECT_GT(Most(1, [&] { return float(crash.ParticleCount()); }), 30);
}

TEST_F(VehicleEffects, SmokeFollowsTheEnginesHealth) {
  DamageableObject& engine = *Car->EngineDamageableObject;
  engine.MaxDamage = Infinity;
  const auto shown = [&] {
    return std::array{Vfx().EngineHealth75Particles->IsPlaying(), Vfx().EngineHealth50Particles->IsPlaying(),
                      Vfx().EngineHealth25Particles->IsPlaying()};
  };
  // Health only falls from row to row, since each step is reached by more damage. The rows at 0.75
  // and 0.25 show that a limit belongs to the stage below it, and the last two that the third
  // smoke joins the second instead of replacing it.
  const std::pair<float, std::array<bool, 3>> stages[]{{0.8f, {}},
                                                       {0.75f, {true, false, false}},
                                                       {0.6f, {true, false, false}},
                                                       {0.4f, {false, true, false}},
                                                       {0.25f, {false, true, true}},
                                                       {0.2f, {false, true, true}}};
  for (const auto& [health, expected] : stages) {
    // The damage is the gap between the present health and the wanted share: with an initial 100,
    // going from 0.8 to 0.75 takes 80 - 75 = 5.
    engine.SetDamage(engine.Health - health * engine.InitHealth());
    EXPECT_EQ(shown(), expected) << health;
  }
  engine.RestoreObject();
  EXPECT_EQ(shown(), stages[0].second);
  engine.Kill();
  EXPECT_EQ(shown(), stages[5].second);
}

TEST_F(VehicleEffects, BoostBurnsOnlyUnderThrottle) {
  const auto flames = [&] { return float(Vfx().BoostParticles[0]->ParticleCount()); };
  Press(Key::LeftAlt);
  EXPECT_EQ(Most(0.3f, flames), 0);
  // The boost key is still down from above, so the throttle is the only thing that changes between
  // the two measurements.
  Press(Key::Up);
  EXPECT_GT(Most(0.3f, flames), 5);
  EXPECT_GT(Vfx().ExhaustParticles[0]->ParticleCount(), 0);
}

// The throttle rises slowly, so that the engine's load passes a tenth by a little each frame.
TEST_F(VehicleEffects, TheExhaustPuffsInEveryFrameWhoseEngineLoadIsATenthOrMore) {
  Pedals& pedals = TakeThePedals();
  const ParticleSystem& exhaust = *Vfx().ExhaustParticles[0];
  int below = 0, above = 0;
  for (int frame = 0; frame < 260; ++frame) {
    // Each frame adds 0.4 / 240, about 0.0017, and the last one reaches about 0.43.
    pedals.Throttle = 0.4f * float(frame) / 240;
    RunFrames(1);
    const auto puffs =
        std::ranges::count_if(exhaust.Particles(), [](const Particle& puff) { return puff.Age <= Time::Delta(); });
    const float load = Car->EngineLoad();
    EXPECT_EQ(puffs, load >= 0.1f ? 1 : 0) << "at a load of " << load;
    // These two counts prove that the load really lingered on both sides of 0.1; without them a
    // load that jumped past the limit would pass unnoticed.
    below += load > 0.08f && load < 0.1f;
    above += load >= 0.1f && load < 0.12f;
  }
  EXPECT_GT(below, 5);
  EXPECT_GT(above, 5);
}

TEST_F(GroundSpray, DustFliesFromUnderTheHubWithTheCarAndGrowsWithTheSpeedUpToThirtyMetresASecond) {
  Dust->Settings.Size = {100};
  Car->RB().Velocity = Car->Owner().Right() * 12.0f;
  RunSteps(2);
  float largest = 0;
  int grains = 0;
  for (int frame = 0; frame < 30; ++frame) {
    // The tyres slow the slide, so the speed is set anew before each frame. At 12 m/s the share is
    // 12 / 30 = 0.4, which gives a lifetime of 0.8 s and a size of 40.
    Car->RB().Velocity = Car->Owner().Right() * 12.0f;
    RunFrames(1);
    const float full = Clamp01(Car->CurrentSpeed() / 30);
    for (const Particle& grain : Newest()) {
      ++grains;
      const float share = grain.Lifetime / 2;
      largest = std::max(largest, share / full);
      ASSERT_LE(share, full + 1e-4f);
      // The size shrinks with the same share as the lifetime but not below 1, a floor that is met
      // at a share of 0.01.
      EXPECT_NEAR(grain.Size, std::max(share * 100, 1.0f), 1e-3f);
      EXPECT_NEAR(grain.Position.y, 0, 0.1f) << "on the road, not at the hub";
      EXPECT_GT(glm::dot(grain.Velocity, Car->Owner().Right()), 8) << "carried along with the car";
    }
  }
  ASSERT_GT(grains, 40);
  EXPECT_GT(largest, 0.9f);
}

TEST_F(GroundSpray, EveryLiveWheelThrowsOneGrainAFrameAndADeadOneNone) {
  // This ground also sprays under a wheel that merely stands, and does not depend on speed, so a
  // parked car gives one grain per live wheel and frame.
  Road->Owner().Require<DustyGround>().Config =
      std::make_shared<const GroundConfig>(GroundConfig{.IdleParticles = Dust, .SlipParticles = Dust});
  Wheel& dead = *Car->Wheels[0];
  dead.Health = 0;  // out of health, yet still on its hub
  RunFrames(3);
  const Vec3 hub = dead.Owner().Position();
  const std::vector<Particle> newest = Newest();
  EXPECT_EQ(newest.size(), Car->Wheels.size() - 1);
  for (const Particle& grain : newest) {
    // Measured in plan, without height, because grains start on the road and not at the hub.
    EXPECT_GT(glm::distance(Vec2(grain.Position.x, grain.Position.z), Vec2(hub.x, hub.z)), 0.5f);
  }
}

TEST_F(GroundSpray, DustOfAGroundThatNeedsAWarmTyreDiesAtOnceOffACold) {
  // The case that expects no lasting dust goes first: grains of the other live for two seconds and
  // could still be there ten frames later.
  for (const bool needsWarmth : {true, false}) {
    Road->Owner().Require<DustyGround>().Config = std::make_shared<const GroundConfig>(
        GroundConfig{.IdleParticles = Dust, .SlipParticles = Dust, .TemperatureDependent = needsWarmth});
    RunFrames(10);
    ASSERT_EQ(Car->Wheels[0]->WheelTemperature(), 0);
    EXPECT_EQ(std::ranges::any_of(Dust->Particles(), [](const Particle& grain) { return grain.Lifetime > 0; }),
              !needsWarmth);
  }
}

TEST_F(VehicleEffects, ImpactsBurstAtEveryContactAndGrindingNeedsSpeedAndADifferenceOfFive) {
  const ParticleSystem& scrape = *Vfx().DefaultCollisionParticles;
  Car->CollisionAction(
      *Car,
      {.Other = Road, .Contacts = {{{3, 0, 2}, Axis::Up}, {{-3, 0, -2}, Axis::Up}}, .RelativeVelocity = {40, 1, 0}});
  const auto near = [&](Vec3 point) {
    return std::ranges::any_of(scrape.Particles(),
                               [&](const Particle& grain) { return glm::distance(grain.Position, point) < 0.5f; });
  };
  EXPECT_TRUE(near({3, 0, 2}) && near({-3, 0, -2}));

  const struct {
    float Speed, OtherSpeed;  // m/s, of the car and of the body that it grinds on, along the road
    // The limits are 1 m/s for the car and a difference of 5 against a body: 10 - 5.1 = 4.9 stays
    // quiet, 10 - 4.9 = 5.1 bursts.
    bool OnABody, Bursts;
  } cases[]{{0.9f, 0, false, false}, {1.1f, 0, false, true}, {10, 5.1f, true, false}, {10, 4.9f, true, true}};
  RigidBody& crate = AddCrate({50, 1, 0});
  crate.IsKinematic = true;
  for (const auto& grind : cases) {
    // Outlasts the pause that must pass between two bursts, so that a quiet case is quiet because
    // of its speeds.
    RunSeconds(0.2f);
    Car->RB().Velocity = Car->Owner().Forward() * grind.Speed;
    crate.Velocity = Car->Owner().Forward() * grind.OtherSpeed;
    RunSteps(1);
    // The step may have changed the velocities, so they are set again and the report meets exactly
    // the speeds of the case.
    Car->RB().Velocity = Car->Owner().Forward() * grind.Speed;
    crate.Velocity = Car->Owner().Forward() * grind.OtherSpeed;
    const int before = scrape.ParticleCount();
    Car->CollisionStayAction(*Car, {.Other = Road,
                                    .OtherBody = grind.OnABody ? &crate : nullptr,
                                    .Contacts = {{{0, 0, 2}, Axis::Up}},
                                    .RelativeVelocity = {40, 1, 0}});
    EXPECT_EQ(scrape.ParticleCount() > before, grind.Bursts) << grind.Speed << " against " << grind.OtherSpeed;
  }
}

TEST_F(VehicleEffects, AnImpactRuleTakesItsLeastStrengthAndHoldersAreNamedForTheScene) {
  const auto& rules = Vfx().CollisionParticlesList;
  ASSERT_FALSE(rules.empty());
  const auto& rule = rules.front();
  int layer = 0;
  while (!rule.CollisionMask.Contains(layer)) ++layer;
  // The strength equals the rule's minimum exactly, so the limit itself must count as enough.
  EXPECT_EQ(Vfx().GetParticlesForCollision(layer, rule.MinMagnitudeCollision), rule.Effect.Get());

  const Object* holder = Scene::FindByName("Effects Holder");
  ASSERT_TRUE(holder);
  EXPECT_EQ(Scene::FindByName("Effects for hatchback")->Parent(), holder);
  Object::Create("Stray effects").Add<CarVFX>();
  EXPECT_THAT(TakeErrors(),
              testing::AllOf(testing::Not(testing::IsEmpty()),
                             testing::Each("[Stray effects] VehicleVFX without VehicleController in parent")));
}

TEST_F(VehicleEffects, BackfiresPuffAndAStartingEngineCoughsOnlyInItsSecondHalf) {
  const ParticleSystem& flash = *Vfx().BackFireParticles[0];
  const int flashes = flash.ParticleCount();
  Car->BackFireAction();
  EXPECT_EQ(flash.ParticleCount(), flashes + 1);

  Car->StopEngine();
  // Leaves time for the puffs of the running engine to die, so that those counted below come from
  // the start alone.
  RunSeconds(3);
  const ParticleSystem& exhaust = *Vfx().ExhaustParticles[0];
  const auto puffs = [&] { return float(exhaust.ParticleCount()); };
  ASSERT_EQ(puffs(), 0);
  Car->SetEnabled(false);  // the start alone, without the engine running after it
  Car->OnStartEngineAction(1);
  // The start is told to last one second. The first window ends at 0.45 s, just short of the half,
  // and the second runs on from there to 0.95 s.
  EXPECT_EQ(Most(0.45f, puffs), 0);
  EXPECT_GT(Most(0.5f, puffs), 20);
}

}  // namespace
}  // namespace wd::Vantor
