/*
 * Checks the camera flights that open a level. Flight is tested alone, as a path through timed
 * shots, and then the dummy intro is played on each level of its mode. There the waits add up
 * along the intro's own duration, so changing one of them moves the later checks too.
 */
#include "game/flow/intros.h"
#include "content/layers.h"
#include "content/level_play.h"
#include "content/levels/flight.h"
#include "engine/animation/waypoint_mover.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "save/level_models.h"

namespace wd {
namespace {

TEST(Flight, PassesThroughEachShotAtItsTimeWithoutAKink) {
  const Levels::Flight flight(
      {{0, {{0, 0, 0}, {0, 0, 1}}}, {2, {{10, 4, 0}, {0, 0, 2}}}, {3, {{10, 4, 10}, {5, 0, 9}}}});
  const auto eye = [&](float time) { return flight.Along(&Levels::Shot::Eye, time); };
  // Times outside the keys hold the nearest end: -1 gives the first eye and 9 the last.
  EXPECT_THAT(eye(-1), IsNear(Vec3{0, 0, 0}, 1e-4f));
  EXPECT_THAT(eye(2), IsNear(Vec3{10, 4, 0}, 1e-4f));
  EXPECT_THAT(flight.Along(&Levels::Shot::Subject, 3), IsNear(Vec3{5, 0, 9}, 1e-4f));
  EXPECT_THAT(eye(9), IsNear(Vec3{10, 4, 10}, 1e-4f));
  // At rest at the ends; through the middle key at the pace from the key before to the key after.
  constexpr float Step = 1e-3f;
  EXPECT_LT(glm::length(eye(Step) - eye(0)) / Step, 0.05f);
  EXPECT_LT(glm::length(eye(3) - eye(3 - Step)) / Step, 0.05f);
  const Vec3 before = (eye(2) - eye(2 - Step)) / Step, after = (eye(2 + Step) - eye(2)) / Step;
  // The pace at the middle key is the way between its neighbours over their time, (10, 4, 10) over
  // 3 - 0 seconds. Measuring it on both sides of the key shows a kink as a difference.
  EXPECT_THAT(before, IsNear(Vec3{10, 4, 10} / 3.0f, 0.05f));
  EXPECT_THAT(after, IsNear(before, 0.05f));
}

class DummyIntro : public LevelPlay, public testing::WithParamInterface<int> {
 protected:
  static Pose CameraPose() { return Camera::Main()->Owner().WorldPose(); }
  /// Degrees between the middle of the picture and the point.
  static float OffCentre(Vec3 point) {
    const Pose eye = CameraPose();
    return Angle(eye.Rotation * Axis::Forward, point - eye.Position);
  }
};

TEST_P(DummyIntro, SetsOffBehindTheCarAndSettlesFaceToFaceWithTheDummy) {
  Game.OpenLevel(GameEnum::LevelType::Dummy, GetParam(), 0);
  // Car and dummy are read before time passes, so later checks compare the camera with where they
  // stood at the start.
  const Pose car = Game.Car()->Owner().WorldPose();
  const Vec3 dummy = Scene::Find<WaypointMover>()->Owner().Position() + Axis::Up;
  Game.Wait(0.05f);
  const Vec3 behind = car.Position - CameraPose().Position;
  EXPECT_LT(glm::length(behind), 15);
  EXPECT_GT(glm::dot(behind, car.Rotation * Axis::Forward), 5);
  EXPECT_LT(OffCentre(car.Position), 25);

  // With the first 0.05 s this stops 0.55 s before the end. The next wait reaches 0.15 s before
  // it, with the taunt still up, and the last one 0.35 s past it.
  Game.Wait(KinoroIntroDummy::Duration - 0.6f);
  const Vec3 settled = CameraPose().Position;
  Game.Wait(0.4f);
  EXPECT_LT(glm::distance(CameraPose().Position, settled), 0.01f);
  const Vec3 sight = dummy - settled;
  EXPECT_THAT(glm::length(sight), testing::AllOf(testing::Gt(3), testing::Lt(8)));
  EXPECT_LT(OffCentre(dummy), 10);
  EXPECT_FALSE(Physics::Raycast(settled, Normalized(sight), glm::length(sight),
                                {.Layers = LayerMask::Of({Layers::Default}), .HitZones = false}))
      << "something stands between the camera and the dummy";

  const Object* taunt = Scene::FindByName("Taunt");
  ASSERT_TRUE(taunt && taunt->IsActiveSelf());
  Game.Wait(0.5f);
  EXPECT_FALSE(taunt->IsActiveSelf()) << "the intro takes its taunt with it";
}

INSTANTIATE_TEST_SUITE_P(Levels, DummyIntro,
                         testing::Range(1, int(LevelModels::DataList(GameEnum::LevelType::Dummy).size()) + 1));

}  // namespace
}  // namespace wd
