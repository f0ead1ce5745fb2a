/*
 * Drives a hatchback and a small home-made trailer through a simulated scene and compares their
 * public state with figures worked out from the tuning values. A test builds its vehicle from a
 * template, which may change the rig first, then presses simulated keys or calls the controller,
 * lets frames or physics steps pass, and reads the result. Errors that a part logs are collected
 * with TakeErrors, so a test that provokes one must also account for it. The last tests do the
 * same for the ground registry and the terrain, which tell a wheel what it stands on.
 */
#include "content/layers.h"
#include "vehicle/drive/body_helpers.h"
#include "vehicle/drive/trailer_controller.h"
#include "vehicle/driving_test.h"
#include "vehicle/ground/ground_entities.h"

namespace wd::Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DriveModel : public DrivingTest {
 protected:
  // The change is applied inside the template rather than to the finished car, so it can set what
  // is read at start-up, such as StartEngineInAwake, or add lamps that the lighting has to find.
  void SpawnWith(std::function<void(CarRig&)> change) { Spawn({}, CarTemplate("hatchback", std::move(change))); }
  // True when the vehicle has at least one lamp of the type and none of them is dark. Without the
  // check for an empty list all_of would be true for a car with no such lamp. The negative says
  // less: with two lamps, one lit and one dark, the result is also false.
  static bool Shines(const CarLighting& lighting, CarLightType type) {
    const auto& lamps = lighting.Lights(type);
    return !lamps.empty() && std::ranges::all_of(lamps, [](const auto& lamp) { return lamp->LightIsOn(); });
  }
  // The lamp and its renderer sit on the same child, so a test can go from the lamp through
  // Owner() to the emission that is drawn.
  static LightObject& AddLamp(Object& vehicle, CarLightType type) {
    auto& lamp = vehicle.AddChild("Lamp").Add<LightObject>();
    lamp.Owner().Add<MeshRenderer>(CubeMesh());
    lamp.CarLightType = type;
    lamp.OnLightMaterial = MakeMaterial({});
    return lamp;
  }
  // Builds a four-wheeled trailer around the root. The controller comes first because the chassis,
  // centre of mass and wheels are all fitted to it. The connector lies 2.2 m ahead of the root, a
  // distance that the tests use to place the cart: at hitch.z - 2.5 it ends up 0.3 m short of the
  // car's hitch.
  static void BuildCart(Object& root) {
    // The small patch is laid over the base car file, so the cart differs from it in mass alone
    // and takes its remaining tuning from there.
    const DataNode file =
        DataNode::Parse(R"({"chassis": {"mass": 400}})", "cart").Over(DataNode::Load("cars/base.json"));
    auto& cart = root.Add<TrailerController>();
    wd::AddChassis(cart, file);
    PlaceCenterOfMass(cart, file, 1.2f);
    AddHull(root, MeshBuilder{}.Box({0, 0.7f, 0}, {1.6f, 0.5f, 2}).Build());
    for (const Vec3& hub : {Vec3{-0.8f, 0.3f, 0.3f}, {0.8f, 0.3f, 0.3f}, {-0.8f, 0.3f, -0.3f}, {0.8f, 0.3f, -0.3f}}) {
      Object& wheel = root.AddChild("Wheel", hub);
      FitWheel(cart, wheel.Add<Wheel>(), {&wheel.AddChild("View"), 0.3f, 0.2f, false}, file);
    }
    cart.TrailerConnectorPosition = root.AddChild("Hitch", {0, 0.45f, 2.2f});
    // The car notices a trailer by this trigger: the same collider is what the hitch tests hand to
    // OnZoneExited to say that the trailer has left its reach.
    cart.TrailerConnectorPosition->Layer = Layers::TrailerHitch;
    cart.TrailerConnectorPosition->Add<SphereCollider>().IsTrigger = true;
    cart.TrailerSupportObject = root.AddChild("Leg");
    cart.ConnectedSupportPosition = {0, 0.3f, 0};
    AddLamp(root, CarLightType::Brake);
    root.Add<CarLighting>();
  }
};

// Each fault takes away one thing that the controller needs. The car must then switch itself off
// and log a single error that contains the given words, rather than run on half built.
TEST_F(DriveModel, VehicleThatLacksAPartSaysWhichAndDisablesItself) {
  const std::pair<const char*, std::function<void(CarRig&)>> faults[]{
      {"rigid body", [](CarRig& rig) { rig.Root.Require<RigidBody>().Destroy(); }},
      {"centre-of-mass", [](CarRig& rig) { rig.Car.COM = nullptr; }},
      {"mesh renderer",
       [](CarRig& rig) {
         for (MeshRenderer* renderer : rig.Root.GetAllInChildren<MeshRenderer>()) renderer->Destroy();
       }},
      {"drive wheel", [](CarRig& rig) {
         for (const auto& wheel : rig.Car.Wheels) wheel->DriveWheel = false;
       }}};
  for (const auto& [missing, fault] : faults) {
    Object& car = Instantiate(CarTemplate("hatchback", fault));
    // ElementsAre accepts exactly one message, and with the damage controller off that message has
    // to come from the car controller.
    car.Require<VehicleDamageController>().SetEnabled(false);
    RunFrames(5);
    EXPECT_FALSE(car.Require<CarController>().IsEnabled());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(missing)));
    car.Destroy();
  }
}

