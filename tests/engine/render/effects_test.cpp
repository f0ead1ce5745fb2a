/*
 * Runs particle systems and trails through simulated frames and checks how many particles or
 * points remain and where they lie. Each test sets up an object, advances the engine, then reads
 * the component's state. The frames must run between a change and its check, except where Play
 * acts at once.
 */
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "support/engine_test.h"

namespace wd {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ParticlesRunTheirCourseOnGameTimeAndThenCostNothing) {
  // Drawn from a copy of the shared stream, so the last check can tell whether the particles
  // consumed any of its numbers.
  const std::uint32_t nextRandom = RandomStream(Random()).Bits();
  auto& smoke = Object::Create("Smoke").Add<ParticleSystem>(
      ParticleSettings{.Loop = false, .Duration = 0.5f, .Rate = 60, .Burst = 10, .Lifetime{1}});
  RunSeconds(0.8f);
  // 0.5 s at 60 a second gives 30, plus the burst of 10; the oldest is 0.8 s old, short of its 1 s
  // life.
  EXPECT_NEAR(smoke.ParticleCount(), 40, 1);
  EXPECT_FALSE(smoke.IsPlaying());

  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_NEAR(smoke.ParticleCount(), 40, 1);
  Time::SetScale(1);
  RunSeconds(1);
  EXPECT_EQ(smoke.ParticleCount(), 0);
  EXPECT_THAT(ParticleSimulator::Get().Awake(), testing::IsEmpty());
  EXPECT_EQ(Random().Bits(), nextRandom);
}

TEST_F(EffectsTest, ABurstOnActivationStartsWhereTheEffectIsPutAfterwards) {
  Object& effect = Object::Create("Explosion");
  auto& sparks = effect.AddChild("Sparks").Add<ParticleSystem>(ParticleSettings{.Burst = 5, .MaxParticles = 8});
  auto& root = effect.Add<ParticleSystem>();
  effect.SetPosition({100, 0, 0});
  RunFrames(1);
  ASSERT_EQ(sparks.ParticleCount(), 5);
  EXPECT_THAT(sparks.Particles()[0].Position, IsNear(Vec3(100, 0, 0), 0.1f));

  root.Play();
  // Playing the root replays its child too: 5 + 5 would be 10, but MaxParticles holds it at 8.
  EXPECT_EQ(sparks.ParticleCount(), 8);
  EXPECT_EQ(Instantiate(effect).FindChild("Sparks")->Require<ParticleSystem>().ParticleCount(), 0);
  effect.Destroy();
  RunFrames(2);
  // The instantiated copy outlives the original, leaving its root and its Sparks awake.
  EXPECT_EQ(ParticleSimulator::Get().Awake().size(), 2);
}

TEST_F(EffectsTest, AnEmittedParticleTakesItsOwnValuesAndFalls) {
  auto& dust = Object::Create("Dust").Add<ParticleSystem>(ParticleSettings{.PlayOnActivate = false, .Gravity = 1});
  dust.Emit(1, {.Position = Vec3{0, 10, 0}, .Velocity = Vec3{2, 0, 0}, .Lifetime = 3});
  RunSeconds(2);
  ASSERT_EQ(dust.ParticleCount(), 1);
  // After 2 s, x is 2 * 2 and the fall is 9.81 * 2² / 2 = 19.62; the tolerance leaves room for
  // frame-by-frame integration.
  EXPECT_THAT(dust.Particles()[0].Position, IsNear(Vec3(4, 10 - 19.62f, 0), 0.3f));
}

TEST_F(EffectsTest, ATrailSpacesItsPointsLeavesGapsAndFades) {
  Object& wheel = Object::Create("Wheel");
  auto& trail = wheel.Add<TrailRenderer>();
  trail.MinVertexDistance = 0.95f;
  const auto roll = [&](int frames) {
    for (; frames > 0; --frames) {
      wheel.SetPosition(wheel.Position() + Vec3{0, 0, 0.25f});
      RunFrames(1);
    }
  };
  roll(14);
  // At 0.25 a frame, 0.95 is first exceeded every fourth frame, so 14 frames leave four spaced
  // points and one at the wheel.
  EXPECT_EQ(trail.PointCount(), 5);
  EXPECT_EQ(trail.Points().back().Position, wheel.Position());

  trail.Emitting = false;
  roll(8);
  trail.Emitting = true;
  roll(1);
  ASSERT_EQ(trail.PointCount(), 6);
  EXPECT_TRUE(trail.Points().back().FollowsGap);
  trail.Emitting = false;
  RunSeconds(1.1f);
  EXPECT_EQ(trail.PointCount(), 0);
}

}  // namespace
}  // namespace wd
