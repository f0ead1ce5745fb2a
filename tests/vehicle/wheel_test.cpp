/*
 * Checks wheels and the bike built on them against the physics state that drives them. Tests bring
 * a vehicle to a known state, set a velocity, steering or damage by hand, run a few frames or
 * steps, and compare the visible parts with values worked out from the colliders and settings.
 * Assertions between these steps confirm that the state is not trivial, for example that there is
 * slip to forget before a reset.
 */
#include "content/cars/bike_rig.h"
#include "vehicle/drive/bike_controller.h"
#include "vehicle/driving_test.h"
#include "vehicle/ground/ground_entities.h"

namespace wd::Vantor {
namespace {

/// The tilt of a wheel's view about the car's forward axis, in degrees, and its steer about the up axis.
Vec2 TiltAndSteer(const Object& view) {
  // The right axis is the axle, so the wheel's spin leaves it in place and does not disturb either
  // angle.
  const Vec3 right = view.LocalRotation() * Axis::Right;
  return {SignedAngle(Axis::Right, ProjectOnPlane(right, Axis::Forward), Axis::Forward),
          SignedAngle(Axis::Right, ProjectOnPlane(right, Axis::Up), Axis::Up)};
}

class Wheels : public DrivingTest {
 protected:
  /// The car at rest on the road, its suspension settled.
  void Settle(const Template& recipe = CarTemplate("hatchback")) {
    Spawn({}, recipe);
    RunSeconds(2);
  }
  // The cast is unchecked, so call this only after spawning a bike recipe.
  BikeController& Bike() const { return static_cast<BikeController&>(*Car); }
};

TEST_F(Wheels, TheViewFollowsItsHubByAThirdAFrameTiltsWithItsTravelAndSpinsByTheRpm) {
  for (const bool dependent : {false, true}) {
    Settle();
    // The block under the first wheel gives the two ends of its axle different travel, without
    // which the dependent tilt would be near 0.
    AddBlock(Car->Wheels[0]->Owner().Position() + Vec3{0, -0.3f, 0}, {0.5f, 0.3f, 0.5f});
    RunSeconds(1);
    for (const auto& wheel : Car->Wheels) {
      wheel->MaxSuspensionWheelAngle = 20;
      wheel->DependentSuspension = dependent;
    }
    Car->RB().Velocity = Car->Owner().Forward() * 3.0f;
    RunFrames(2);
    for (const auto& wheel : Car->Wheels) {
      const Object& view = *wheel->WheelView;
      const float spin = wheel->CurrentRotateAngle();
      const Vec3 hub = wheel->LocalPosition();
      // The view is pushed 0.1 m off its hub; after one frame 30 percent of that is made up and
      // about 0.07 m is left.
      wheel->WheelView->SetLocalPosition(hub + Vec3{0, 0.1f, 0});
      RunFrames(1);
      // Takes the shortest turn across the wrap at 360. From 350 to 10 the difference is -340,
      // which becomes 200 after Repeat and then 20.
      const float turned = Repeat(wheel->CurrentRotateAngle() - spin + 180, 360) - 180;
      EXPECT_NEAR(turned, wheel->RPM() * FrameTime * 6.28f, 0.02f) << wheel->Owner().Name;
      EXPECT_THAT(view.LocalPosition(), IsNear(Lerp(hub + Vec3{0, 0.1f, 0}, wheel->LocalPosition(), 0.3f), 0.003f))
          << wheel->Owner().Name;

      const Wheel& partner = *wheel->AntiRollWheel;
      const float x = wheel->Owner().LocalPosition().x;
      const float outer = x > partner.Owner().LocalPosition().x ? wheel->SuspensionPos() : partner.SuspensionPos();
      const float inner = x > partner.Owner().LocalPosition().x ? partner.SuspensionPos() : wheel->SuspensionPos();
      // On a shared axle both wheels get one tilt from the difference in travel: 0.8 against 0.5
      // gives 0.5 * 20 * 0.3 = 3 degrees. Independent wheels tilt by their own distance from
      // mid-travel, mirrored by side: 0.7 gives 4 degrees at positive x and -4 at negative x.
      const float tilt = dependent ? 0.5f * 20 * (outer - inner) : Sign(x) * (wheel->SuspensionPos() - 0.5f) * 20;
      EXPECT_NEAR(TiltAndSteer(view).x, tilt, 0.05f) << wheel->Owner().Name << (dependent ? " on an axle" : "");
      if (dependent) {
        EXPECT_GT(std::abs(tilt), 1) << wheel->Owner().Name << " stands on the block, or beside it";
      }
    }
  }
}

TEST_F(Wheels, TheViewSteersAboutItsUpAxisAndSpinsAboutItsSteeredAxle) {
  Settle();
  Wheel& wheel = *Car->Wheels[0];
  wheel.MaxSuspensionWheelAngle = 0;
  // Disabled so that the controller does not replace the steering angle set on the next line.
  Car->SetEnabled(false);
  wheel.WheelCollider().SteerAngle = 30;
  Car->RB().Velocity = Car->Owner().Forward() * 5.0f;
  RunFrames(3);
  ASSERT_GT(std::abs(Repeat(wheel.CurrentRotateAngle(), 180)), 5);
  // The spin is applied first and the steering after it, so the axle itself turns with the
  // steering. With hardly any spin either order would look alike, hence the assertion above.
  const Quat expected = AngleAxis(30.0f, Axis::Up) * AngleAxis(wheel.CurrentRotateAngle(), Axis::Right);
  EXPECT_LT(Angle(wheel.WheelView->LocalRotation() * Axis::Forward, expected * Axis::Forward), 0.01f);
  EXPECT_LT(Angle(wheel.WheelView->LocalRotation() * Axis::Up, expected * Axis::Up), 0.01f);
  EXPECT_NEAR(TiltAndSteer(*wheel.WheelView).y, 30, 0.01f);
}

TEST_F(Wheels, EachSlipIsSharedOutByItsOwnCurveAndWobbleTurnsTheViewAboutItsUpAxis) {
  Settle();
  Wheel& wheel = *Car->Wheels[0];
  // Two different limits expose a mix-up of the curves: a slip of 0.2 is a share of 0.5 sideways
  // but about 0.29 forward.
  wheel.WheelCollider().SidewaysFriction.ExtremumSlip = 0.4f;
  wheel.WheelCollider().ForwardFriction.ExtremumSlip = 0.7f;
  Car->RB().Velocity = Car->Owner().Right() * 3.0f + Car->Owner().Forward() * 6.0f;
  RunSteps(3);
  ASSERT_GT(wheel.CurrentSidewaysSlip(), 0.01f);
  EXPECT_FLOAT_EQ(wheel.SidewaysSlipNormalized(), wheel.CurrentSidewaysSlip() / 0.4f);
  EXPECT_FLOAT_EQ(wheel.ForwardSlipNormalized(), wheel.CurrentForwardSlip() / 0.7f);

  Object& piece = *wheel.WheelView->Children().front();
  const Quat before = piece.LocalRotation();
  wheel.MaxDamage = Infinity;
  wheel.SetDamage(wheel.InitHealth());
  // Undoing the old rotation leaves the turn added in the piece's own frame. Its axis may point up
  // or down, so the sign is dropped below.
  const Quat wobble = glm::inverse(before) * piece.LocalRotation();
  EXPECT_NEAR(glm::angle(wobble) * RadToDeg, wheel.MaxVisualDamageAngle, 0.01f);
  EXPECT_THAT(glm::abs(glm::axis(wobble)), IsNear(Axis::Up, 1e-4f));
}

TEST_F(Wheels, AKilledWheelLetsGoOfItsGroundAndRollsOffAsABodyOfItsWheelsMassUntilRepaired) {
  Settle();
  Wheel& wheel = *Car->Wheels[0];
  Car->RB().Velocity = Car->Owner().Forward() * 6.0f;
  RunSteps(3);
  ASSERT_TRUE(wheel.GetHit().Other);
  // Read before the kill, which zeroes the slip but leaves this share as it was.
  const float forwardShare = wheel.ForwardSlipNormalized();
  Object& view = *wheel.WheelView;
  // Remembered now because the kill detaches the view, and the repair has to put it back under
  // this same parent.
  Object* const mount = view.Parent();
  wheel.Kill();
  EXPECT_FALSE(wheel.GetHit().Other);
  EXPECT_EQ(wheel.CurrentForwardSlip(), 0);
  EXPECT_EQ(wheel.SlipNormalized(), 0);
  EXPECT_EQ(wheel.ForwardSlipNormalized(), forwardShare) << "kept";
  EXPECT_FALSE(wheel.IsEnabled() || wheel.WheelCollider().IsEnabled());
  EXPECT_EQ(view.Parent(), nullptr);
  ASSERT_TRUE(view.Get<RigidBody>());
  EXPECT_EQ(view.Get<RigidBody>()->Mass, wheel.WheelCollider().Mass);
  EXPECT_TRUE(view.GetInChildren<Collider>(Inactive::Include)->IsEnabled());

  wheel.RestoreObject();
  RunFrames(1);
  EXPECT_EQ(view.Parent(), mount);
  EXPECT_EQ(view.Get<RigidBody>(), nullptr);
  EXPECT_FALSE(view.GetInChildren<Collider>(Inactive::Include)->IsEnabled());
  EXPECT_TRUE(wheel.IsEnabled() && wheel.WheelCollider().IsEnabled());
}

TEST_F(Wheels, AResetForgetsTheSlipAndTheGroundThatTheWheelsWereOn) {
  Road->Owner().Add<ObjectGroundEntity>().GroundType = GroundType::Sand;
  Settle();
  Car->RB().Velocity = Car->Owner().Forward() * 6.0f;
  RunSteps(3);
  Wheel& wheel = *Car->Wheels[0];
  const GroundConfigPtr road = Wheel::DefaultGroundConfig();
  ASSERT_EQ(wheel.CurrentGroundConfig().GroundType, GroundType::Sand);
  ASSERT_NE(wheel.GroundStiffness(), road->WheelStiffness);
  ASSERT_GT(wheel.CurrentMaxSlip(), 0);
  Car->ResetVehicle();
  // Compares addresses: the wheel must refer to the shared default itself, not to an equal copy.
  EXPECT_EQ(&wheel.CurrentGroundConfig(), road.get());
  EXPECT_EQ(wheel.GroundStiffness(), road->WheelStiffness);
  EXPECT_EQ(wheel.CurrentMaxSlip(), 0);
  EXPECT_EQ(wheel.SlipNormalized(), 0);
}

TEST_F(Wheels, AWheelWithoutAVehicleSaysSoAndTakesItselfOff) {
  Object& loose = Instantiate({"Loose wheel", [](Object& root) {
                                 root.Add<WheelCollider>();
                                 root.Add<Wheel>();
                               }});
  RunFrames(1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("[Wheel] Parents without CarController"));
  // The wheel component removes itself, while the object that carried it remains.
  EXPECT_EQ(loose.Get<Wheel>(), nullptr);
}

TEST_F(Wheels, TerrainLayersTieToTheFirstAndTheBakeSaysItIsDone) {
  GroundDetection::GetDefaultGroundConfig();
  const auto build = [](Object& root) {
    root.Add<TerrainCollider>().Data = std::make_shared<TerrainData>(
        TerrainData{.Size = {20, 1, 10}, .AlphamapSize = {2, 1}, .Alphamaps = {{0.5f, 0}, {0.5f, 0}}});
    auto& ground = root.Add<TerrainGroundEntity>();
    ground.GroundConfigs = {{"", 0, GroundType::Dirt}, {"", 1, GroundType::Sand}};
    ground.CacheDominantTextures();
  };
  const auto& ground = Instantiate({"Terrain", build}).Require<IGroundEntity>();
  EXPECT_THAT(Logged.Infos, testing::Contains("Dominant textures cached"));
  EXPECT_EQ(ground.GetGroundConfig({5, 0, 5})->GroundType, GroundType::Dirt) << "an even tie";
  EXPECT_EQ(ground.GetGroundConfig({15, 0, 5})->GroundType, GroundType::Dirt) << "no paint at all";
}

TEST_F(Wheels, ABikeLeansIntoItsSlideOnTheGroundAndAgainstTheSteeringInTheAir) {
  for (const bool inTheAir : {false, true}) {
    Spawn({{0, inTheAir ? 60.0f : 0, 0}}, BikeTemplate());
    RunSeconds(inTheAir ? 0.1f : 2);
    TakeThePedals().Steer = 0.5f;
    Car->RB().Velocity = AngleAxis(Heading() + 2, Axis::Up) * Axis::Forward * 12.0f;
    RunSteps(1);
    ASSERT_EQ(Bike().FrontWheel().IsGrounded(), !inTheAir);
    const float lean = Bike().Bike.SpeedRollAngle.Evaluate(Car->CurrentSpeed());
    ASSERT_GT(std::abs(Car->VelocityAngle()), 0.5f);
    // The lean on the ground grows with the slide angle over 5 degrees, so the angle has to stay
    // under that limit. A slide of 2 degrees gives 0.4 of the full lean.
    ASSERT_LT(std::abs(Car->VelocityAngle()), 4.5f);
    EXPECT_NEAR(Bike().TargetLean(), inTheAir ? -lean * 0.5f : lean * Car->VelocityAngle() / 5, 1e-4f);
  }
}

TEST_F(Wheels, ABikeInTheAirPitchesAndYawsByItsLimitsEachStep) {
  Spawn({{0, 60, 0}}, BikeTemplate());
  Pedals& rider = TakeThePedals();
  rider.Steer = 1;
  rider.Lean = -1;
  RunSteps(1);
  // Clears the spin gained so far, so that what is measured comes from exactly one step: limit
  // times PhysicsStep.
  Car->RB().AngularVelocity = {};
  RunSteps(1);
  const Vec3 spin = Car->Owner().InverseTransformDirection(Car->RB().AngularVelocity);
  const float step = Time::PhysicsStep;
  EXPECT_NEAR(spin.x, -Bike().Bike.MaxPitchAngularInAir * step, 0.1f * Bike().Bike.MaxPitchAngularInAir * step);
  EXPECT_NEAR(Car->RB().AngularVelocity.y, Bike().Bike.MaxYawAngularInAir * step,
              0.1f * Bike().Bike.MaxYawAngularInAir * step);
}

TEST_F(Wheels, ABikeTurnsItsBarsWithTheSteeringCarriesItsForksHalfwayAFrameAndForgetsItsSpeedOnAReset) {
  Spawn({}, BikeTemplate());
  BikeController& bike = Bike();
  const Quat bars = bike.Handlebar->LocalRotation();
  const Quat rearFork = bike.RearFork->LocalRotation();
  EXPECT_EQ(bike.RearFork->Parent()->Name, bike.RearFork->Name + "_Parent");
  RunSeconds(2);
  EXPECT_LT(Angle(bike.RearFork->LocalRotation() * Axis::Forward, rearFork * Axis::Forward), 2)
      << "at rest the fork lies as it was built";

  TakeThePedals().Steer = 1;
  RunSeconds(0.5f);
  ASSERT_GT(std::abs(bike.CurrentSteerAngle()), 5);
  // Multiplying on the right turns the bars about their own up axis, which need not be the bike's.
  const Quat steered = bars * AngleAxis(bike.CurrentSteerAngle(), Axis::Up);
  EXPECT_LT(Angle(bike.Handlebar->LocalRotation() * Axis::Forward, steered * Axis::Forward), 0.01f);

  const Vec3 fork = bike.FrontFork->LocalPosition();
  bike.FrontFork->SetLocalPosition(fork + Vec3{0, 0.2f, 0});
  RunFrames(1);
  // Half of the 0.2 m offset remains after one frame.
  EXPECT_NEAR(bike.FrontFork->LocalPosition().y, fork.y + 0.1f, 0.01f);

  Car->RB().Velocity = Car->Owner().Forward() * 5.0f;
  RunSteps(1);
  // Without a remembered speed here, the zero after the reset would prove nothing.
  ASSERT_GT(glm::length(bike.PrevVelocity()), 1);
  bike.ResetVehicle();
  EXPECT_EQ(bike.PrevVelocity(), Vec3{});
}

}  // namespace
}  // namespace wd::Vantor
