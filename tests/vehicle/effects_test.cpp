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
  int Drawing() const {
    return int(std::ranges::count_if(Vfx().ActiveTrails(), [](const auto& entry) { return bool(entry.second); }));
  }
  static std::size_t LyingMarks() { return Scene::FindByName("Effects for hatchback")->Children().size(); }
  void StartSkid() {
    SpeedUpTo(15);
    Release(Key::Up);
    Car->RB().Velocity = Car->Owner().Right() * 15.0f;
    RunSeconds(0.3f);
  }
};

TEST_F(VehicleEffects, SkidsSmokeAndLeaveMarksThatAreUsedAgain) {
  const ParticleSystem& smoke = *Wheel::DefaultGroundConfig()->SlipParticles;
  StartSkid();
  ASSERT_EQ(Drawing(), 4);
  EXPECT_GT(smoke.ParticleCount(), 20);
  for (const Particle& puff : smoke.Particles()) ASSERT_GE(puff.Size, 1) << "however faint, a puff is a metre across";
  const Ref<TrailRenderer> mark = Vfx().ActiveTrails().at(Car->Wheels[2]);
  EXPECT_NEAR(mark->Points().back().Position.y, 0.05f, 0.04f);

  const int puffs = smoke.ParticleCount();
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

  const std::size_t made = LyingMarks();
  StartSkid();
  EXPECT_EQ(LyingMarks() + Drawing(), made);
  Car->Owner().Destroy();
  RunFrames(2);
  EXPECT_FALSE(mark);
}

TEST_F(VehicleEffects, MarksThatFadeWhileTheCarIsAwayReturnToThePool) {
  StartSkid();
  ASSERT_EQ(Drawing(), 4);
  const float lifetime = Vfx().ActiveTrails().at(Car->Wheels[0])->Lifetime;
  Car->ResetVehicle();
  RunFrames(1);
  const std::size_t made = LyingMarks();
  Car->Owner().SetActive(false);
  RunSeconds(lifetime + 0.1f);
  Car->Owner().SetActive(true);
  RunFrames(1);
  for (const Object* mark : Scene::FindByName("Effects for hatchback")->Children()) EXPECT_FALSE(mark->IsActive());
  StartSkid();
  EXPECT_EQ(LyingMarks() + Drawing(), made) << "no mark is made anew";
}

TEST_F(VehicleEffects, ImpactsBurstByTheirSpeedIntoTheSurface) {
  const auto hit = [&](Vec3 velocity) {
    Car->CollisionAction(*Car, {.Other = Road, .Contacts = {{{1, 0, 2}, Axis::Up}}, .RelativeVelocity = velocity});
  };
  const ParticleSystem &scrape = *Vfx().DefaultCollisionParticles, &crash = *Vfx().GetParticlesForCollision(0, 30);
  hit({40, 1, 0});
  ASSERT_GT(scrape.ParticleCount(), 0);
  EXPECT_THAT(scrape.Particles()[0].Position, IsNear(Vec3{1, 0, 2}, 0.3f));
  RunSeconds(0.05f);
  hit({0, 30, 0});
  EXPECT_EQ(crash.ParticleCount(), 0) << "too soon after the last";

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
  const std::pair<float, std::array<bool, 3>> stages[]{
      {0.8f, {}}, {0.6f, {true, false, false}}, {0.4f, {false, true, false}}, {0.2f, {false, true, true}}};
  for (const auto& [health, expected] : stages) {
    engine.SetDamage(engine.Health - health * engine.InitHealth());
    EXPECT_EQ(shown(), expected) << health;
  }
  engine.RestoreObject();
  EXPECT_EQ(shown(), stages[0].second);
  engine.Kill();
  EXPECT_EQ(shown(), stages[3].second);
}

TEST_F(VehicleEffects, BoostBurnsOnlyUnderThrottle) {
  const auto flames = [&] { return float(Vfx().BoostParticles[0]->ParticleCount()); };
  Press(Key::LeftAlt);
  EXPECT_EQ(Most(0.3f, flames), 0);
  Press(Key::Up);
  EXPECT_GT(Most(0.3f, flames), 5);
  EXPECT_GT(Vfx().ExhaustParticles[0]->ParticleCount(), 0);
}

}  // namespace
}  // namespace wd::Vantor