TEST_F(DriveModel, BodyHelpersSetTheCentreOfMassOrSayWhatTheyLack) {
  Object& crate = AddCrate({0, 5, 0}).Owner();
  crate.Add<SetCOMRB>().ComPos = {0, -0.4f, 0.2f};
  Object& bare = Object::Create("Bare");
  // The helpers are held as Ref because they destroy themselves when they find no body. A Ref then
  // turns false, whereas a plain reference would dangle.
  const Ref<Component> helpers[]{bare.Add<SetCOMRB>(), bare.Add<AerodynamicForce>()};
  RunFrames(2);
  EXPECT_EQ(crate.Require<RigidBody>().CenterOfMass, Vec3(0, -0.4f, 0.2f));
  EXPECT_FALSE(helpers[0] || helpers[1]) << "they remove themselves";
  EXPECT_THAT(TakeErrors(),
              testing::UnorderedElementsAre("[Bare.SetCOMRB] Without Rigidbody", "VehicleController not found"));
}

// Four cars fall from 300 m, where no ground can hold them up, at 0, 0.5, 1 and 2 times the wing's
// top speed. The first has no downforce, so subtracting its sink removes gravity and leaves the
// wing's share.
TEST_F(DriveModel, WingPressesDownHarderTheFasterTheCarGoesUpToItsTopSpeed) {
  std::vector<float> sinks;
  float downforce = 0;
  for (const float share : {0.0f, 0.5f, 1.0f, 2.0f}) {
    Spawn({{0, 300, 0}});
    const auto& wing = *Car->Owner().GetInChildren<AerodynamicForce>();
    // As an acceleration, with the sign turned so that down is positive. A MaxUpForce of -1000 on
    // a body of 1000 kg, for example, gives 1 m/s², or 0.5 m/s in the half second.
    downforce = -wing.MaxUpForce / Car->RB().Mass;
    // The vertical speed that the car already has is kept when the forward speed is set, and taken
    // off again in the sink.
    const float before = Car->RB().Velocity.y;
    Car->RB().Velocity = Axis::Forward * wing.MaxSpeed * share + Axis::Up * before;
    RunSeconds(0.5f);
    sinks.push_back(before - Car->RB().Velocity.y);
  }
  // The car at twice the top speed gives the full effect. The one at exactly the top speed must
  // match it, which shows that the force stops growing there, and the one at half speed must have
  // half, which shows that it grows in a straight line.
  const float full = sinks[3] - sinks[0];
  EXPECT_NEAR(full, downforce * 0.5f, downforce * 0.05f) << "in half a second";
  EXPECT_NEAR(sinks[1] - sinks[0], full / 2, full * 0.05f);
  EXPECT_NEAR(sinks[2] - sinks[0], full, full * 0.05f);
}

