/*
 * Checks that visibility can be asked without drawing a frame, and that the main camera is the
 * active one of greatest depth, or null when none is left.
 */
#include "engine/render/camera.h"

#include "engine/geometry/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace wd {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, TellsWhatItSeesWithoutDrawing) {
  auto& camera = Object::Create("Camera").Add<Camera>();
  // The yaw points the camera along +x, so in the cases below x is distance, y is height and z -
  // 50 is the sideways offset.
  camera.Owner().SetWorldPose({{0, 0, 50}, Euler(0, 90, 0)});
  auto& cube = Object::Create("Cube").Add<MeshRenderer>(CubeMesh());
  const std::pair<Vec3, bool> cases[] = {
      {{10, 0, 50}, true}, {{-10, 0, 50}, false}, {{10, 6, 50}, true},    {{10, 7, 50}, false},
      {{10, 0, 60}, true}, {{10, 0, 62}, false},  {{2600, 0, 50}, false},
  };
  for (const auto& [position, isVisible] : cases) {
    cube.Owner().SetPosition(position);
    EXPECT_EQ(cube.IsVisible(), isVisible) << testing::PrintToString(position);
  }
}

TEST_F(CameraTest, TheDeepestActiveCameraIsTheMainOne) {
  auto& intro = Object::Create("Intro").Add<Camera>();
  auto& follow = Object::Create("Follow").Add<Camera>();
  intro.Depth = 1;
  EXPECT_EQ(Camera::Main(), &intro);
  intro.Owner().SetActive(false);
  EXPECT_EQ(Camera::Main(), &follow);
  follow.Owner().Destroy();
  // The destroyed camera is given a frame to go before the query.
  RunFrames(1);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace wd
