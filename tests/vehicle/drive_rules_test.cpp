#include "content/cars/bike_rig.h"
#include "vehicle/drive/bike_controller.h"
#include "vehicle/driving_test.h"

namespace wd::Vantor {
namespace {

/// The rules of the drive model one physics step at a time, on the real hatchback.
class DriveRules : public DrivingTest {
 protected:
  void SpawnRearDriven() {
    Spawn({}, CarTemplate("hatchback",
                          [](CarRig& rig) { rig.Car.Wheels[0]->DriveWheel = rig.Car.Wheels[1]->DriveWheel = false; }));
  }
  float MeanDriveSlip() const {
    float sum = 0;
    for (const auto& wheel : Car->DriveWheels()) sum += wheel->ForwardSlipNormalized();
    return sum / float(Car->DriveWheels().size());
  }
  /// Along the ground, turned from the car's heading by `slide` degrees to the right.
  void Slide(float speed, float slide) {
    Car->RB().Velocity = AngleAxis(Heading() + slide, Axis::Up) * Axis::Forward * speed;
    Car->RB().AngularVelocity = {};
  }
};

TEST_F(DriveRules, TractionControlCutsTheTorqueAsTheDrivenWheelsSpinAndSlipIsSmoothedOverTwoSteps) {
  SpawnRearDriven();
  Car->Steer.TCS = 1;
  Wheel& rear = *Car->DriveWheels()[0];
  Press(Key::Up);
  Press(Key::Down);
  int partlyCut = 0;
  for (int step = 0; step < 150; ++step) {
    const float slipBefore = MeanDriveSlip(), smoothedBefore = rear.CurrentForwardSlip();
    RunSteps(1);
    // The engine may have read the slips of this step or of the step before.
    const float cut = Car->TCSMultiplayer();
    const float miss =
        std::min(std::abs(cut - Clamp01(3 - 2 * slipBefore)), std::abs(cut - Clamp01(3 - 2 * MeanDriveSlip())));
    ASSERT_LT(miss, 1e-4f) << "at step " << step << " with slip " << MeanDriveSlip();
    partlyCut += cut > 0.05f && cut < 0.95f;

    ASSERT_TRUE(rear.IsGrounded());
    const float fresh = std::abs(rear.GetHit().ForwardSlip);
    ASSERT_NEAR(rear.CurrentForwardSlip(), (smoothedBefore + fresh) / 2, 1e-5f) << "at step " << step;
    ASSERT_FLOAT_EQ(rear.ForwardSlipNormalized(),
                    rear.CurrentForwardSlip() / rear.WheelCollider().ForwardFriction.ExtremumSlip);
  }
  EXPECT_GT(partlyCut, 5) << "the slip came between one and one and a half times the peak";
}

TEST_F(DriveRules, TorqueFadesFromHalfTheSpeedLimitAndIsGoneAtIt) {
  SpawnRearDriven();
  const float limit = Kmh(50);
  Car->Engine.SpeedLimit = limit;
  SpeedUpTo(limit * 0.6f);
  EXPECT_LT(Most(8, [&] { return Speed(); }), limit);
  const float speed = Car->CurrentSpeed();
  EXPECT_NEAR(speed, limit, limit * 0.2f) << "it gets close";
  const float full = Car->Engine.MotorTorqueFromRpmCurve.Evaluate(Car->EngineRPM() / 1000) *
                     (1 + Car->CurrentTurbo() * Car->Engine.TurboAdditionalTorque) * Car->TCSMultiplayer();
  EXPECT_NEAR(Car->CurrentMotorTorque(), full * (limit - speed) / (limit / 2), 1e-3f);
}

TEST_F(DriveRules, GearChangesTakeTheirOwnTimeWithoutDriveAndTheBrakeChoosesReverseFirst) {
  Spawn();
  Car->Gearbox.ChangeUpGearTime = 0.3f;
  Car->Gearbox.ChangeDownGearTime = 0.2f;
  Press(Key::Up);
  Press(Key::Down);
  RunSteps(2);
  EXPECT_EQ(Car->CurrentGear(), -1) << "both pedals in neutral choose reverse";
  Release(Key::Up);
  Release(Key::Down);
  RunSeconds(0.5f);
  ASSERT_EQ(Car->CurrentGear(), 0);

  Car->Gearbox.AutomaticGearBox = false;
  Press(Key::Up);
  Car->NextGear();
  EXPECT_FLOAT_EQ(Car->ChangeGearTimer(), 0.3f);
  RunSteps(3);
  for (const auto& wheel : Car->DriveWheels()) EXPECT_EQ(wheel->WheelCollider().MotorTorque, 0) << "while it shifts";
  ASSERT_TRUE(RunUntil([&] { return !Car->InChangeGear(); }, 1));
  RunSteps(1);
  EXPECT_GT(Car->DriveWheels()[0]->WheelCollider().MotorTorque, 0);
  Car->PrevGear();
  EXPECT_EQ(Car->CurrentGear(), 0);
  EXPECT_FLOAT_EQ(Car->ChangeGearTimer(), 0.2f);
}

TEST_F(DriveRules, SteeringIsLimitedBySpeedOnlyGoingForwardAndCounterSteersOnlyInGear) {
  const struct {
    float Slide;  // degrees
    int Gear;
    bool Steers;  // full right
    float Angle;  // the share of full lock it settles on, or the sign of its counter-steer
  } cases[]{{0, 1, true, -1}, {180, -1, true, 1}, {20, 0, false, 0}, {20, 1, false, 1}, {-20, 1, false, -1}};
  for (const auto& drive : cases) {
    Spawn();
    Car->Gearbox.AutomaticGearBox = false;
    while (Car->CurrentGear() != drive.Gear) {
      drive.Gear > 0 ? Car->NextGear() : Car->PrevGear();
      RunSeconds(0.3f);
    }
    if (drive.Steers) Press(Key::Right);
    float angle = 0;
    for (int step = 0; step < 30; ++step) {
      Slide(10, drive.Slide);
      RunSteps(1);
      angle = Car->CurrentSteerAngle() / Car->Steer.MaxSteerAngle;
    }
    Release(Key::Right);
    const float limit = Car->Steer.SteerLimitCurve.Evaluate(Car->CurrentSpeed());
    if (drive.Steers) {
      EXPECT_NEAR(angle, drive.Angle < 0 ? limit : 1, 0.02f) << drive.Slide;
    } else if (drive.Angle == 0) {
      EXPECT_NEAR(angle, 0, 0.02f) << "no help in neutral";
    } else {
      EXPECT_GT(angle * drive.Angle, 0.1f) << "into the slide of " << drive.Slide;
    }
  }
}

TEST_F(DriveRules, AntiRollBarsHoldTheBodyLevelAgainstASidePush) {
  std::vector<float> rolls;
  for (const float bar : {0.0f, 3.0f}) {
    Spawn();
    for (const auto& wheel : Car->Wheels) wheel->AntiRollBar = bar;
    RunSeconds(1);
    float most = 0;
    for (int step = 0; step < 60; ++step) {
      Car->RB().AddForceAtPosition(Car->Owner().Right() * (Car->RB().Mass * 6), Car->Owner().TransformPoint({0, 1, 0}));
      RunSteps(1);
      most = std::max(most, Tilt());
    }
    rolls.push_back(most);
  }
  EXPECT_LT(rolls[1], rolls[0] * 0.8f);
}

TEST_F(DriveRules, BothPedalsBrakeEveryWheelAboveWalkingPace) {
  SpawnRearDriven();
  Car->Steer.ABS = 0;
  for (const float speed : {3.0f, 8.0f}) {
    Press(Key::Up);
    RunSteps(3);
    Press(Key::Down);
    for (int step = 0; step < 3; ++step) {
      Slide(speed, 0);
      RunSteps(1);
    }
    const Wheel& driven = *Car->DriveWheels()[0];
    EXPECT_EQ(driven.CurrentBrakeTorque, speed < 5 ? 0 : driven.MaxBrakeTorque) << speed;
    EXPECT_EQ(Car->Wheels[0]->CurrentBrakeTorque, Car->Wheels[0]->MaxBrakeTorque) << speed;
    Release(Key::Up);
    Release(Key::Down);
    RunSeconds(1);
  }
}

TEST_F(DriveRules, AStalledEngineDropsFirstGearToNeutral) {
  SpawnRearDriven();
  Press(Key::Up);
  RunSteps(3);
  Release(Key::Up);
  for (const bool stalls : {false, true}) {
    Slide(4, 0);
    RunSteps(1);
    ASSERT_EQ(Car->CurrentGear(), 1);
    if (stalls) Car->StopEngine();
    Slide(4, 0);
    RunSteps(2);
    EXPECT_EQ(Car->CurrentGear(), stalls ? 0 : 1);
  }
}

TEST_F(DriveRules, AWheelSpinningPastNineTenthsOfItsPeakSlipHoldsTheGear) {
  SpawnRearDriven();
  Car->Gearbox.AutomaticGearBox = false;
  Car->NextGear();
  ASSERT_EQ(Car->CurrentGear(), 1);
  const auto mostSlip = [&] {
    float most = 0;
    for (const auto& wheel : Car->DriveWheels()) most = std::max(most, wheel->ForwardSlipNormalized());
    return most;
  };
  Press(Key::Up);
  Press(Key::Down);  // the front brakes hold the car while the rear wheels spin
  ASSERT_TRUE(RunUntil([&] { return mostSlip() > 1.2f && Car->EngineRPM() > 1250; }, 2));
  Car->Engine.RPMToNextGear = 1250;  // within reach of a burnout
  Car->Gearbox.AutomaticGearBox = true;
  int heldBySlip = 0;
  for (int step = 0; step < 300 && Car->CurrentGear() == 1; ++step) {
    const float slip = mostSlip();  // the gearbox reads the slips of the step before
    RunSteps(1);
    const bool wantsUp = !Car->InChangeGear() && Car->EngineRPM() > Car->Engine.RPMToNextGear;
    if (Car->CurrentGear() == 2) {
      EXPECT_LE(slip, 0.9f) << "shifted up while spinning";
    } else if (wantsUp) {
      EXPECT_GT(slip, 0.9f) << "held first while gripping";
    }
    heldBySlip += Car->CurrentGear() == 1 && wantsUp;
  }
  EXPECT_GT(heldBySlip, 0) << "the spin came just past the limit at full revs";
}

TEST_F(DriveRules, BothPedalsAtAStandstillTurnTheCarOnTheSpot) {
  SpawnRearDriven();
  Press(Key::Up);
  Press(Key::Down);
  Press(Key::Right);
  RunSteps(20);
  const float steer = Car->HorizontalControl();
  ASSERT_GT(steer, 0);
  for (const float yaw : {0.3f, -0.8f, 1.5f}) {
    Car->RB().Velocity = {};
    Car->RB().AngularVelocity = {0, yaw, 0};
    Car->OnPhysicsStep();
    const float gain = Time::PhysicsStep * Car->Steer.HandBrakeAngularHelpCurve.Evaluate(std::abs(yaw)) * steer * 5;
    ASSERT_GT(gain, 1e-4f);
    EXPECT_NEAR(Car->RB().AngularVelocity.y, yaw + gain, 1e-6f) << "from a yaw rate of " << yaw;
  }
}

TEST_F(DriveRules, DamageWobblesAWheelBySharesOfItsFullHealth) {
  Spawn();
  Wheel& wheel = *Car->Wheels[0];
  wheel.MaxDamage = Infinity;
  Object& piece = *wheel.WheelView->Children().front();
  const Quat initial = piece.LocalRotation();
  for (const float share : {0.25f, 0.5f}) {
    wheel.SetDamage(wheel.InitHealth() / 4);
    EXPECT_NEAR(glm::angle(glm::inverse(initial) * piece.LocalRotation()) * RadToDeg,
                wheel.MaxVisualDamageAngle * share, 0.01f);
  }
}

class BikeRules : public DriveRules {
 protected:
  BikeController& Bike() const { return static_cast<BikeController&>(*Car); }
};

TEST_F(BikeRules, LeanShiftsBothWheelsToTheLowSide) {
  for (const float roll : {-30.0f, 20.0f}) {
    Spawn({{0, 60, 0}, Euler(0, 0, roll)}, BikeTemplate());
    const float lean = SignedAngle(Axis::Up, Car->Owner().Up(), Car->Owner().Forward());
    RunSteps(1);
    const float shift = -Bike().Bike.WheelOffsetInMaxRoll * lean / 90;
    EXPECT_NEAR(Bike().FrontWheel().Owner().LocalPosition().x, shift, std::abs(shift) * 0.15f) << roll;
    EXPECT_NEAR(Bike().RearWheel().Owner().LocalPosition().x, shift, std::abs(shift) * 0.15f) << roll;
  }
}

TEST_F(BikeRules, BacksUpAtFiveMetresASecondSquared) {
  Spawn({}, BikeTemplate());
  RunSeconds(3);
  Press(Key::Down);
  ASSERT_TRUE(RunUntil([&] { return Car->CurrentGear() < 0; }, 1));
  const auto backward = [&] { return -Car->Owner().InverseTransformDirection(Car->RB().Velocity).z; };
  const float start = backward();
  RunSeconds(0.3f);
  EXPECT_NEAR(backward() - start, 5 * 0.3f, 0.25f);
  RunSeconds(1);
  EXPECT_NEAR(backward(), Bike().Bike.TargetReverseSpeed, 0.2f);
  Release(Key::Down);
}

}  // namespace
}  // namespace wd::Vantor