TEST_F(DriveModel, DefaultTuningIsTheBaseCarsTuning) {
  const EngineConfig engine;
  const SteerConfig steer;
  const GearboxConfig gearbox;
  const auto& wing = Object::Create("Wing").Add<AerodynamicForce>();
  const std::pair<float, float> values[]{
      {engine.MaxMotorTorque, 150},
      {engine.MaxRPM, 7000},
      {engine.MinRPM, 700},
      {engine.RPMEngineToRPMWheelsFast, 15},
      {engine.RPMEngineToRPMWheelsSlow, 4},
      {engine.SpeedLimit, 0},
      {engine.CutOffRPM, 6800},
      {engine.TargetCutOffRPM, 6400},
      {engine.CutOffTime, 0.1f},
      {engine.TurboIncreaseSpeed, 3},
      {engine.TurboDecreaseSpeed, 10},
      {engine.TurboAdditionalTorque, 0.2f},
      {engine.BoostAmount, 2},
      {engine.BoostAdditionalPower, 1},
      {engine.ProbabilityBackfire, 0.2f},
      {engine.RPMToNextGear, 6500},
      {engine.RPMToPrevGearDiff, 500},
      {steer.MaxSteerAngle, 25},
      {steer.MaxVelocityAngleForHelp, 120},
      {steer.MinSpeedForHelp, 1.5f},
      {steer.HelpDriftIntensity, 0.8f},
      {steer.MaxSpeedForMaxAngularHelp, 20},
      {steer.DriftLimitAngle, 0},
      {steer.ABS, 0},
      {steer.TCS, 0},
      {gearbox.ChangeUpGearTime, 0.3f},
      {gearbox.ChangeDownGearTime, 0.2f},
      {wing.MaxForvardForce, 0},
      {wing.MaxUpForce, -1000},
      {wing.MaxSpeed, 100},
  };
  // The comparison is exact, so a default has to be the same float and not merely close. The index
  // in the message counts from 0: entry 3 is RPMEngineToRPMWheelsFast.
  for (std::size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(values[i].first, values[i].second) << "entry " << i;
  EXPECT_FALSE(engine.EnableTurbo || engine.EnableBoost);
  EXPECT_TRUE(steer.EnableSteerLimit && gearbox.AutomaticGearBox && gearbox.HasRGear);
}

// One key is unknown and two have a value of zero that is not accepted. Each is laid over a sound
// hatchback file, so the bad entry is the one thing that can raise the error, and the message must
// name it.
TEST_F(DriveModel, BadTuningNamesItsKey) {
  const std::pair<const char*, const char*> faults[]{{R"({"chassis": {"weight": 9}})", "weight"},
                                                     {R"({"chassis": {"inertiaScale": 0}})", "inertiaScale"},
                                                     {R"({"tyres": {"health": 0}})", "health"}};
  for (const auto& [change, key] : faults) {
    const DataNode file = DataNode::Parse(change, "cars/x.json").Over(LoadCarFile("hatchback"));
    // The recipe takes in the chassis, the centre of mass and a wheel, since the bad keys lie
    // under both the chassis and the tyres. It holds file by reference and so must not outlive
    // this turn of the loop.
    const Template recipe{"x", [&](Object& root) {
                            auto& car = root.Add<CarController>();
                            wd::AddChassis(car, file);
                            PlaceCenterOfMass(car, file, 1.2f);
                            Object& wheel = root.AddChild("Wheel", {0.8f, 0.3f, 1});
                            FitWheel(car, wheel.Add<Wheel>(), {&wheel.AddChild("View"), 0.3f, 0.2f, true}, file);
                          }};
    EXPECT_THAT([&] { Instantiate(recipe); }, testing::ThrowsMessage<DataError>(HasSubstr(key))) << key;
  }
}

// In neutral the engine runs into its limiter and backfires while the car stands still. In first
// gear the limiter caps the speed at about 55 km/h, because a manual box does not shift up by
// itself.
TEST_F(DriveModel, ManualGearboxHoldsItsGearOnTheRevLimiter) {
  SpawnWith([](CarRig& rig) { rig.Car.Gearbox.AutomaticGearBox = false; });
  int backfires = 0;
  Car->BackFireAction.Add(*Car, [&] { ++backfires; });
  Press(Key::Up);
  RunSeconds(3);
  EXPECT_LT(Speed(), 0.01f) << "it revs in neutral";
  EXPECT_GT(backfires, 0);

  // The two key strokes come closer together than one shift takes, so the second is dropped and
  // not queued.
  Type(Key::LeftShift);
  Type(Key::LeftShift);
  EXPECT_EQ(Car->CurrentGear(), 1) << "the second came while the first shift ran";
  // Most runs the car for 8 seconds and returns the highest value it saw. The speed check below
  // depends on that time, in which the car gets up to its limiter.
  EXPECT_LE(Most(8, [&] { return Car->EngineRPM(); }), Car->MaxRPM());
  EXPECT_NEAR(Speed(), Kmh(55), 2);

  // Pauses of 0.3 s let one shift end before the next key stroke. Forward gears count from 1, so
  // the number of ratios is also the top gear, and strokes beyond it change nothing: with five
  // ratios, four of the eight would count.
  for (int i = 0; i < 8; ++i) {
    Type(Key::LeftShift);
    RunSeconds(0.3f);
  }
  EXPECT_EQ(Car->CurrentGear(), int(Car->Gearbox.GearsRatio.size()));
}

TEST_F(DriveModel, ThrottleStartsTheEngineWhichDamageMakesUnwilling) {
  SpawnWith([](CarRig& rig) { rig.Car.StartEngineInAwake = false; });
  Car->BlockControl = true;
  Press(Key::Up);
  // Longer than the 0.5 s that cranking takes, so an engine that is still off was held by the
  // block and not merely slow. With the block gone it is still off after 0.4 s and on after 0.7 s.
  RunSeconds(0.7f);
  EXPECT_FALSE(Car->EngineIsOn()) << "a blocked control starts nothing";
  Car->BlockControl = false;
  RunSeconds(0.4f);
  EXPECT_FALSE(Car->EngineIsOn());
  RunSeconds(0.3f);
  EXPECT_TRUE(Car->EngineIsOn());
  Release(Key::Up);

  DamageableObject& engine = *Car->EngineDamageableObject;
  // This lifts the cap on a single hit, so that 70 % of the health can go at once. The 30 % that
  // is left is about the chance that one start succeeds.
  engine.MaxDamage = Infinity;
  engine.SetDamage(engine.Health * 0.7f);
  int starts = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    Car->StopEngine();
    Car->StartEngine();
    RunSeconds(0.6f);
    starts += Car->EngineIsOn();
  }
  // Of 100 tries at a chance of 0.3 about 30 succeed, with a standard deviation of the square root
  // of 100 * 0.3 * 0.7, or 4.6. A margin of 14 is three of those, which leaves few false alarms.
  EXPECT_NEAR(starts, 30, 14);
}

