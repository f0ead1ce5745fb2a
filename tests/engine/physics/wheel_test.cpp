#include "engine/physics/wheel_collider.h"
#include "support/physics_test.h"

namespace wd {
namespace {

struct WheelTest : PhysicsTest {
  WheelTest() {
    Body.CenterOfMass = Vec3{0, 0.2f, 0};
    for (float z : {1.3f, -1.3f}) {
      for (float x : {-0.8f, 0.8f})
        Wheels.push_back(&Body.Owner().AddChild("Wheel", {x, 0.25f, z}).Add<WheelCollider>());
    }
  }
  void SetAll(float WheelCollider::*field, float value) {
    for (WheelCollider* wheel : Wheels) wheel->*field = value;
  }

  RigidBody& Body = AddChassis({0, 0.3f, 0});
  std::vector<WheelCollider*> Wheels;
};

TEST_F(WheelTest, BrakedOnASlopeItNeitherCreepsNorShivers) {
  const Quat slope = Euler(0, 30, 0) * Euler(15, 0, 0) * Euler(0, -30, 0);
  AddSheet({{}, slope});
  Body.SetRotation(slope);
  SetAll(&WheelCollider::BrakeTorque, 2000);
  RunSteps(150);
  const Vec3 parked = Body.Position();
  RunSteps(3000);
  EXPECT_THAT(Body.Position(), IsNear(parked, 0.005f));
  EXPECT_LT(glm::length(Body.Velocity) + glm::length(Body.AngularVelocity), 1e-3f);

  SetAll(&WheelCollider::BrakeTorque, 0);
  RunSteps(100);
  EXPECT_GT(glm::distance(Body.Position(), parked), 3);
}

TEST_F(WheelTest, TorqueDrivesBrakesLockAndSteeringTurns) {
  AddSheet({}, 600);
  RunSteps(50);
  EXPECT_NEAR(Wheels[0]->GroundHit()->Force, 1200 * 9.81f / 4, 30);

  SetAll(&WheelCollider::MotorTorque, 420);  // 4 m/s2 in all
  RunSteps(250);
  EXPECT_NEAR(Body.Velocity.z, 18.5f, 1);
  EXPECT_NEAR(Body.Position().x, 0, 0.05f);
  EXPECT_NEAR(Wheels[3]->Rpm(), Body.Velocity.z / 0.35f * 60 / (2 * Pi), 60);

  SetAll(&WheelCollider::MotorTorque, 0);
  Wheels[0]->SteerAngle = Wheels[1]->SteerAngle = 3;
  RunSteps(75);
  EXPECT_NEAR(Body.AngularVelocity.y, glm::length(Body.Velocity) * 3 * DegToRad / 2.6f, 0.1f);

  SetAll(&WheelCollider::BrakeTorque, 4000);
  RunSteps(15);
  EXPECT_FLOAT_EQ(Wheels[0]->GroundHit()->ForwardSlip, -1);
  RunSteps(250);
  EXPECT_LT(glm::length(Body.Velocity), 0.01f);
}

TEST_F(WheelTest, TheBumpStopsKeepTheFloorOffTheRoadInAHardLanding) {
  AddSheet();
  Body.SetPosition({0, 10, 0});
  float lowest = Infinity, fastestRebound = 0;
  for (int step = 0; step < 200; ++step) {
    RunSteps(1);
    lowest = std::min(lowest, Body.Position().y);
    fastestRebound = std::max(fastestRebound, Body.Velocity.y);
  }
  EXPECT_GT(lowest, 0.07f);
  EXPECT_LT(fastestRebound, 2);
}

}  // namespace
}  // namespace wd
