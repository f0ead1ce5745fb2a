/*
 * Tests wheels at two levels: a chassis on four wheel colliders is parked, driven, steered, braked
 * and dropped, and a lone Tyre has its quick spin update compared with a finer integration. The
 * vehicle tests share the fixture's body and wheels, and each of their phases starts from the
 * motion the one before left behind.
 */
#include "engine/physics/tyre.h"
#include "engine/physics/wheel_collider.h"
#include "support/physics_test.h"

namespace wd {
namespace {

struct WheelTest : PhysicsTest {
  WheelTest() {
    Body.CenterOfMass = Vec3{0, 0.2f, 0};
    // The front pair is added first, so wheels 0 and 1 steer and wheel 3 is at the rear, at
    // positive x.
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
  // A yaw and its inverse around the tilt keep its 15 degrees but turn its axis by 30, so gravity
  // pulls both along and across the wheels.
  const Quat slope = Euler(0, 30, 0) * Euler(15, 0, 0) * Euler(0, -30, 0);
  AddSheet({{}, slope});
  Body.SetRotation(slope);
  SetAll(&WheelCollider::BrakeTorque, 2000);
  RunSteps(150);
  const Vec3 parked = Body.Position();
  RunSteps(3000);
  EXPECT_THAT(Body.Position(), IsNear(parked, 0.005f));
  EXPECT_LT(glm::length(Body.Velocity) + glm::length(Body.AngularVelocity), 1e-3f);

  // Rolling away once released shows that the brakes held the car, not a body that had stopped
  // simulating.
  SetAll(&WheelCollider::BrakeTorque, 0);
  RunSteps(100);
  EXPECT_GT(glm::distance(Body.Position(), parked), 3);
}

TEST_F(WheelTest, TorqueDrivesBrakesLockAndSteeringTurns) {
  AddSheet({}, 600);
  RunSteps(50);
  EXPECT_NEAR(Wheels[0]->GroundHit()->Force, 1200 * 9.81f / 4, 30);

  // 420 N m at a radius of 0.35 m is 1200 N a wheel, or 4800 N on 1200 kg. Five seconds without
  // losses would give 20 m/s.
  SetAll(&WheelCollider::MotorTorque, 420);  // 4 m/s2 in all
  RunSteps(250);
  EXPECT_NEAR(Body.Velocity.z, 18.5f, 1);
  EXPECT_NEAR(Body.Position().x, 0, 0.05f);
  EXPECT_NEAR(Wheels[3]->Rpm(), Body.Velocity.z / 0.35f * 60 / (2 * Pi), 60);

  SetAll(&WheelCollider::MotorTorque, 0);
  Wheels[0]->SteerAngle = Wheels[1]->SteerAngle = 3;
  RunSteps(75);
  // Yaw rate is speed times steering angle over the 2.6 m between the axles: at 18 m/s, 18 * 0.052
  // / 2.6 = 0.36 rad/s.
  EXPECT_NEAR(Body.AngularVelocity.y, glm::length(Body.Velocity) * 3 * DegToRad / 2.6f, 0.1f);

  SetAll(&WheelCollider::BrakeTorque, 4000);
  RunSteps(15);
  // A slip of -1 means the wheel is locked while the road still moves beneath it.
  EXPECT_FLOAT_EQ(Wheels[0]->GroundHit()->ForwardSlip, -1);
  RunSteps(250);
  EXPECT_LT(glm::length(Body.Velocity), 0.01f);
}

TEST_F(WheelTest, TheBumpStopsKeepTheFloorOffTheRoadInAHardLanding) {
  AddSheet();
  Body.SetPosition({0, 10, 0});
  float lowest = Infinity, fastestRebound = 0;
  // The car lands at about 14 m/s, over a quarter of a metre a step, so its height is sampled
  // after every step to catch the lowest.
  for (int step = 0; step < 200; ++step) {
    RunSteps(1);
    lowest = std::min(lowest, Body.Position().y);
    fastestRebound = std::max(fastestRebound, Body.Velocity.y);
  }
  EXPECT_GT(lowest, 0.07f);
  EXPECT_LT(fastestRebound, 2);
}

/// The spin of a wheel over a step of 0.02 s in a hundred parts, or in two where its slip holds still: either way it
/// ends as the hundred parts end it, while the tyre rolls, pulls, spins up, locks or lets go.
TEST(TyreTest, TheSpinEndsAsInAHundredPartsWhereverTheSlipIs) {
  constexpr float Step = 0.02f, Radius = 0.35f;
  const FrictionCurve curve;
  struct Case {
    const char* What;
    float RoadSpeed, Spin, MotorTorque, Resistance;
    std::optional<float> RolledAt = {};  // m/s of the road in the second before, through which its slip settled
  };
  for (const Case& each :
       {Case{"rolling on", 20, 20 / Radius, 100, 10, 20}, Case{"braking steadily", 20, 20 / Radius, 0, 300, 20},
        Case{"pulling away", 10, 10 / Radius, 1000, 10, 9.92f},
        Case{"spinning up at a launch", 1, 1 / Radius, 1500, 10}, Case{"locking", 20, 20 / Radius, 0, 3000},
        Case{"letting go of a lock", 20, 0, 0, 10}}) {
    Tyre tyre{.Along = curve,
              .SlipSpeed = std::max(each.RoadSpeed, 3.0f),
              .RoadSpeed = each.RolledAt.value_or(each.RoadSpeed),
              .Load = 3000,
              .Resistance = each.Resistance,
              .MotorTorque = each.MotorTorque,
              .Radius = Radius,
              .Inertia = 1.2f,
              .DampingRate = 0.25f};
    // A second at the earlier road speed settles the slip first; cases without one start from the
    // given spin, in the midst of a change.
    const float spin = each.RolledAt ? tyre.Integrate(each.Spin, 100, 1).Spin : each.Spin;
    tyre.RoadSpeed = each.RoadSpeed;
    const Spun fine = tyre.Integrate(spin, 100, Step), spun = tyre.Spin(spin, 100, Step);
    EXPECT_NEAR(spun.Spin * Radius, fine.Spin * Radius, Tyre::SpinTolerance) << each.What;
    EXPECT_NEAR(spun.Impulse, fine.Impulse, Tyre::ImpulseTolerance * tyre.Load * Step) << each.What;
    EXPECT_NEAR(spun.CircleScale, fine.CircleScale, 0.01f) << each.What;
    // An empty RolledAt equals no speed, and 9.92 differs from 10, so just the rolling and steady
    // braking cases must manage with two parts.
    if (each.RolledAt == each.RoadSpeed) {
      EXPECT_EQ(spun.Parts, 2) << each.What;
    }
  }
}

}  // namespace
}  // namespace wd