TEST_F(DriveModel, BothPedalsSpinTheDrivenWheelsAndAbsKeepsWheelsTurning) {
  // With the front wheels undriven, wheel 0 shows what a free wheel does under both pedals and
  // wheel 2 what a driven one does.
  SpawnWith([](CarRig& rig) { rig.Car.Wheels[0]->DriveWheel = rig.Car.Wheels[1]->DriveWheel = false; });
  SpeedUpTo(2);
  Press(Key::Down);
  RunFrames(4);
  EXPECT_GT(Car->Wheels[0]->CurrentBrakeTorque, 0);
  EXPECT_EQ(Car->Wheels[2]->CurrentBrakeTorque, 0);

  // The brakes are made strong enough to lock a wheel from 100 km/h. Without ABS the wheel must
  // have stopped turning after 0.4 s; with it the wheel must still exceed 100 rpm at some time in
  // the next 0.4 s.
  for (const float abs : {0.0f, 1.4f}) {
    Release(Key::Down);
    SpeedUpTo(Kmh(100));
    Release(Key::Up);
    Car->Steer.ABS = abs;
    Car->Wheels[0]->MaxBrakeTorque = 6000;
    Press(Key::Down);
    RunSeconds(0.4f);
    EXPECT_EQ(Most(0.4f, [&] { return Car->Wheels[0]->RPM(); }) > 100, abs > 0);
  }
}

TEST_F(DriveModel, TractionControlAndWheelsFollowSlipAndGroundAndBrakesEaseIn) {
  SpawnWith([](CarRig& rig) { rig.Car.Wheels[0]->DriveWheel = rig.Car.Wheels[1]->DriveWheel = false; });
  Wheel &front = *Car->Wheels[0], &rear = *Car->Wheels[2];
  // Dividing by the stiffness of the ground leaves the share of side grip that the tyre itself
  // keeps, whatever surface it is on.
  const auto sideGrip = [](const Wheel& wheel) {
    return wheel.WheelCollider().SidewaysFriction.Stiffness / wheel.CurrentGroundConfig().WheelStiffness;
  };
  Press(Key::Up);
  Press(Key::Down);
  std::vector<float> meanSlips;
  // Traction control is switched off last on purpose: the checks after the loop need a wheel that
  // is still spinning freely.
  for (const float tcs : {1.0f, 0.0f}) {
    Car->Steer.TCS = tcs;
    float sum = 0;
    int count = 0;
    // The condition is never true, so this runs the full 1.5 s and uses the calls to add up the
    // slip for the mean.
    RunUntil([&] { return (sum += rear.ForwardSlipNormalized(), ++count, false); }, 1.5f);
    meanSlips.push_back(sum / float(count));
  }
  EXPECT_LT(meanSlips[0], meanSlips[1] / 2) << "traction control cuts the torque of a spinning wheel";
  ASSERT_GT(rear.ForwardSlipNormalized(), 2);
  EXPECT_FLOAT_EQ(sideGrip(rear), 0.3f) << "a spinning tyre keeps 30 % of its side grip";
  EXPECT_FLOAT_EQ(sideGrip(front), 1);
  EXPECT_GT(rear.WheelTemperature(), 0.05f);
  Release(Key::Up);
  Release(Key::Down);

  // Lifted by 3 m, the car takes about 0.78 s to come down under normal gravity. The wait of up to
  // 0.1 s and the half second of cooling both fit into the fall, so no contact heats the tyre
  // again.
  Car->Owner().SetWorldPose({Position() + Vec3{0, 3, 0}});
  ASSERT_TRUE(RunUntil([&] { return rear.SuspensionPos() == 0; }, 0.1f));
  for (const auto& wheel : Car->Wheels) {
    EXPECT_EQ(wheel->SlipNormalized() + wheel->ForwardSlipNormalized() + wheel->SuspensionPos(), 0);
    EXPECT_EQ(&wheel->CurrentGroundConfig(), Wheel::DefaultGroundConfig().get());
  }
  const float warm = rear.WheelTemperature();
  RunSeconds(0.5f);
  EXPECT_NEAR(warm - rear.WheelTemperature(), 0.05f, 0.0025f) << "it cools at 0.1 a second";

  // The car lands and settles before the brake is measured.
  RunSeconds(2);
  rear.BrakeSpeed = 2;
  const float full = rear.MaxBrakeTorque;
  // A reference into the collider, so each later reading is the current torque. The variable first
  // below is a copy and keeps the value of the first braked step.
  const float& torque = rear.WheelCollider().BrakeTorque;
  Press(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return torque > 0; }, 0.1f));
  const float first = torque;
  EXPECT_NEAR(first, full * 0.04f, 0.01f);
  ASSERT_TRUE(RunUntil([&] { return torque > first; }, 0.1f));
  // A BrakeSpeed of 2 over a step of 0.02 s closes 4 % of the gap each time. With a maximum of
  // 1000 the torque is 40 after one step and 40 + 0.04 * 960 = 78.4 after two.
  EXPECT_NEAR(torque, full * (1 - Square(0.96f)), 0.01f) << "4 % of the gap a step";
  Release(Key::Space);
  RunSteps(2);
  EXPECT_EQ(torque, 0) << "and released at once";
}

