#include "game/flow/intros.h"
#include "content/layers.h"
#include "content/level_play.h"
#include "engine/animation/waypoint_mover.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "save/level_models.h"

namespace wd {
namespace {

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
  const Pose car = Game.Car()->Owner().WorldPose();
  const Vec3 dummy = Scene::Find<WaypointMover>()->Owner().Position() + Axis::Up;
  Game.Wait(0.05f);
  const Vec3 behind = car.Position - CameraPose().Position;
  EXPECT_LT(glm::length(behind), 15);
  EXPECT_GT(glm::dot(behind, car.Rotation * Axis::Forward), 5);
  EXPECT_LT(OffCentre(car.Position), 25);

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
}

INSTANTIATE_TEST_SUITE_P(Levels, DummyIntro,
                         testing::Range(1, int(LevelModels::DataList(GameEnum::LevelType::Dummy).size()) + 1));

}  // namespace
}  // namespace wd
