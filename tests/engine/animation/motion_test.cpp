/*
 * Checks movement along waypoints and the blending between cameras by running the clock and
 * comparing positions with values worked out by hand.
 */
#include "engine/animation/waypoint_mover.h"
#include "engine/render/virtual_camera.h"
#include "support/engine_test.h"

namespace wd {
namespace {

using MotionTest = EngineTest;

TEST_F(MotionTest, AMoverKeepsItsSpeedRoundCornersAndEndsAsTold) {
  using enum WaypointMover::Ending;
  // In 3 s at speed 3 the mover covers 9, and the path is 4 + 3 = 7 long. Stop stays at the last
  // point. Loop spends the other 2 on the closing leg of length 5, so it is 2/5 of the way to the
  // origin. TurnBack walks 2 back from the end.
  for (const auto& [ending, expected] :
       {std::pair{Stop, Vec3{3, 0, 4}}, {Loop, {1.8f, 0, 2.4f}}, {TurnBack, {1, 0, 4}}}) {
    auto& mover = Object::Create("Walker").Add<WaypointMover>();
    mover.Waypoints = {{0, 0, 0}, {0, 0, 4}, {3, 0, 4}};
    mover.Speed = 3;
    mover.AtEnd = ending;
    mover.StartMove();
    RunSeconds(3);
    EXPECT_THAT(mover.Owner().Position(), IsNear(expected, 0.01f));
    if (ending != TurnBack) continue;
    // Another 6 takes it 1 to the corner, 4 to the first point and 1 out again.
    RunSeconds(2);
    EXPECT_THAT(mover.Owner().Position(), IsNear(Vec3(0, 0, 1), 0.01f)) << "back at the first, it turns again";
  }

  auto& still = Object::Create("Sitter").Add<WaypointMover>();
  still.Waypoints = {{2, 0, 2}};
  still.StartMove();
  RunSeconds(1);
  EXPECT_THAT(still.Owner().Position(), IsNear(Vec3(2, 0, 2), 1e-6f)) << "one waypoint is nowhere to go";
  EXPECT_EQ(still.CurrentSpeed(), 0);
}

TEST_F(MotionTest, TheDirectorBlendsToTheForemostViewAndHandsBackToPlay) {
  auto& play = Object::Create("Play").Add<Camera>();
  Object& stage = Object::Create("Director");
  stage.Add<Camera>().Depth = 1;
  stage.Add<CameraDirector>().Home = play;
  RunFrames(1);
  // The stage camera has the greater depth, yet with no virtual camera in the scene the director
  // leaves the picture to Home.
  EXPECT_EQ(Camera::Main(), &play);

  Object& target = Object::Create("Target");
  auto& chase = Object::Create("Chase").Add<VirtualCamera>();
  chase.Follow = chase.LookAt = target;
  chase.FollowOffset = Vec3{0, 0, 10};
  auto& lesser = Object::Create("Lesser").Add<VirtualCamera>();
  lesser.Priority = 1;
  RunSeconds(0.5f);
  // Half a second into the blend the camera is midway between the play camera at the origin and
  // the chase view at z = 10. Chase keeps its default priority, which outranks the 1 of the other
  // view.
  EXPECT_THAT(Camera::Main()->Owner().Position(), IsNear(Vec3(0, 0, 5), 0.01f));

  target.SetPosition({7, 0, 0});
  RunSeconds(3);
  EXPECT_THAT(stage.Position(), IsNear(Vec3(7, 0, 10), 0.01f));
  EXPECT_THAT(stage.Forward(), IsNear(-Axis::Forward, 0.01f));

  chase.Owner().Destroy();
  lesser.Owner().Destroy();
  // With both views gone the blend back takes a while: the stage camera still shows after 0.4 s
  // and has handed over by 0.9 s.
  RunSeconds(0.4f);
  EXPECT_NE(Camera::Main(), &play);
  RunSeconds(0.5f);
  EXPECT_EQ(Camera::Main(), &play);
}

}  // namespace
}  // namespace wd