TEST_F(DriveModel, LampsFollowPedalsGearAndSwitches) {
  using enum CarLightType;
  Ref<LightObject> soft;
  SpawnWith([&](CarRig& rig) {
    for (const CarLightType type : {Reverse, TurnLeft, TurnRight}) AddLamp(rig.Root, type);
    soft = AddLamp(rig.Root, Main);
    soft->IsSoftSwitch = true;
  });
  const auto& lighting = Car->Owner().Require<CarLighting>();
  SpeedUpTo(8);
  Release(Key::Up);
  // The same pedal has two meanings. While the car rolls forward it brakes and lights the brake
  // lamps; two seconds later the car has stopped, the pedal drives it backward and the reversing
  // lamps take over.
  Press(Key::Down);
  RunSeconds(0.1f);
  EXPECT_TRUE(Shines(lighting, Brake));
  RunSeconds(2);
  EXPECT_FALSE(Shines(lighting, Brake));
  EXPECT_TRUE(Shines(lighting, Reverse));

  // The key stays down for the whole check. The lamp is lit after 0.25 s and dark after 0.75 s
  // because it blinks.
  Press(Key::PadRight);
  RunSeconds(0.25f);
  EXPECT_TRUE(Shines(lighting, TurnRight)) << "a held d-pad switches once";
  RunSeconds(0.5f);
  EXPECT_FALSE(Shines(lighting, TurnRight));
  Type(Key::X);
  EXPECT_TRUE(Shines(lighting, TurnLeft) && Shines(lighting, TurnRight));
  Type(Key::X);
  // Watched for 1.2 s, since a single look might fall into the dark part of a blink and miss a
  // lamp that is still switched on.
  EXPECT_EQ(Most(1.2f, [&] { return float(Shines(lighting, TurnLeft)); }), 0);

  const auto glow = [&] { return soft->Owner().Require<MeshRenderer>().Properties.Emission->x; };
  Type(Key::L);
  EXPECT_LT(glow(), 1);
  RunSeconds(0.15f);
  EXPECT_EQ(glow(), 2);
  // The lamp was on when it was killed. The first key stroke switches the main lights off and the
  // second on again, so the lamp is dark because it is broken and not because of the switch.
  soft->Kill();
  Type(Key::L);
  Type(Key::L);
  EXPECT_FALSE(soft->LightIsOn());
  EXPECT_EQ(glow(), 0);
}

TEST_F(DriveModel, TrailerIsPulledOnTowedAndLeftBraked) {
  Spawn();
  const Vec3 hitch = Car->TrailerConnectorPosition->Position();
  // The connector of the cart starts 0.3 m behind the car's hitch and 0.1 m to the side: near
  // enough to be noticed, yet far enough for the gap to be seen closing.
  auto& cart = Instantiate({"Cart", BuildCart}, Pose{{0.1f, 0, hitch.z - 2.5f}}).Require<TrailerController>();
  const auto gap = [&] {
    return glm::distance(cart.TrailerConnectorPosition->Position(), Car->TrailerConnectorPosition->Position());
  };
  RunSeconds(0.5f);
  ASSERT_TRUE(Car->CanConnectTrailer());
  Type(Key::T);
  EXPECT_GT(gap(), 0.2f);
  const Vec3 leg = cart.TrailerSupportObject->LocalPosition();
  RunSteps(1);
  EXPECT_NEAR(glm::distance(cart.TrailerSupportObject->LocalPosition(), leg), Time::PhysicsStep, 1e-4f) << "at 1 m/s";
  RunSeconds(3);
  EXPECT_EQ(cart.TrailerSupportObject->LocalPosition(), cart.ConnectedSupportPosition);

  SpeedUpTo(Kmh(50));
  Release(Key::Up);
  Press(Key::Right);
  EXPECT_LT(Most(1, gap), 0.05f);
  Release(Key::Right);
  Press(Key::Down);
  RunSeconds(0.1f);
  EXPECT_TRUE(Shines(*cart.CarLighting, CarLightType::Brake));
  Release(Key::Down);

  // One newton is reached when a trailer of 400 kg is accelerated by 0.0025 m/s², so pulling away
  // breaks the joint. The trailer must then brake by itself and put its lamps out.
  cart.Owner().Require<ConfigurableJoint>().BreakForce = 1;
  Press(Key::Up);
  RunSeconds(4);
  EXPECT_EQ(Car->ConnectedTrailer(), nullptr);
  EXPECT_FALSE(Shines(*cart.CarLighting, CarLightType::Brake));
  EXPECT_LT(cart.CurrentSpeed(), 0.1f);
}

