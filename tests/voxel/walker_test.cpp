/*
 * Drives the demo's Movement and CameraController and checks the motion that results. The walker
 * tests share AddWalker, which binds keys and mouse, lays a sheet and returns the Movement. Input
 * is set first and takes effect through the frames run after it, and velocities are overwritten
 * between steps so that the effect of one step can be measured alone.
 */
#include "voxel/demo/walker.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "support/physics_test.h"

namespace wd::Krumbel {
namespace {

class VoxelWalker : public PhysicsTest {
 protected:
  /// Stands on a sheet, with its first child to look with and its third at its feet.
  static Movement& AddWalker() {
    InputSystem& input = InputSystem::Get();
    input.Bind("Vertical", {{Key::W}, {Key::S}, {}});
    input.Bind("Horizontal", {{Key::D}, {Key::A}, {}});
    input.Bind("Mouse X", {{}, {}, {Analog::MouseX}});
    input.Bind("Mouse Y", {{}, {}, {Analog::MouseY}});
    // Neither the sheet nor the capsule has friction, so it takes nothing from the speeds that the
    // tests compare.
    AddSheet().Friction = 0;
    Object& walker = Object::Create("Walker");
    walker.Layer = 3;
    walker.SetPosition({0, 1, 0});
    walker.AddChild("Look");
    walker.AddChild("Head", {0, 0.7f, 0});
    walker.AddChild("Feet", {0, -0.85f, 0});
    walker.Add<CapsuleCollider>().Friction = 0;
    auto& body = walker.Add<RigidBody>();
    body.Mass = 70;
    body.FreezeRotation = glm::bvec3{true};
    auto& movement = walker.Add<Movement>();
    movement.cam = Object::Create("Eye");
    movement.speed = 2400;
    movement.jumpforce = 7000;  // 2 m/s in one step
    movement.airDrag = 0.001f;
    // Only layer 0 counts as ground. The walker is on layer 3, so its own capsule can't pass for
    // ground.
    movement.groundlayer = LayerMask::Of({0});
    movement.groundheckradius = 0.3f;
    return movement;
  }
  void Step(int count = 1) { RunFrames(count, Time::PhysicsStep); }
};

TEST_F(VoxelWalker, TheWalkerLooksWithTheMouseNoFurtherThanStraightUpOrDown) {
  Object& idle = Object::Create("Idle");
  idle.SetActive(false);
  const Movement& fresh = idle.Add<Movement>();
  EXPECT_EQ(std::tuple(fresh.speed, fresh.jumpforce, fresh.mousesensitivity, fresh.groundcheckrange),
            std::tuple(100, 50, 10, 3));
  Movement& walker = AddWalker();
  const Object& look = *walker.Owner().Children()[0];
  struct Case {
    float mouseX, mouseY;
    Vec3 forward;
  };
  const float tilt = glm::radians(20.0f);
  // The turns add up from case to case, at 10 degrees a unit: 2 tilts 20 up, 9 turns 90 to the
  // right, 30 stops at 90 up. Then -11 leads to 90 - 110 = -20, which holds only if the excess
  // above 90 was dropped.
  for (const Case& c : {Case{0, 2, {0, std::sin(tilt), std::cos(tilt)}},
                        {9, 0, {std::cos(tilt), std::sin(tilt), 0}},
                        {0, 30, Axis::Up},
                        {0, -11, {std::cos(tilt), -std::sin(tilt), 0}},
                        {0, -30, -Axis::Up}}) {
    InputSystem::Get().SetAnalog(Analog::MouseX, c.mouseX);
    InputSystem::Get().SetAnalog(Analog::MouseY, c.mouseY);
    RunFrames(1);
    EXPECT_THAT(walker.cam->Forward(), IsNear(c.forward, 1e-4f)) << c.mouseX << " " << c.mouseY;
  }
  // The first child takes the turn but not the tilt.
  EXPECT_THAT(look.Forward(), IsNear(Axis::Right, 1e-4f));
}

TEST_F(VoxelWalker, TheWalkerWalksAlongTheGroundAndLessInTheAirAfterAGrace) {
  Movement& walker = AddWalker();
  auto& body = walker.Owner().Require<RigidBody>();
  RunSeconds(1);
  ASSERT_TRUE(walker.Grounded());
  const float push = 2400 * Time::PhysicsStep / 70;
  InputSystem::Get().SetKey(Key::D, true);
  Step();  // the step comes before the frame that reads the keys
  // Clears the speed so far, so that the next step shows a single push: 2400 * 0.02 / 70, about
  // 0.69 m/s.
  body.Velocity = {};
  Step();
  EXPECT_NEAR(body.Velocity.x, push, 0.02f);
  EXPECT_NEAR(body.Velocity.z, 0, 0.02f);
  InputSystem::Get().SetKey(Key::D, false);
  EXPECT_EQ(body.Drag, 0);

  walker.Owner().SetPosition({0, 30, 0});
  body.Velocity = {};
  // High above the sheet the walker still counts as grounded after 9 steps, or 0.18 s, but no
  // longer after 11, or 0.22 s.
  Step(9);
  EXPECT_TRUE(walker.Grounded());
  Step(2);
  EXPECT_FALSE(walker.Grounded());
  EXPECT_EQ(body.Drag, 0.001f);
  InputSystem::Get().SetKey(Key::W, true);
  Step();
  body.Velocity = {};
  Step();
  EXPECT_NEAR(body.Velocity.z, 0.9f * push, 0.02f);
  EXPECT_NEAR(body.Velocity.x, 0, 0.02f);
}

TEST_F(VoxelWalker, AJumpStopsAFallAndLiftsOnceUntilItsPauseIsOver) {
  Movement& walker = AddWalker();
  auto& body = walker.Owner().Require<RigidBody>();
  RunSeconds(1);
  ASSERT_TRUE(walker.Grounded());
  InputSystem::Get().SetKey(Key::Space, true);
  RunFrames(1);
  body.Velocity.y = -3;
  Step();
  // The fall is cancelled before the jump's 2 m/s is added; otherwise this would be about -3 + 2 =
  // -1.
  EXPECT_NEAR(body.Velocity.y, 2, 0.25f);
  Step(2);
  EXPECT_LT(body.Velocity.y, 2);
  Step(2);
  EXPECT_GT(body.Velocity.y, 3) << "the feet still touch the ground, so the next jump follows the pause";
}

TEST_F(VoxelWalker, TheDemoCameraFollowsItsHeadAtOnceOrSmoothly) {
  Object& head = Object::Create("Head");
  auto& camera = Object::Create("Camera").Add<CameraController>();
  camera.head = head;
  camera.smooth = 6;
  head.SetPosition({0, 0, 10});
  RunFrames(1);
  EXPECT_EQ(camera.Owner().Position(), Vec3(0, 0, 10));
  camera.StartSmooth();
  head.SetPosition({0, 0, 20});
  RunFrames(1);
  // One smooth frame covers a tenth of the 10 units left, from 10 to 11.
  EXPECT_THAT(camera.Owner().Position(), IsNear(Vec3{0, 0, 11}, 1e-4f));
  camera.StopSmooth();
  RunFrames(1);
  EXPECT_EQ(camera.Owner().Position(), Vec3(0, 0, 20));
}

}  // namespace
}  // namespace wd::Krumbel
