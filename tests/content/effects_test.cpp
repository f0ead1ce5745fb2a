/*
 * Sets off car explosions in a physics world and follows their light and their place over time. A
 * test moves the clock on with RunFrames or RunSeconds and then reads intensities and positions,
 * so each expectation depends on the time run before it.
 */
#include "content/effects/flare.h"
#include "content/effects/game_effects.h"
#include "engine/render/lighting.h"
#include "support/physics_test.h"

namespace wd {
namespace {

class CarExplosion : public PhysicsTest {
 protected:
  static Object& GoOff(Vec3 position) { return Instantiate(CarExplosionEffect(), Pose{position}); }
};

TEST_F(CarExplosion, LightsUpItsSurroundingsAtOnceAndDiesDownWithinASecond) {
  Object& blast = GoOff({0, 5, 0});
  const Light& light = *blast.GetInChildren<Light>();
  for (int use = 0; use < 2; ++use) {  // the pool sets it off again
    RunFrames(1);
    const float peak = light.Intensity;
    EXPECT_GT(peak, 3);
    RunSeconds(0.25f);
    EXPECT_LT(light.Intensity, peak / 4);
    RunSeconds(0.75f);
    EXPECT_EQ(light.Intensity, 0);
    blast.SetActive(false);
    blast.SetActive(true);
  }
}

TEST_F(CarExplosion, ItsFlareHalvesEachHalfLifeAndGoesOutWhenDim) {
  Object& lamp = Object::Create("Lamp");
  const Light& light = lamp.Add<Light>();
  Flare& flare = lamp.Add<Flare>();
  // The light halves from 8 to 4 after 0.5 s and to 8 / 32 = 0.25 after 2.5 s. At 3 s it would be
  // 0.125 but must read exactly 0, so the cut-off lies between those two.
  flare.Peak = 8;
  flare.HalfLife = 0.5f;
  flare.Flicker = 0;
  RunSeconds(0.5f);
  EXPECT_NEAR(light.Intensity, 4, 0.15f);
  RunSeconds(2);
  EXPECT_NEAR(light.Intensity, 0.25f, 0.02f) << "a thirty-second of the peak is still above the darkness";
  RunSeconds(0.5f);
  EXPECT_EQ(light.Intensity, 0);
}

TEST_F(CarExplosion, GoesOnWithTheCarThatBurstUntilTheAirHoldsItBack) {
  RigidBody& car = AddChassis({0, 5, 0});
  car.Velocity = {0, 0, 40};
  Object& burst = GoOff({0, 5.5f, 0});
  Object& still = GoOff({60, 5, 0});
  RunSeconds(0.5f);
  // At a steady 40 m/s the burst would be 20 m on by now, so the bound of 19 shows that it already
  // slows.
  EXPECT_THAT(burst.Position().z, testing::AllOf(testing::Gt(10), testing::Lt(19)));
  EXPECT_GT(glm::distance(car.Position(), burst.Position()), 2) << "it falls behind the wreck";
  RunSeconds(3.5f);
  const float slowed = burst.Position().z;
  RunSeconds(1);
  EXPECT_LT(burst.Position().z - slowed, 1.5f);
  EXPECT_THAT(still.Position(), IsNear(Vec3{60, 5, 0}, 0.001f));
}

TEST_F(CarExplosion, StopsShortOfAWallThatTheCarHits) {
  // The wall is 1 deep around z = 8, which puts its near face at 7.5.
  AddBlock({0, 5, 8}, {20, 10, 1});
  AddChassis({0, 5, 0}).Velocity = {0, 0, 40};
  Object& burst = GoOff({0, 5.5f, 0});
  RunSeconds(1);
  EXPECT_THAT(burst.Position().z, testing::AllOf(testing::Gt(5), testing::Lt(7.5f)));
}

}  // namespace
}  // namespace wd