TEST_F(DriveModel, HitchTakesInItsPlayOnASpringAndASecondCommandUnhitches) {
  Spawn();
  auto& cart = Instantiate({"Cart", BuildCart}, Pose{{0.1f, 0, Car->TrailerConnectorPosition->Position().z - 2.5f}})
                   .Require<TrailerController>();
  RunSeconds(0.5f);
  ASSERT_TRUE(Car->CanConnectTrailer());
  const float gap = glm::distance(cart.TrailerConnectorPosition->Position(), Car->TrailerConnectorPosition->Position());
  Car->TryConnectDisconnectTrailer();
  const auto& joint = cart.Owner().Require<ConfigurableJoint>();
  EXPECT_EQ(joint.LinearLimitSpring.Spring, 1e7f);
  EXPECT_EQ(joint.LinearLimitSpring.Damper, 1e6f);
  std::vector<float> limits{*joint.LinearLimits[1]};
  EXPECT_FLOAT_EQ(limits[0], gap);
  float fastest = 0;
  // Each step multiplies the play by 1 - 2 * 0.02 = 0.96 until it snaps to 0 below 1 cm. From 0.32
  // m, for example, that takes about 85 steps, so the bound of 200 merely stops a hitch that never
  // closes.
  for (int step = 0; step < 200 && limits.back() > 0; ++step) {
    RunSteps(1);
    limits.push_back(*joint.LinearLimits[1]);
    fastest = std::max(fastest, glm::length(cart.RB().Velocity));
  }
  EXPECT_LT(fastest, 0.2f) << "held while the hitch comes to it";
  ASSERT_EQ(limits.back(), 0);
  EXPECT_FLOAT_EQ(limits[1], gap * (1 - 2 * Time::PhysicsStep));
  // The last value before 0 is checked from both sides: it was still at least 1 cm, and one more
  // shrink would have taken it below. Together they pin the point at which the hitch snaps shut.
  EXPECT_GE(limits[limits.size() - 2], 0.01f) << "it snaps shut below 1 cm";
  EXPECT_LT(limits[limits.size() - 2] * (1 - 2 * Time::PhysicsStep), 0.01f);
  EXPECT_EQ(joint.LinearLimits[0], joint.LinearLimits[1]) << "the locked slides share the play";

  Press(Key::Down);
  RunSeconds(0.3f);
  // This destroys the joint, so the reference to it above must not be used from here on. The check
  // below looks the component up anew.
  Car->TryConnectDisconnectTrailer();
  RunSteps(1);
  EXPECT_EQ(Car->ConnectedTrailer(), nullptr) << "though the trailer is still in reach";
  for (const auto& wheel : cart.Wheels) EXPECT_EQ(wheel->CurrentBrakeTorque, wheel->MaxBrakeTorque);
  EXPECT_EQ(cart.Owner().Get<ConfigurableJoint>(), nullptr);
  Release(Key::Down);

  cart.TrailerConnectorPosition = nullptr;
  Car->TryConnectDisconnectTrailer();
  RunSteps(1);
  EXPECT_THAT(TakeErrors(), ElementsAre("[Cart] trailer or car without TrailerConnectorPosition"));
  EXPECT_EQ(Car->ConnectedTrailer(), nullptr);
}

