/*
 * Runs the moving props on bare objects, with no level around them, and compares their places
 * after a set time with what their speeds and end points ask for. Parents that are turned, scaled
 * or far from the origin tell the props that move in their parent's space from those that move in
 * the world's.
 */
#include "game/props/moving_props.h"
#include "support/engine_test.h"

namespace wd {
namespace {

using PropsTest = EngineTest;

TEST_F(PropsTest, AShuttleGoesToAndFroInItsParentsSpace) {
  Object& parent = Object::Create("Level");
  // The quarter turn lays the parent's z along the world's x, so the end 10 along z is expected 10
  // along x.
  parent.SetWorldPose({{700.3f, 41.7f, 903.1f}, Euler(0, 90, 0)});
  for (const bool carries : {false, true}) {
    Object& shuttle = parent.AddChild("Shuttle");
    auto& body = shuttle.Add<RigidBody>();
    body.IsKinematic = true;
    auto& move = shuttle.Add<MoveRB>();
    move.EndPosition = {0, 0, 10};
    move.UseRBMovePosition = carries;
    // One way takes a second: the shuttle is at the far end after 1 s, back after 2 s and there
    // again after 3 s.
    for (const float x : {10.0f, 0.0f, 10.0f}) {
      RunSeconds(1);
      EXPECT_THAT(body.Position(), IsNear(parent.Position() + Vec3(x, 0, 0), 0.25f));
    }
  }
}

TEST_F(PropsTest, AShuttleWhoseEndsMeetStaysAndADrifterDriftsAlongTheWorldsAxes) {
  Object& parent = Object::Create("Level");
  parent.SetWorldPose({{5, 1, 2}, Euler(0, 90, 0)});
  parent.SetLocalScale(Vec3{2});
  Object& shuttle = parent.AddChild("Shuttle");
  shuttle.Add<RigidBody>().IsKinematic = true;
  auto& move = shuttle.Add<MoveRB>();
  // A way of no length has no direction either; the shuttle must just stand at the point, which
  // the parent's scale and turn put at (5, 1, 0).
  move.StartPosition = move.EndPosition = {1, 0, 0};
  Object& drifter = parent.AddChild("Drifter");
  drifter.Add<Movement>().movementVector = {0, 0, 3};
  const Vec3 from = drifter.Position();
  RunSeconds(2);
  EXPECT_THAT(shuttle.Position(), IsNear(parent.TransformPoint({1, 0, 0}), 1e-4f));
  EXPECT_THAT(drifter.Position() - from, IsNear(Vec3(0, 0, 6), 0.01f));
}

TEST_F(PropsTest, TimedPropsKeepTheirRates) {
  Object& turbine = Object::Create("Turbine");
  turbine.Add<Windturbine>();
  turbine.Add<Movement>().movementVector = {2, 0, 0};
  auto& timer = turbine.Add<DemolitionObstacle_Hidden>();
  timer.Time = 2;
  timer.Obstacle = Object::Create("Obstacle");
  // The obstacle changes every 2 s, so it is there at 1.5 s, gone at 3 s and back at 4.5 s. By
  // then the drift of 2 a second has made 9, and a turn of 80 degrees a second has come full
  // circle.
  for (const bool isThere : {true, false, true}) {
    RunSeconds(1.5f);
    EXPECT_EQ(timer.Obstacle->IsActive(), isThere);
  }
  EXPECT_THAT(turbine.Position(), IsNear(Vec3(9, 0, 0), 0.01f));
  EXPECT_THAT(turbine.Up(), IsNear(Axis::Up, 0.01f));  // one whole turn
  RunSeconds(1);
  EXPECT_NEAR(EulerAngles(turbine.Rotation()).z, 80, 0.1f);
}

TEST_F(PropsTest, AShuttleThatCarriesMovesWithThePhysicsStepAndOneThatDoesNotJumps) {
  for (const bool carries : {false, true}) {
    Object& shuttle = Object::Create("Shuttle");
    shuttle.SetPosition({3, 0, 0});  // it starts from its start point, wherever it stood
    shuttle.Add<BoxCollider>();
    auto& body = shuttle.Add<RigidBody>();
    body.IsKinematic = true;
    auto& move = shuttle.Add<MoveRB>();
    move.EndPosition = {0, 0, 10};
    move.UseRBMovePosition = carries;
    RunSeconds(0.1f);
    const Vec3 before = body.Position();
    ASSERT_GT(before.z, 0.5f);
    ASSERT_NEAR(before.x, 0, 1e-4f);
    // Called by hand between two steps: a plain shuttle is moved at once, while one that carries
    // only asks for a move, which the next step makes.
    move.OnPhysicsStep();
    EXPECT_EQ(body.Position() == before, carries) << "a kinematic move waits for the step";
    RunFrames(1, Time::PhysicsStep);
    EXPECT_GT(body.Position().z, before.z) << carries;
    shuttle.Destroy();
    RunFrames(1);
  }
}

}  // namespace

}  // namespace wd
