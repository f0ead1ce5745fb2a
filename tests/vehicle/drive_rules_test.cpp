/*
 * Recomputes the drive model's formulas beside the running car and compares them with what the
 * controller reports after a step. Some tests let the simulation run; others set a velocity, set
 * the pedals and call OnPhysicsStep directly, so the controller works on exactly those values. A
 * value from before a step has to be read before it, since the step overwrites it. Several tests
 * also count how often a branch was met, so that a comparison cannot pass by never being made. The
 * bike tests at the end reuse the same fixture with another vehicle.
 */
#include "content/cars/bike_rig.h"
#include "vehicle/base/settings.h"
#include "vehicle/drive/bike_controller.h"
#include "vehicle/driving_test.h"

namespace wd::Vantor {
namespace {

/// The rules of the drive model one physics step at a time, on the real hatchback.
class DriveRules : public DrivingTest {
 protected:
  // Driven at the back alone, the car can be held by its front brakes while the rear wheels spin.
  // That is the simplest way to get slip without moving off.
  void SpawnRearDriven() {
    Spawn({}, CarTemplate("hatchback",
                          [](CarRig& rig) { rig.Car.Wheels[0]->DriveWheel = rig.Car.Wheels[1]->DriveWheel = false; }));
  }
  // The slip is in units of the peak of the friction curve: at 1 the tyre grips best and beyond
  // that it spins. The car needs at least one driven wheel, or this divides by zero.
  float MeanDriveSlip() const {
    float sum = 0;
    for (const auto& wheel : Car->DriveWheels()) sum += wheel->ForwardSlipNormalized();
    return sum / float(Car->DriveWheels().size());
  }
  /// Along the ground, turned from the car's heading by `slide` degrees to the right.
  void Slide(float speed, float slide) {
    // This replaces the whole velocity, including any fall, and stops the body's rotation. Physics
    // changes both again, so a test that wants a steady slide calls it before each step and sets a
    // yaw rate after it.
    Car->RB().Velocity = AngleAxis(Heading() + slide, Axis::Up) * Axis::Forward * speed;
    Car->RB().AngularVelocity = {};
  }
  /// A new car, in first gear of a manual box.
  Pedals& TakeThePedalsInFirstGear(bool rearDriven = false) {
    rearDriven ? SpawnRearDriven() : Spawn();
    Pedals& pedals = TakeThePedals();
    // The automatic is switched off first so that it cannot choose a gear of its own. The half
    // second outlasts the shift, so the caller starts with the drive engaged.
    Car->Gearbox.AutomaticGearBox = false;
    Car->NextGear();
    RunSeconds(0.5f);
    return pedals;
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
    // Both are read before the step, as the step replaces them.
    const float slipBefore = MeanDriveSlip(), smoothedBefore = rear.CurrentForwardSlip();
    RunSteps(1);
    // The engine may have read the slips of this step or of the step before.
    const float cut = Car->TCSMultiplayer();
    // At a TCS of 1 the share of torque left is 3 - 2 * slip, held between 0 and 1: all of it up
    // to a slip of 1, half at 1.25 and none from 1.5 on. The smaller of the two differences
    // counts.
    const float miss =
        std::min(std::abs(cut - Clamp01(3 - 2 * slipBefore)), std::abs(cut - Clamp01(3 - 2 * MeanDriveSlip())));
    ASSERT_LT(miss, 1e-4f) << "at step " << step << " with slip " << MeanDriveSlip();
    partlyCut += cut > 0.05f && cut < 0.95f;

    ASSERT_TRUE(rear.IsGrounded());
    // The reported slip is the mean of its last value and the new one from the contact: 0.4
    // followed by 0.8 gives 0.6.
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
  // The run starts from above half the limit, where the torque is already fading. The formula at
  // the end holds just there.
  SpeedUpTo(limit * 0.6f);
  EXPECT_LT(Most(8, [&] { return Speed(); }), limit);
  const float speed = Car->CurrentSpeed();
  EXPECT_NEAR(speed, limit, limit * 0.2f) << "it gets close";
  // The torque that the engine would give without a limit: the curve takes thousands of revs, and
  // the turbo and traction control scale its result.
  const float full = Car->Engine.MotorTorqueFromRpmCurve.Evaluate(Car->EngineRPM() / 1000) *
                     (1 + Car->CurrentTurbo() * Car->Engine.TurboAdditionalTorque) * Car->TCSMultiplayer();
  // The factor falls from 1 at half the limit to 0 at the limit. At 80 % of the limit it is 0.2 /
  // 0.5 = 0.4.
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
  // The gear number changes at once. The timer then counts down the time in which no torque
  // reaches the wheels, which is why they are checked after three steps and again when the shift
  // is over.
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
  // Rolling forward, full steering settles at the limit for that speed; rolling backward it
  // reaches full lock. With no key pressed, the wheels turn toward the slide in first gear and
  // stay straight in neutral.
  for (const auto& drive : cases) {
    Spawn();
    Car->Gearbox.AutomaticGearBox = false;
    while (Car->CurrentGear() != drive.Gear) {
      // One gear at a time with a pause, since a shift that comes while another runs is ignored.
      drive.Gear > 0 ? Car->NextGear() : Car->PrevGear();
      RunSeconds(0.3f);
    }
    if (drive.Steers) Press(Key::Right);
    float angle = 0;
    for (int step = 0; step < 30; ++step) {
      // Set again before each step, so that speed and slide angle stay put while the steering
      // settles.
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
      // A force of six times the mass pushes every car sideways at 6 m/s², whatever it weighs. It
      // acts 1 m above the car's origin and so tips the body over as well.
      Car->RB().AddForceAtPosition(Car->Owner().Right() * (Car->RB().Mass * 6), Car->Owner().TransformPoint({0, 1, 0}));
      RunSteps(1);
      most = std::max(most, Tilt());
    }
    rolls.push_back(most);
  }
  // Bars of strength 3 must take at least a fifth off the greatest tilt that was seen without
  // them.
  EXPECT_LT(rolls[1], rolls[0] * 0.8f);
}

TEST_F(DriveRules, BothPedalsBrakeEveryWheelAboveWalkingPace) {
  SpawnRearDriven();
  // With ABS on, a slipping wheel could have its brake released, and the exact torques below would
  // not hold.
  Car->Steer.ABS = 0;
  for (const float speed : {3.0f, 8.0f}) {
    // The throttle comes first so that the automatic picks first gear. Both pedals pressed
    // together in neutral would choose reverse.
    Press(Key::Up);
    RunSteps(3);
    Press(Key::Down);
    for (int step = 0; step < 3; ++step) {
      Slide(speed, 0);
      RunSteps(1);
    }
    const Wheel& driven = *Car->DriveWheels()[0];
    // At 3 m/s the driven wheels are left free to spin against the braked front ones; at 8 m/s
    // they are braked too.
    EXPECT_EQ(driven.CurrentBrakeTorque, speed < 5 ? 0 : driven.MaxBrakeTorque) << speed;
    EXPECT_EQ(Car->Wheels[0]->CurrentBrakeTorque, Car->Wheels[0]->MaxBrakeTorque) << speed;
    Release(Key::Up);
    Release(Key::Down);
    RunSeconds(1);
  }
  Pedals& pedals = TakeThePedals();
  pedals.Throttle = 1;
  pedals.Brake = 0.4f;
  Slide(3, 0);
  Car->OnPhysicsStep();
  const Wheel& free = *Car->Wheels[0];
  EXPECT_FLOAT_EQ(free.CurrentBrakeTorque, free.MaxBrakeTorque * 0.4f) << "as hard as the pedal is pressed";
  EXPECT_EQ(Car->DriveWheels()[0]->CurrentBrakeTorque, 0);
}

TEST_F(DriveRules, AStalledEngineDropsFirstGearToNeutral) {
  SpawnRearDriven();
  Press(Key::Up);
  RunSteps(3);
  Release(Key::Up);
  // The running engine is tried first, because the stalled one leaves the car in neutral. The car
  // is kept rolling at 4 m/s so that standing still cannot be what drops the gear.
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
  // The largest slip and not the mean, since one spinning wheel is enough to hold the gear.
  const auto mostSlip = [&] {
    float most = 0;
    for (const auto& wheel : Car->DriveWheels()) most = std::max(most, wheel->ForwardSlipNormalized());
    return most;
  };
  Press(Key::Up);
  Press(Key::Down);  // the front brakes hold the car while the rear wheels spin
  ASSERT_TRUE(RunUntil([&] { return mostSlip() > 1.2f && Car->EngineRPM() > 1250; }, 2));
  // Lowered after the wheels are spinning and the revs are above it. From its first step the
  // automatic therefore wants to shift up, and the slip alone keeps it in first.
  Car->Engine.RPMToNextGear = 1250;  // within reach of a burnout
  Car->Gearbox.AutomaticGearBox = true;
  int heldBySlip = 0;
  for (int step = 0; step < 300 && Car->CurrentGear() == 1; ++step) {
    const float slip = mostSlip();  // the gearbox reads the slips of the step before
    RunSteps(1);
    // Each step is judged by the slip from before it: a shift to second needs 0.9 or less, and a
    // shift that was wanted but not made needs more.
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
  // Time for the steering input, which follows the key gradually, to build up.
  RunSteps(20);
  const float steer = Car->HorizontalControl();
  ASSERT_GT(steer, 0);
  for (const float yaw : {0.3f, -0.8f, 1.5f}) {
    Car->RB().Velocity = {};
    Car->RB().AngularVelocity = {0, yaw, 0};
    Car->OnPhysicsStep();
    // The yaw gain looks at the size of the turn and not at its direction, so a rate of -0.8 is
    // also pushed to the right. With a curve value of 1 and full steering, one step adds 0.02 * 5
    // = 0.1 rad/s.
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
    // The hits add up: after the first a quarter of the full health is gone and after the second a
    // half. With a largest angle of 10 degrees the wheel would lean 2.5 and then 5 degrees from
    // where it began.
    wheel.SetDamage(wheel.InitHealth() / 4);
    EXPECT_NEAR(glm::angle(glm::inverse(initial) * piece.LocalRotation()) * RadToDeg,
                wheel.MaxVisualDamageAngle * share, 0.01f);
  }
}

TEST_F(DriveRules, EngineRevsLoadTurboAndLimiterMoveAtTheirRatesEachStep) {
  Spawn();
  ASSERT_TRUE(Car->EngineIsOn());
  Pedals& pedals = TakeThePedals();
  const EngineConfig& engine = Car->Engine;
  Car->Engine.EnableTurbo = true;
  Car->Gearbox.AutomaticGearBox = false;  // in neutral the engine revs freely into its limiter
  constexpr float step = Time::PhysicsStep;
  int cuts = 0, cutEnds = 0, partLoads = 0, fullLoads = 0, lightTurbo = 0;
  for (int i = 0; i < 360; ++i) {
    // The throttle changes every 40 steps and goes round three times. The value 0.15 lies between
    // two thresholds: above 0.1, where rising revs use the fast rate, but below 0.2, under which
    // the turbo gets no goal.
    pedals.Throttle = std::array{1.0f, 0.3f, 0.15f}[i / 40 % 3];
    const float rpm = Car->EngineRPM(), turbo = Car->CurrentTurbo(), timer = Car->CutOffTimer();
    const bool wasCut = Car->InCutOff();
    Car->OnPhysicsStep();
    const float throttle = Car->CurrentAcceleration(), target = Car->TargetRPM();
    ASSERT_EQ(throttle, pedals.Throttle);
    // While the limiter cuts, the throttle has no say: the revs move toward TargetCutOffRPM and
    // the timer runs down. With a CutOffTime of 0.1 s that lasts about five steps.
    if (wasCut && timer > 0) {
      ASSERT_NEAR(Car->EngineRPM(), Lerp(rpm, engine.TargetCutOffRPM, engine.RPMEngineToRPMWheelsFast * step), 0.01f);
      ASSERT_NEAR(Car->CutOffTimer(), timer - step, 1e-6f);
      ++cuts;
    } else if (wasCut) {
      // The cut ends at its own revs, from which the engine follows the throttle in the same step.
      const float from = engine.TargetCutOffRPM;
      ASSERT_NEAR(target, Clamp((from + 1000) * throttle, engine.MinRPM, engine.MaxRPM), 0.01f) << "at step " << i;
      const float rate =
          throttle > 0.1f && target > from ? engine.RPMEngineToRPMWheelsFast : engine.RPMEngineToRPMWheelsSlow;
      ASSERT_NEAR(Car->EngineRPM(), Lerp(from, target, rate * step), 0.01f) << "at step " << i;
      ++cutEnds;
    } else {
      // The engine aims 1000 rpm above its present revs, times the throttle. At 3000 rpm and full
      // throttle the target is 4000, and a rate of 15 over 0.02 s covers 0.3 of the way, to 3300.
      ASSERT_NEAR(target, Clamp((rpm + 1000) * throttle, engine.MinRPM, engine.MaxRPM), 0.01f) << "at step " << i;
      const bool revsUp = throttle > 0.1f && target > rpm;
      const float rate = revsUp ? engine.RPMEngineToRPMWheelsFast : engine.RPMEngineToRPMWheelsSlow;
      ASSERT_NEAR(Car->EngineRPM(), Lerp(rpm, target, rate * step), 0.01f) << "at step " << i;
      // The load follows the distance to the target, up to 300 rpm either way, times the throttle.
      // It is 0.15 when the target is 150 rpm above at a throttle of 0.3, and negative when the
      // revs have to fall.
      ASSERT_NEAR(Car->EngineLoad(), Clamp(target - rpm, -300, 300) / 300 * throttle, 1e-4f) << "at step " << i;
      (std::abs(target - rpm) < 300 ? partLoads : fullLoads) += 1;
    }
    if (Car->InCutOff() && !wasCut) {
      ASSERT_EQ(Car->CutOffTimer(), engine.CutOffTime);
    }
    const float revs = Clamp01(Car->EngineRPM() / engine.CutOffRPM);
    const float goal = throttle < 0.2f ? 0 : revs;
    // The turbo spools up faster the higher the engine revs, but runs down at a fixed rate. At
    // half revs and an increase speed of 3, it covers 0.5 * 3 * 0.02 = 0.03 of the way in a step.
    const float rate = goal > turbo ? revs * engine.TurboIncreaseSpeed : engine.TurboDecreaseSpeed;
    ASSERT_NEAR(Car->CurrentTurbo(), Lerp(turbo, goal, rate * step), 1e-5f) << "at step " << i;
    lightTurbo += goal > 0 && throttle < 1;
  }
  // These counts make sure that the run passed through each branch often enough for the
  // comparisons above to mean something.
  EXPECT_GT(cuts, 10);
  EXPECT_GT(cutEnds, 2);
  EXPECT_GT(partLoads, 2);
  EXPECT_GT(fullLoads, 10);
  EXPECT_GT(lightTurbo, 10) << "part throttle spools the turbo too";

  DamageableObject& part = *Car->EngineDamageableObject;
  part.MaxDamage = Infinity;
  // A loss of 60 % leaves 0.4 of the health, so half throttle reaches the engine as 0.2.
  part.SetDamage(part.Health * 0.6f);
  pedals.Throttle = 0.5f;
  Car->OnPhysicsStep();
  EXPECT_NEAR(Car->CurrentAcceleration(), 0.5f * 0.4f, 1e-5f) << "a damaged engine answers the throttle by its health";
}

TEST_F(DriveRules, OnlyMoreThanHalfThrottleCranksAStoppedEngine) {
  Spawn();
  Pedals& pedals = TakeThePedals();
  Car->StopEngine();
  for (const float throttle : {0.5f, 0.55f}) {
    pedals.Throttle = throttle;
    RunSeconds(1);
    EXPECT_EQ(Car->EngineIsOn(), throttle > 0.5f) << throttle;
  }
}

TEST_F(DriveRules, UpShiftsMayBackfireAndAnyPedalInNeutralPicksTheWay) {
  Spawn();
  Pedals& pedals = TakeThePedals();
  int backfires = 0;
  Car->BackFireAction.Add(pedals, [&] { ++backfires; });
  Car->Gearbox.AutomaticGearBox = false;
  // Odds of 1 and 0 take the chance out of the backfire, so an exact count can be expected.
  for (const float odds : {1.0f, 0.0f}) {
    Car->Engine.ProbabilityBackfire = odds;
    backfires = 0;
    Car->NextGear();
    ASSERT_EQ(Car->CurrentGear(), 1);
    EXPECT_EQ(backfires, odds > 0 ? 1 : 0);
    // The shift has to end first, or the next one would be ignored.
    RunSeconds(0.5f);
    Car->PrevGear();
    EXPECT_EQ(backfires, odds > 0 ? 1 : 0) << "a down-shift never backfires";
    RunSeconds(0.5f);
  }

  Car->Gearbox.AutomaticGearBox = true;
  const struct {
    float Throttle, Brake;
    int Gear;
  } cases[]{{0.3f, 0, 1}, {0, 0.3f, -1}, {0.3f, 0.3f, -1}, {0, 0, 0}};
  // Each case starts from neutral. Throttle alone picks first, brake alone or both pedals pick
  // reverse, and no pedal leaves the car in neutral.
  for (const auto& press : cases) {
    Car->SetCurrentGear(0);
    pedals.Throttle = press.Throttle;
    pedals.Brake = press.Brake;
    Car->OnPhysicsStep();
    EXPECT_EQ(Car->CurrentGear(), press.Gear) << press.Throttle << " and " << press.Brake;
  }
  Car->SetCurrentGear(-1);
  pedals.Throttle = 0.3f;
  pedals.Brake = 0.6f;
  Car->OnPhysicsStep();
  EXPECT_EQ(Car->CurrentAcceleration(), 0.6f) << "in reverse the brake pedal drives";
  EXPECT_EQ(Car->CurrentBrake(), 0.3f) << "and the throttle brakes";
}

TEST_F(DriveRules, FirstGearFallsToNeutralOnlyTenRpmBelowIdle) {
  SpawnRearDriven();
  Car->Gearbox.AutomaticGearBox = false;
  Car->NextGear();
  RunSeconds(0.5f);
  Car->Gearbox.AutomaticGearBox = true;
  Car->StopEngine();  // its revs drop to 0
  // The revs are 0, so an idle of 5 is missed by 5 rpm and first gear stays, while an idle of 15
  // is missed by 15 and the gear drops. The smaller idle goes first because the other one ends in
  // neutral.
  for (const float idle : {5.0f, 15.0f}) {
    Car->Engine.MinRPM = idle;
    Slide(4, 0);  // rolling, so that it does not fall to neutral for standing
    Car->OnPhysicsStep();
    EXPECT_EQ(Car->CurrentGear(), idle < 10 ? 1 : 0) << "at an idle of " << idle;
  }
}

TEST_F(DriveRules, AbsReleasesExactlyTheWheelsThatSlipPastItsLimit) {
  for (const float abs : {1.0f, 1.5f}) {
    Spawn();
    Pedals& pedals = TakeThePedals();
    pedals.Throttle = 1;
    ASSERT_TRUE(RunUntil([&] { return Speed() > Kmh(80); }, 30));
    pedals.Throttle = 0;
    pedals.Brake = 1;
    Car->Steer.ABS = abs;
    // Brakes this strong push the wheels past the slip limit, so that there is something to
    // release.
    for (const auto& wheel : Car->Wheels) wheel->MaxBrakeTorque = 6000;
    // A stronger setting lets go earlier: at 1 the limit is a slip of 1.6 and at 1.5 it is 1.0.
    const float limit = 2.8f - 1.2f * abs;
    int released = 0, heldNearTheLimit = 0;
    for (int step = 0; step < 60 && Speed() > 5; ++step) {
      std::vector<float> slips;
      for (const auto& wheel : Car->Wheels) slips.push_back(wheel->ForwardSlipNormalized());
      RunSteps(1);  // the brakes read the slips of the step before
      bool anyReleased = false;
      for (std::size_t i = 0; i < slips.size(); ++i) {
        const Wheel& wheel = *Car->Wheels[i];
        const bool isReleased = slips[i] > limit;
        ASSERT_EQ(wheel.CurrentBrakeTorque, isReleased ? 0 : wheel.MaxBrakeTorque) << "slip " << slips[i];
        anyReleased |= isReleased;
        released += isReleased;
        // Counts braked wheels within 0.3 below the limit. Together with the released ones they
        // show that the limit was approached from both sides.
        heldNearTheLimit += !isReleased && slips[i] > limit - 0.3f;
      }
      ASSERT_EQ(Car->ABSIsActive(), anyReleased);
    }
    EXPECT_GT(released, 0) << abs;
    EXPECT_GT(heldNearTheLimit, 0) << abs;
  }
}

TEST_F(DriveRules, YawHelpResistsTheSlideLimitsTheDriftAndSwingsTheHandBrakeTurn) {
  Pedals& pedals = TakeThePedalsInFirstGear();
  const SteerConfig& steer = Car->Steer;
  const struct {
    float Slide;  // degrees to the right of the heading
    float Yaw;    // rad/s
    float Steer;
    float DriftLimit;  // degrees
    bool HandBrake;
    bool RearWheelsGone = false;  // then only the front half holds the drift back
    int FrontWheelsGone = 0;      // with both, no steering wheel is on the ground and nothing helps
  } cases[]{{110, 0.5f, 1, 0, false},        {30, -0.5f, 1, 40, false},       {-30, 0.5f, 1, 0, false},
            {30, 0.5f, -1, 40, false},       {-50, 0.8f, -0.5f, 0, false},    {20, 0.4f, 1, 0, true},
            {-25, -1.2f, 0.7f, 0, true},     {30, -0.5f, 1, 40, false, true}, {30, -0.5f, 1, 0, true, true, 1},
            {30, -0.5f, 1, 0, true, true, 2}};
  // Damage equal to the full health, with the cap on a single hit lifted, takes the wheel off. It
  // is not repaired between cases, so the cases with missing wheels stand last in the table.
  const auto breakOff = [&](std::size_t index) {
    Wheel& wheel = *Car->Wheels[index];
    wheel.MaxDamage = Infinity;
    wheel.SetDamage(wheel.InitHealth());
  };
  for (const auto& slide : cases) {
    if (slide.RearWheelsGone) {
      for (const std::size_t rear : {2U, 3U}) breakOff(rear);
    }
    for (int front = 0; front < slide.FrontWheelsGone; ++front) breakOff(std::size_t(front));
    Car->Steer.DriftLimitAngle = slide.DriftLimit;
    pedals.Steer = slide.Steer;
    pedals.Hand = slide.HandBrake;
    Slide(10, slide.Slide);
    // This has to follow Slide, which sets the rotation to zero.
    Car->RB().AngularVelocity = {0, slide.Yaw, 0};
    Car->OnPhysicsStep();
    ASSERT_NEAR(Car->VelocityAngle(), slide.Slide, 0.01f);

    const float angle = Car->VelocityAngle(), step = Time::PhysicsStep;
    float yaw = slide.Yaw, added = 0;
    // The help grows with speed. At 10 m/s, with its full strength reached at 20, full steering
    // gives a share of 0.5 * 0.02 = 0.01 for the step.
    const float share = slide.Steer * Clamp01(Car->CurrentSpeed() / steer.MaxSpeedForMaxAngularHelp) * step;
    // Resistance is given when the driver steers toward the slide, or not at all, and the car is
    // not travelling nearly backward. It grows up to 60 degrees, so a slide of 30 gets half.
    if (slide.Steer * angle >= 0 && std::abs(angle) < 150) {
      added += share * steer.DriftResistanceCurve.Evaluate(angle < 0 ? yaw : -yaw) * Clamp01(std::abs(angle) / 60);
    }
    if (slide.HandBrake) added += share * steer.HandBrakeAngularHelpCurve.Evaluate(-std::abs(yaw));
    if (slide.DriftLimit > 0 && angle * yaw < 0) {
      // With a limit of 40 degrees the yaw that widens the slide is fully allowed up to 20 and not
      // at all from 40. At 30 half is allowed, so in one step -0.5 rad/s moves a fifth of the way
      // to -0.25 and becomes -0.45.
      const float allowed = Clamp01((std::abs(angle) - slide.DriftLimit) / (slide.DriftLimit / 2 - slide.DriftLimit));
      yaw = Lerp(yaw, yaw * allowed, step * 10 * (slide.RearWheelsGone ? 0.5f : 1));
    }
    if (slide.FrontWheelsGone == 2) yaw = slide.Yaw, added = 0;
    EXPECT_NEAR(Car->RB().AngularVelocity.y, yaw + added, 1e-5f) << "sliding at " << angle;
  }
}

TEST_F(DriveRules, SteeringTurnsAtTheRateOfTheCurveForWhereItHeads) {
  Pedals& pedals = TakeThePedalsInFirstGear();
  const SteerConfig& steer = Car->Steer;
  const float lock = steer.MaxSteerAngle;
  int towardSlide = 0, awayFromIt = 0;
  for (int step = 0; step < 80; ++step) {
    // The input flips every 8 steps, so the wheels keep turning toward the slide and away from it,
    // and both rate curves come into use.
    pedals.Steer = step / 8 % 2 == 0 ? 1.0f : -1.0f;
    Slide(12, 20);
    const float before = Car->CurrentSteerAngle(), earlier = Car->PrevSteerAngle();
    Car->OnPhysicsStep();
    const float slide = Car->VelocityAngle(), gap = slide - before;
    // The last movement of the wheels decides: if it went toward the angle of travel, the curve
    // toward it applies, and otherwise, also when they stood still, the other one.
    const bool closes = (before - earlier) * gap > 0;
    const Curve& curve = closes ? steer.SteerChangeSpeedToVelocity : steer.SteerChangeSpeedFromVelocity;
    const float limit = steer.SteerLimitCurve.Evaluate(Car->CurrentSpeed());
    // Two parts add up: the counter-steer that follows the slide and the driver's input within the
    // limit for the speed. A slide of 20 with a help of 0.8 gives 16 degrees; with a limit of 0.5
    // and a lock of 25, steering left brings that down to 3.5.
    const float target =
        Clamp(Clamp(slide * steer.HelpDriftIntensity, -lock, lock) + limit * pedals.Steer * lock, -lock, lock);
    // The wheels also follow a change of the slide directly, without a rate. At a lock of 25
    // degrees, a slide that grows by 9 turns them by 2.5.
    const float slideChange = (slide - Car->PrevVelocityAngle()) * lock / 90;
    const float expected =
        Clamp(MoveTowards(before, target, limit * curve.Evaluate(std::abs(gap)) * Time::PhysicsStep) + slideChange,
              -lock, lock);
    ASSERT_NEAR(Car->CurrentSteerAngle(), expected, 1e-4f) << "at step " << step;
    // A step counts only if the two curves give clearly different rates and there is still some
    // way to turn. Otherwise the wrong curve would pass as well as the right one.
    const bool curvesDiffer = std::abs(steer.SteerChangeSpeedToVelocity.Evaluate(std::abs(gap)) -
                                       steer.SteerChangeSpeedFromVelocity.Evaluate(std::abs(gap))) > 1;
    (closes ? towardSlide : awayFromIt) += curvesDiffer && std::abs(target - before) > 0.5f;
  }
  EXPECT_GT(towardSlide, 2);
  EXPECT_GT(awayFromIt, 2);
  // Straight ahead there is no slide to help with, and it turns at the rate toward the way of travel.
  for (int step = 0; step < 10; ++step) {
    pedals.Steer = 1;
    Slide(12, 0);
    const float before = Car->CurrentSteerAngle();
    Car->OnPhysicsStep();
    ASSERT_LT(std::abs(Car->VelocityAngle()), 0.001f);
    const float limit = steer.SteerLimitCurve.Evaluate(Car->CurrentSpeed());
    const float rate = steer.SteerChangeSpeedToVelocity.Evaluate(std::abs(before));
    const float slideChange = (Car->VelocityAngle() - Car->PrevVelocityAngle()) * lock / 90;
    const float turned = MoveTowards(before, limit * lock, limit * rate * Time::PhysicsStep);
    ASSERT_NEAR(Car->CurrentSteerAngle(), Clamp(turned + slideChange, -lock, lock), 1e-4f) << "at step " << step;
  }
}

TEST_F(DriveRules, TheSteeringWheelViewTurnsFromItsOwnTiltAboutTheColumn) {
  Spawn({}, CarTemplate("hatchback", [](CarRig& rig) {
          Object& wheel = rig.Root.AddChild("Steering wheel", {-0.4f, 1, 0.5f});
          wheel.SetLocalRotation(Euler(20, 0, 0));
          rig.Car.SteerWheel = wheel;
          rig.Car.SteerWheelMaxAngle = 90;
        }));
  Pedals& pedals = TakeThePedals();
  pedals.Steer = 1;
  RunSteps(5);
  const float turn = Car->CurrentSteerAngle() / Car->Steer.MaxSteerAngle;
  ASSERT_GT(turn, 0.05f);
  // The tilt stands on the left, so the turn happens about the wheel's own column and is then
  // tilted with it. In the other order the wheel would turn about the car's axis.
  const Quat expected = AngleAxis(20, Axis::Right) * AngleAxis(turn * 90, -Axis::Forward);
  // A rotation and its negated quaternion are the same, hence the absolute value. A result close
  // to 1 means that the two rotations agree.
  EXPECT_GT(std::abs(glm::dot(Car->SteerWheel->LocalRotation(), expected)), 0.99999f);
}

TEST_F(DriveRules, TravelAngleAndDirectionSplitAtRightAnglesAndWalkingPace) {
  Spawn();
  // A pose with nothing but a position turns the car to face straight forward, so the world
  // velocities in the table are also the car's own.
  Car->Owner().SetWorldPose({Position()});
  const struct {
    Vec3 Velocity;
    float Angle;
    int Direction;
  } cases[]{{{0, 0, 5}, 0, 1},      {{5, 0, 1}, 78.69f, 1}, {{5, 0, -1}, 101.31f, -1}, {{-5, 0, 0.5f}, -84.29f, 1},
            {{0, 0, -5}, -180, -1}, {{0, 3, 0.5f}, 0, 1},   {{0.05f, 0, 0.05f}, 0, 0}, {{0.5f, 0, 0.5f}, 45, 0}};
  // Sideways travel counts as forward up to 90 degrees and as backward beyond. A speed of 0.7 m/s
  // has an angle but no direction, and 0.07 has neither. The falling case has a direction although
  // it hardly moves along the ground, so the fall counts toward the speed.
  for (const auto& travel : cases) {
    Car->RB().Velocity = travel.Velocity;
    Car->RB().AngularVelocity = {};
    Car->OnPhysicsStep();
    EXPECT_NEAR(Car->VelocityAngle(), travel.Angle, 0.01f) << "expected " << travel.Angle;
    EXPECT_EQ(Car->VehicleDirection(), travel.Direction) << "expected " << travel.Angle;
  }
}

TEST_F(DriveRules, VisibilityIsLookedUpTwiceASecond) {
  Spawn();
  MeshRenderer& body = *Car->BaseViews.front();
  ASSERT_TRUE(RunUntil([&] { return Car->VehicleIsVisible(); }, 1));
  body.SetEnabled(false);
  // Waiting until the change is noticed lines the clock up with a lookup. The body is then shown
  // again at once, so the time until the next change is one full interval.
  ASSERT_TRUE(RunUntil([&] { return !Car->VehicleIsVisible(); }, 0.6f));
  const float hidden = Time::Now();
  body.SetEnabled(true);
  ASSERT_TRUE(RunUntil([&] { return Car->VehicleIsVisible(); }, 3));
  EXPECT_NEAR(Time::Now() - hidden, 0.5f, 0.04f);
}

TEST_F(DriveRules, AResetIdlesTheEngineInNeutral) {
  Spawn();
  Pedals& pedals = TakeThePedals();
  pedals.Throttle = 1;
  ASSERT_TRUE(RunUntil([&] { return Car->CurrentGear() >= 2 && !Car->InChangeGear(); }, 20));
  std::vector<int> gears;
  // Added after the car has reached its gear, so the list holds what the reset does and nothing
  // else: one change, straight to neutral.
  Car->OnChangeGearAction.Add(pedals, [&](int gear) { gears.push_back(gear); });
  pedals.Throttle = 0;
  Car->ResetVehicle();
  EXPECT_EQ(Car->EngineRPM(), Car->Engine.MinRPM);
  EXPECT_THAT(gears, testing::ElementsAre(0));
  EXPECT_EQ(Car->RB().Velocity, Vec3{});
}

TEST_F(DriveRules, TheEngineFollowsTheWheelsInGearOrUnderTheHandBrakeAndRevsFreelyOtherwise) {
  enum class Revs { Idle, Wheels, Free };
  const struct {
    const char* Name;
    int Gear;
    float Roll;  // m/s forward
    float Throttle;
    bool Hand = false, NoReverse = false, WheelsOff = false;
    Revs Target;
    bool Fast = false;
  } cases[]{
      {"rolling in first", 1, 6, 0, false, false, false, Revs::Wheels},
      {"a touch of throttle", 1, 6, 0.08f, false, false, false, Revs::Wheels},
      {"throttle", 1, 6, 0.5f, false, false, false, Revs::Wheels, true},
      {"rolling back in first", 1, -4, 0.5f, false, false, false, Revs::Free, true},
      {"hand brake in neutral", 0, 6, 1, true, false, false, Revs::Idle},
      {"neutral", 0, 6, 1, false, false, false, Revs::Free, true},
      {"a gearbox without reverse", -1, 0, 1, false, true, false, Revs::Idle},
      {"wheels gone", 1, 0, 0, false, false, true, Revs::Wheels},
  };
  // The table covers the three sources of the target revs: idle, the wheels through the gear, and
  // the throttle alone. Rolling backward in first falls under the throttle and not the wheels.
  for (const auto& drive : cases) {
    SpawnRearDriven();
    Pedals& pedals = TakeThePedals();
    Car->Gearbox.AutomaticGearBox = false;
    Car->Gearbox.HasRGear = !drive.NoReverse;
    // Half a second at the wanted speed brings the wheels up to the road while the engine idles in
    // neutral. Each case thus starts from the same revs.
    for (int step = 0; step < 25; ++step) {
      Slide(drive.Roll, 0);
      RunSteps(1);
    }
    ASSERT_NEAR(Car->EngineRPM(), Car->Engine.MinRPM, 1) << drive.Name << ": idling in neutral";
    // Sets the gear directly, so no shift time gets in the way of the single step that follows.
    Car->SetCurrentGear(drive.Gear);
    pedals.Throttle = drive.Throttle;
    pedals.Hand = drive.Hand;
    for (const auto& wheel : Car->DriveWheels()) wheel->SetEnabled(!drive.WheelsOff);
    float wheels = 0;
    for (const auto& wheel : Car->DriveWheels()) wheels += wheel->RPM() / float(Car->DriveWheels().size());
    if (drive.WheelsOff) wheels = Car->Engine.MinRPM;
    const float idle = Car->EngineRPM();
    Car->OnPhysicsStep();

    // The list of ratios starts with reverse and neutral, hence the offset of 1: first gear is
    // entry 2. Wheels at 200 rpm with a ratio of 10 ask for 2000, while an engine idling at 700
    // under full throttle asks for 1700.
    const float wanted = drive.Target == Revs::Idle     ? 0
                         : drive.Target == Revs::Wheels ? std::abs(wheels * Car->AllGearsRatio()[drive.Gear + 1])
                                                        : (idle + 1000) * drive.Throttle;
    const float target = Clamp(wanted, Car->Engine.MinRPM, Car->Engine.MaxRPM);
    EXPECT_NEAR(Car->TargetRPM(), target, 0.5f) << drive.Name;
    const float rate = drive.Fast ? Car->Engine.RPMEngineToRPMWheelsFast : Car->Engine.RPMEngineToRPMWheelsSlow;
    EXPECT_NEAR(Car->EngineRPM(), Lerp(idle, target, rate * Time::PhysicsStep), 0.5f) << drive.Name;
  }
}

TEST_F(DriveRules, ACrankingEngineRampsItsRevsUpByTheSquareOfTheTime) {
  Spawn();
  Pedals& pedals = TakeThePedals();
  Car->StopEngine();
  std::vector<float> starts;
  Car->OnStartEngineAction.Add(pedals, [&](float seconds) { starts.push_back(seconds); });
  pedals.Throttle = 1;
  ASSERT_TRUE(RunUntil([&] { return !starts.empty(); }, 1));
  EXPECT_EQ(Car->StartEngineDellay, 0.5f) << "the base car's";
  EXPECT_THAT(starts, testing::ElementsAre(Car->StartEngineDellay));
  // The pedal is let go once cranking has begun. The start has to finish by itself, and the
  // throttle adds nothing to the revs that are compared.
  pedals.Throttle = 0;
  for (int frame = 1; !Car->EngineIsOn(); ++frame) {
    ASSERT_LT(frame, 60);
    RunFrames(1);
    // Halfway through the delay the share is 0.5 and the revs are a quarter of the idle speed: 175
    // of 700.
    const float share = Clamp01(float(frame) * FrameTime / Car->StartEngineDellay);
    EXPECT_NEAR(Car->EngineRPM(), Car->Engine.MinRPM * (Car->EngineIsOn() ? 1 : share * share), 0.5f)
        << "after " << frame << " frames";
  }
}

TEST_F(DriveRules, TractionControlWatchesOnlyMoreThanATenthOfThrottle) {
  SpawnRearDriven();
  Pedals& pedals = TakeThePedals();
  // The pair at 0.1 and 0.12 lies on either side of the threshold. The last case has full throttle
  // but a strength of 0, which must leave the torque whole.
  for (const auto& [tcs, throttle, cuts] : {std::tuple{3.5f, 0.1f, false}, {3.5f, 0.12f, true}, {0.0f, 1.0f, false}}) {
    Car->Steer.TCS = tcs;
    pedals.Throttle = throttle;
    Car->OnPhysicsStep();
    // Even a still wheel leaves at most half of the torque at that strength.
    EXPECT_EQ(Car->TCSMultiplayer() <= 0.5f, cuts) << tcs << " at " << throttle;
    EXPECT_EQ(Car->TCSMultiplayer() == 1, !cuts) << tcs << " at " << throttle;
  }
}

TEST_F(DriveRules, AbsWatchesTheWheelsOnlyUnderTheBrake) {
  Pedals& pedals = TakeThePedalsInFirstGear(true);
  Car->Steer.ABS = 2;  // it lets go from a slip of 0.4 on
  pedals.Throttle = pedals.Brake = 1;
  ASSERT_TRUE(RunUntil([&] { return MeanDriveSlip() > 1; }, 2)) << "the driven wheels spin against the brakes";
  pedals.Brake = 0;
  Car->OnPhysicsStep();
  // Read after the step, to show that the wheels still slipped far enough for ABS to act if it had
  // been watching them.
  ASSERT_GT(MeanDriveSlip(), 0.4f);
  EXPECT_FALSE(Car->ABSIsActive()) << "spinning under throttle alone";
}

TEST_F(DriveRules, AWheelThatRunsAheadOfTheEngineIsHeldBack) {
  Pedals& pedals = TakeThePedalsInFirstGear(true);
  for (const auto& [speed, heldBack] : {std::pair{3.0f, false}, {30.0f, true}}) {
    pedals.Throttle = 0;
    // Ten steps without throttle bring the wheels to the speed of the road before the engine is
    // asked to drive them.
    for (int step = 0; step < 10; ++step) {
      Slide(speed, 0);
      RunSteps(1);
    }
    pedals.Throttle = 1;
    Car->OnPhysicsStep();
    const float ratio = Car->AllGearsRatio()[Car->CurrentGearIndex()];
    const float torque = Car->CurrentAcceleration() * Car->CurrentMotorTorque() * Car->MaxMotorTorque() * ratio;
    const float reach = Car->EngineRPM() / ratio;  // of a wheel, as far as the engine can drive it
    ASSERT_GT(torque, 0);
    for (const auto& wheel : Car->DriveWheels()) {
      // The wheel's speed against the speed the engine can drive it to, with a margin of 400 rpm
      // at the engine. With a ratio of 10 and 2000 rpm that is 200 + 40 = 240; a wheel at 300 has
      // a pace of 1.25 and gets -0.25 of the torque.
      const float pace = std::abs(wheel->RPM()) / (std::abs(400 / ratio) + std::abs(reach));
      ASSERT_EQ(pace >= 1, heldBack) << "pace " << pace << " at " << speed;
      EXPECT_NEAR(wheel->WheelCollider().MotorTorque, heldBack ? torque * (1 - pace) : torque, 1e-2f) << speed;
    }
  }
}

TEST_F(DriveRules, AReversingCarThatStopsOrRollsForwardFallsToNeutral) {
  SpawnRearDriven();
  Pedals& pedals = TakeThePedals();
  const struct {
    float Roll;   // m/s forward
    float Brake;  // which drives it backward
    int Gear;
  } cases[]{{-3, 0, -1}, {1.5f, 0, 0}, {0, 0, 0}, {1.5f, 0.5f, -1}};
  // Reverse is kept while the car rolls backward or while the brake pedal, which drives it in
  // reverse, is pressed. Standing still or rolling forward without the pedal drops it to neutral.
  for (const auto& roll : cases) {
    // Manual while the wheels settle, so that the automatic cannot change the gear before the one
    // step that is checked.
    Car->Gearbox.AutomaticGearBox = false;
    Car->SetCurrentGear(-1);
    for (int step = 0; step < 10; ++step) {
      Slide(roll.Roll, 0);
      RunSteps(1);
    }
    pedals.Brake = roll.Brake;
    Car->Gearbox.AutomaticGearBox = true;
    Slide(roll.Roll, 0);
    Car->OnPhysicsStep();
    EXPECT_EQ(Car->CurrentGear(), roll.Gear) << roll.Roll << " m/s with the pedal at " << roll.Brake;
    pedals.Brake = 0;
  }
}

TEST_F(DriveRules, ADownShiftWaitsUntilTheLowerGearLandsItsMarginBelowTheUpShift) {
  SpawnRearDriven();
  Pedals& pedals = TakeThePedals();
  Car->Gearbox.AutomaticGearBox = false;
  for (int gear = 1; gear <= 2; ++gear) {
    Car->NextGear();
    for (int step = 0; step < 60; ++step) {
      Slide(8, 0);
      RunSteps(1);
    }
  }
  ASSERT_EQ(Car->CurrentGear(), 2);
  pedals.Throttle = 0;
  // The same wheel speed seen through first gear: dividing by the ratio of second and multiplying
  // by that of first. At 2000 rpm with ratios of 6 and 10 the engine would turn at 3333 in first.
  const float inFirst = Car->EngineRPM() / Car->AllGearsRatio()[3] * Car->AllGearsRatio()[2];
  Car->Engine.RPMToPrevGearDiff = 1000;
  // The margin is 1000 rpm. With the up-shift 500 above first gear's revs, a shift down would land
  // too close to it and soon be undone, so second is kept; at 1500 above there is room. The case
  // that shifts comes last, as it leaves second gear.
  for (const auto& [above, shifts] : {std::pair{500.0f, false}, {1500.0f, true}}) {
    Car->Engine.RPMToNextGear = inFirst + above;
    Car->Gearbox.AutomaticGearBox = true;
    Slide(8, 0);
    Car->OnPhysicsStep();
    EXPECT_EQ(Car->CurrentGear(), shifts ? 1 : 2) << "with the up-shift " << above << " rpm above first gear's revs";
    Car->Gearbox.AutomaticGearBox = false;
  }
}

TEST_F(DriveRules, EveryVehicleCarriesATriggerBoxOverItsBodyForTheAiToSee) {
  Spawn();
  const auto& children = Car->Owner().Children();
  const auto found =
      std::ranges::find_if(children, [](const Object* child) { return child->Name == "Collider for AI detection"; });
  ASSERT_NE(found, children.end());
  const Object& holder = **found;
  EXPECT_EQ(holder.Layer, int(B::GameSettings().LayerForAiDetection));
  // The holder has no offset of its own, so the centre of the box can be compared directly with
  // the bounds of the car.
  EXPECT_EQ(holder.LocalPosition(), Vec3{});
  const auto& zone = holder.Require<BoxCollider>();
  EXPECT_TRUE(zone.IsTrigger);
  EXPECT_THAT(zone.Center, IsNear(Car->Bounds().Center(), 1e-5f));
  EXPECT_THAT(zone.Size, IsNear(Car->Bounds().Size(), 1e-5f));
}

TEST_F(DriveRules, ACarWithoutADamageModelSaysSoWhenItIsRepaired) {
  Spawn();
  Damage->Destroy();
  // A frame for the removal to take effect before the repair looks for the component.
  RunFrames(1);
  Car->RestoreVehicle();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("VehicleDamageController component not found"));
}

TEST_F(DriveRules, ARevvingEngineInNeutralShiftsUpIntoFirst) {
  SpawnRearDriven();
  Pedals& pedals = TakeThePedals();
  Car->Gearbox.AutomaticGearBox = false;
  pedals.Throttle = 1;
  // Still in manual, so the revs can climb past the up-shift point in neutral. It waits for a
  // moment outside the limiter's cut so that the automatic meets plain high revs.
  ASSERT_TRUE(RunUntil([&] { return Car->EngineRPM() > Car->Engine.RPMToNextGear && !Car->InCutOff(); }, 3));
  Car->Gearbox.AutomaticGearBox = true;
  Car->OnPhysicsStep();
  EXPECT_EQ(Car->CurrentGear(), 1);
  EXPECT_TRUE(Car->InChangeGear()) << "a shift up, which takes its time";
}

class BikeRules : public DriveRules {
 protected:
  // The cast is unchecked, so the test must have spawned a bike first. On the hatchback the result
  // would be undefined.
  BikeController& Bike() const { return static_cast<BikeController&>(*Car); }
};

TEST_F(BikeRules, LeanShiftsBothWheelsToTheLowSide) {
  for (const float roll : {-30.0f, 20.0f}) {
    // Spawned 60 m up, so that no ground can push the bike upright before its lean is used.
    Spawn({{0, 60, 0}, Euler(0, 0, roll)}, BikeTemplate());
    const float lean = SignedAngle(Axis::Up, Car->Owner().Up(), Car->Owner().Forward());
    RunSteps(1);
    // The shift is in proportion to the lean and opposite in sign: with an offset of 0.1 m at 90
    // degrees, a lean of 30 moves both wheels by -0.033 m.
    const float shift = -Bike().Bike.WheelOffsetInMaxRoll * lean / 90;
    EXPECT_NEAR(Bike().FrontWheel().Owner().LocalPosition().x, shift, std::abs(shift) * 0.15f) << roll;
    EXPECT_NEAR(Bike().RearWheel().Owner().LocalPosition().x, shift, std::abs(shift) * 0.15f) << roll;
  }
}

TEST_F(BikeRules, BacksUpAtFiveMetresASecondSquaredOnlyInReverse) {
  Spawn({}, BikeTemplate());
  RunSeconds(3);
  ASSERT_GE(Car->CurrentGear(), 0);
  // Given 3 m/s forward out of reverse gear, the bike must keep most of it. The backward push has
  // to stay away until the gear is below 0.
  Car->RB().Velocity = Car->Owner().Forward() * 3.0f;
  RunSeconds(0.3f);
  EXPECT_GT(Car->Owner().InverseTransformDirection(Car->RB().Velocity).z, 2.5f) << "it rolls on out of reverse";
  Press(Key::Down);
  ASSERT_TRUE(RunUntil([&] { return Car->CurrentGear() < 0; }, 1));
  const auto backward = [&] { return -Car->Owner().InverseTransformDirection(Car->RB().Velocity).z; };
  const float start = backward();
  RunSeconds(0.3f);
  // In 0.3 s a push of 5 m/s² adds 1.5 m/s. It does not go on for good: a second later the speed
  // has levelled off at TargetReverseSpeed.
  EXPECT_NEAR(backward() - start, 5 * 0.3f, 0.25f);
  RunSeconds(1);
  EXPECT_NEAR(backward(), Bike().Bike.TargetReverseSpeed, 0.2f);
  Release(Key::Down);
}

}  // namespace
}  // namespace wd::Vantor