TEST_F(DriveModel, AHitchTakesItsJointSettingsRollsTheTrailerOnlyInGearAndLowersTheLegWhenLeft) {
  Spawn();
  auto& cart = Instantiate({"Cart", BuildCart}, Pose{{0.1f, 0, Car->TrailerConnectorPosition->Position().z - 2.5f}})
                   .Require<TrailerController>();
  RunSeconds(0.5f);
  ASSERT_TRUE(Car->CanConnectTrailer());
  const Collider& hitch = cart.TrailerConnectorPosition->Require<SphereCollider>();
  Car->TryConnectDisconnectTrailer();
  const ConfigurableJointConfig& config = cart.JointConfig;
  const auto& joint = cart.Owner().Require<ConfigurableJoint>();
  EXPECT_EQ(joint.BreakForce, config.BrakeForce);
  EXPECT_EQ(joint.BreakTorque, config.BreakTorque);
  // The optional has to hold a value here. The Y and Z limits are set by one number each and lie
  // evenly about zero: 20 becomes -20 to 20.
  const auto limits = [](const std::optional<JointLimits>& limit) { return Vec2(limit->Min, limit->Max); };
  EXPECT_EQ(limits(joint.AngularLimits[0]), Vec2(config.LowAngularXLimit, config.HighAngularXLimit));
  EXPECT_EQ(limits(joint.AngularLimits[1]), Vec2(-config.AngularYLimit, config.AngularYLimit));
  EXPECT_EQ(limits(joint.AngularLimits[2]), Vec2(-config.AngularZLimit, config.AngularZLimit));

  RunSteps(1);
  for (const auto& wheel : cart.Wheels) {
    EXPECT_EQ(wheel->CurrentBrakeTorque, 0) << "free to roll while it is pulled in";
    EXPECT_EQ(wheel->WheelCollider().MotorTorque, 1e-7f);
  }
  RunSeconds(2);
  ASSERT_EQ(Car->CurrentGear(), 0);
  for (const auto& wheel : cart.Wheels) EXPECT_EQ(wheel->WheelCollider().MotorTorque, 0) << "the car in neutral";
  // The exit is reported by hand, without moving the trailer. The same call is ignored while the
  // two are hitched and takes effect after they are parted, as the end of the test shows.
  Car->OnZoneExited(const_cast<Collider&>(hitch));
  EXPECT_TRUE(Car->CanConnectTrailer()) << "a hitched trailer is never out of reach";

  Car->TryConnectDisconnectTrailer();
  RunSeconds(3);
  EXPECT_EQ(cart.TrailerSupportObject->LocalPosition(), cart.DisconnectedSupportPosition);
  Car->OnZoneExited(const_cast<Collider&>(hitch));
  EXPECT_FALSE(Car->CanConnectTrailer());
}

TEST_F(DriveModel, ATrailerWithoutALegSaysSoAndItsJointStartsAsSet) {
  Instantiate({"Legless", [](Object& root) {
                 BuildCart(root);
                 root.Require<TrailerController>().TrailerSupportObject = nullptr;
               }});
  EXPECT_THAT(TakeErrors(), ElementsAre("[Legless] trailer without TrailerSupportObject"));

  // These two objects belong to no scene. They are made just to read the values that a new
  // component starts with.
  const TrailerController trailer;
  EXPECT_EQ(trailer.ConnectSpeed, 2);
  const ConfigurableJointConfig config;
  EXPECT_EQ(config.Axis, Vec3(0, 1, 0));
  EXPECT_THAT((std::array{config.XMotion, config.YMotion, config.ZMotion, config.AngularXMotion, config.AngularYMotion,
                          config.AngularZMotion}),
              ElementsAre(JointMotion::Locked, JointMotion::Limited, JointMotion::Locked, JointMotion::Limited,
                          JointMotion::Limited, JointMotion::Limited));
  EXPECT_THAT((std::array{config.HighAngularXLimit, config.LowAngularXLimit, config.AngularYLimit, config.AngularZLimit,
                          config.BrakeForce, config.BreakTorque}),
              ElementsAre(100, -100, 20, 13, 5e6f, 5e6f));
}

TEST_F(DriveModel, ATrailerHitchedAtAnAngleHasItsTurnLimitsCountedFromStraightBehind) {
  Spawn();
  const Quat skew = Euler(0, 30, 0);
  const Vec3 hitch = Car->TrailerConnectorPosition->Position() - Axis::Forward * 0.3f;
  // The turned offset of the connector, the same {0, 0.45, 2.2} as in BuildCart, is subtracted
  // from the wanted point. So the connector lands 0.3 m behind the hitch although the cart stands
  // at 30 degrees.
  auto& cart =
      Instantiate({"Cart", BuildCart}, Pose{hitch - skew * Vec3{0, 0.45f, 2.2f}, skew}).Require<TrailerController>();
  cart.JointConfig.LowAngularXLimit = -10;
  cart.JointConfig.HighAngularXLimit = 10;  // degrees of yaw either way from straight behind
  RunSeconds(0.5f);
  ASSERT_TRUE(Car->CanConnectTrailer());
  Car->TryConnectDisconnectTrailer();
  RunSeconds(1);
  SpeedUpTo(Kmh(30));
  RunSeconds(2);
  // If the limits of 10 degrees counted from the pose at hitching, the trailer would be kept
  // between 20 and 40 degrees for good. Less than 4 shows that they count from the line behind the
  // car.
  EXPECT_LT(Angle(cart.Owner().Forward(), Car->Owner().Forward()), 4);
}

TEST_F(DriveModel, GroundRegistryKeepsTheFirstOfATypeAndIsMadeWhenMissing) {
  // Without a registry these two lookups log an error and return an empty config or null. Neither
  // creates one; that is left to GetDefaultGroundConfig, as the end of the test shows.
  EXPECT_EQ(GroundDetection::GetGroundConfig(GroundType::Sand)->Caption, "");
  EXPECT_EQ(GroundDetection::GetGroundEntity(Road->Owner()), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("Scene without GroundDetection", "Scene without GroundDetection"));

  Object& own = Instantiate({"Grounds", [](Object& root) {
                               auto& registry = root.Add<GroundDetection>();
                               registry.DefaultGroundType = GroundType::Sand;
                               registry.Configs = {{.Caption = "Dune", .GroundType = GroundType::Sand},
                                                   {.Caption = "Beach", .GroundType = GroundType::Sand},
                                                   {.Caption = "Track", .GroundType = GroundType::Dirt}};
                             }});
  EXPECT_THAT(TakeErrors(), ElementsAre("Has duplicate type configs"));
  EXPECT_EQ(GroundDetection::GetDefaultGroundConfig()->Caption, "Dune");
  EXPECT_EQ(GroundDetection::GetGroundConfig(GroundType::Dirt)->Caption, "Track");
  EXPECT_EQ(GroundDetection::GetGroundConfig(GroundType::Gravel)->Caption, "Dune") << "an unlisted type";

  // This lookup finds nothing and is remembered, so the entity added next to the same road is not
  // seen.
  EXPECT_EQ(GroundDetection::GetGroundEntity(Road->Owner()), nullptr);
  Road->Owner().Add<ObjectGroundEntity>();
  EXPECT_EQ(GroundDetection::GetGroundEntity(Road->Owner()), nullptr) << "a ground is looked up once";

  own.Destroy();
  RunFrames(1);
  // With the registry gone, the first of these lookups makes a new one whose default is asphalt.
  // The lookups after it find that one, which is why the message is logged once.
  EXPECT_EQ(GroundDetection::GetDefaultGroundConfig()->GroundType, GroundType::Asphalt);
  EXPECT_EQ(GroundDetection::GetDefaultGroundConfig(), GroundDetection::GetGroundConfig(GroundType::Asphalt));
  EXPECT_EQ(std::ranges::count(Logged.Infos, "GroundDetection has been created"), 1);
}

TEST_F(DriveModel, TerrainHasTheGroundOfItsStrongestLayerAndADefaultOffTheGrid) {
  // Called for its side effect alone: it creates the registry that the terrain's lookups need.
  GroundDetection::GetDefaultGroundConfig();
  const auto build = [](Object& root) {
    // The terrain of 20 by 30 m has 2 by 3 cells, so each is 10 m square. A layer lists its cells
    // along x first and then along z: the local point (15, 5) is cell 1, where layer 1 with 0.6
    // beats layer 0 with 0.4.
    root.Add<TerrainCollider>().Data = std::make_shared<TerrainData>(
        TerrainData{.Size = {20, 1, 30},
                    .AlphamapSize = {2, 3},
                    .Alphamaps = {{1, 0.4f, 1, 1, 0, 1}, {0, 0.6f, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0}}});
    auto& ground = root.Add<TerrainGroundEntity>();
    ground.DefaultType = GroundType::Gravel;
    // Layer 1 is listed twice, which logs an error and keeps the first entry, Sand. Layer 2 has no
    // entry, so cell 4, which it fills, falls back to the default Gravel.
    ground.GroundConfigs = {{"", 0, GroundType::Dirt}, {"", 1, GroundType::Sand}, {"", 1, GroundType::Desert}};
    ground.CacheDominantTextures();
  };
  const auto& ground = Instantiate({"Terrain", build}, Pose{{100, 0, 0}}).Require<IGroundEntity>();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The value [1] is already in the dictionary")));
  // The terrain starts at x = 100, so these world points also check the change to local
  // coordinates. The last two lie at local x of 20, just past the far edge, and of -1; both get
  // the default.
  const std::pair<Vec3, GroundType> expected[]{{{105, 0, 5}, GroundType::Dirt},   {{115, 0, 5}, GroundType::Sand},
                                               {{115, 0, 25}, GroundType::Dirt},  {{105, 0, 25}, GroundType::Gravel},
                                               {{120, 0, 5}, GroundType::Gravel}, {{99, 0, 5}, GroundType::Gravel}};
  for (const auto& [point, type] : expected) {
    EXPECT_EQ(ground.GetGroundConfig(point)->GroundType, type) << point.x << " " << point.z;
  }
}

}  // namespace
}  // namespace wd::Vantor
