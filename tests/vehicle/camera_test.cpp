/*
 * Drives a simulated car by keys, by touch or by writing its velocity, then steps the scene and
 * reads where the following camera ends up. The fixture's helpers look up the view in use and give
 * the lens in the car's own space, so most checks hold wherever the car has got to. Tests retune
 * that view after Spawn and let frames pass, because the rig works from the live preset. The
 * view's index is kept in StoredSettings under "CameraIndex0" and outlives a Spawn, so a test that
 * needs a certain view has to set or reach it first.
 */
#include "engine/core/random.h"
#include "engine/io/stored_settings.h"
#include "vehicle/drive/flight_assist.h"
#include "vehicle/driving_test.h"

namespace wd::Vantor {
namespace {

class Following : public DrivingTest {
 protected:
  // The lens hangs below several pivots, so its world pose is the sum of the rig's place, its
  // turns, the view's offset and any shake.
  Object& Lens() const { return Follower->MainCamera->Owner(); }
  /// Where the camera is, as the car sees it.
  Vec3 LensPlace() const { return Car->Owner().InverseTransformPoint(Lens().Position()); }
  // Looked up anew at each call, so it follows a change of view, while a reference kept from
  // before the change still edits the old one. Writes go straight into the live preset.
  CameraPreset& View() const { return Follower->CameraPresets.at(Follower->ActivePresetIndex()); }
  /// Long enough for the head to turn round.
  void BackUpInTheDriversSeat() {
    // From view 0, three presses lead to the first-person view. The assertion catches a start from
    // another view, but it ends only this helper: the caller goes on without the car having backed
    // up.
    for (int i = 0; i < 3; ++i) Type(Key::C);
    ASSERT_TRUE(Follower->ActivePreset().IsFirstPerson);
    Press(Key::Down);
    RunSeconds(4);
    Release(Key::Down);
  }
  /// The holder's shift along the view from where the view puts it.
  float Shift() const {
    // Negative z is behind the car, so a camera that drops back gives a negative shift. The view's
    // own place depends on the car's size and is taken off first.
    return Follower->CameraParentTransform->LocalPosition().z - View().GetLocalPosition(Car->Size()).z;
  }
};

// Records the lens in the world and the car as the lens sees it. Both are needed: a camera can
// move smoothly through the world while the car jitters in its picture, and the other way round.
TEST_F(Following, IsFreeOfJudderAtAnyFrameRate) {
  for (const int rate : {30, 60, 144}) {
    const float seconds = 1 / float(rate);
    Spawn();
    Press(Key::Right);
    SpeedUpTo(Kmh(70));
    RunFrames(3, seconds);
    std::vector<Vec3> inWorld, carInView;
    for (int frame = 0; frame < rate * 2; ++frame) {
      RunFrames(1, seconds);
      inWorld.push_back(Lens().Position());
      carInView.push_back(Lens().InverseTransformPoint(Car->Owner().Position()));
    }
    // A missed or doubled step would show as some 0.4 m between one frame's movement and the next.
    for (std::size_t i = 2; i < inWorld.size(); ++i) {
      // The second difference is how much one frame's movement differs from the last, and dividing
      // by the frame time makes it a change of speed. At 30 frames a second a slip of 0.4 m gives
      // 0.4 * 30 = 12, far over the limit of 1, while steady motion gives about 0.
      const auto jolt = [i](const std::vector<Vec3>& at) { return glm::length(at[i] - 2.0f * at[i - 1] + at[i - 2]); };
      ASSERT_LT(jolt(inWorld) / seconds, 1) << rate;
      ASSERT_LT(jolt(carInView) / seconds, 0.3f) << rate;
    }
  }
}

// The shake wanders at random, yet it must not draw from the game's own random stream. Otherwise
// 144 frames a second would use up more numbers than 30, and the same run would play out
// differently.
TEST_F(Following, ShakesAtSpeedWithoutChangingTheRunAtAnyFrameRate) {
  std::vector<std::uint32_t> nextRandom;
  for (const int rate : {30, 144}) {
    Spawn();
    CameraPreset& view = Follower->CameraPresets.at(Follower->ActivePresetIndex());
    // Low thresholds bring on the full shake within the four seconds of driving, and a wide radius
    // makes it easy to measure.
    view.MinSpeedForStartShake = 5;
    view.MaxSpeedForMaxShake = 15;
    view.ShakeCameraRadius = Vec2{0.5f};
    view.ShakeSpeed = 4;
    // Both runs start the stream from the same seed, so the number drawn after each can be
    // compared.
    Random() = RandomStream(7);
    Press(Key::Up);
    float most = 0;
    for (int frame = 0; frame < rate * 4; ++frame) {
      RunFrames(1, 1 / float(rate));
      most = std::max(most, std::abs(Follower->CameraParentTransform->LocalPosition().x));
    }
    Release(Key::Up);
    EXPECT_GT(most, 0.05f) << rate;
    // The radius is a hard limit for the sideways shake; the small allowance is for rounding only.
    EXPECT_LE(most, view.ShakeCameraRadius.x + 1e-4f) << rate;
    // Drawn after 120 frames in one run and 576 in the other. The two agree only if the game has
    // taken equally many numbers before.
    nextRandom.push_back(Random().Bits());
  }
  EXPECT_EQ(nextRandom[0], nextRandom[1]) << "the game's random numbers are the same whatever the frame rate";
}

// A change of view is a glide, so just after the key the lens is still within a metre of its old
// place, and only seconds later is it more than two away. A new Spawn instead starts at the
// remembered view, with no glide.
TEST_F(Following, GlidesThroughItsViewsAndRemembersTheLast) {
  Spawn();
  ASSERT_GE(Follower->CameraPresets.size(), 3u);
  const Vec3 first = LensPlace();
  Type(Key::C);
  EXPECT_THAT(LensPlace(), IsNear(first, 1));
  RunSeconds(3);
  const Vec3 second = LensPlace();
  EXPECT_GT(glm::distance(first, second), 2);
  Spawn();
  EXPECT_THAT(LensPlace(), IsNear(second, 0.05f));

  // The view is at index 1 here, so two more presses reach the first-person one, and the press
  // after that wraps round to 0.
  Type(Key::C);
  Type(Key::C);
  RunSeconds(3);
  EXPECT_THAT(LensPlace(), IsNear(Car->FirstPersonCameraPos->LocalPosition(), 0.01f));
  Type(Key::C);
  // The fallback of -1 tells a missing entry from a stored 0.
  EXPECT_EQ(StoredSettings::GetInt("CameraIndex0", -1), 0);
}

TEST_F(Following, CopesWithViewsThatCannotBeUsed) {
  for (const int stored : {-1, 99}) {
    // One index below the range and one above it: both must fall back to the first view and not
    // reach outside the list.
    StoredSettings::SetInt("CameraIndex0", stored);
    Spawn();
    EXPECT_EQ(Follower->ActivePresetIndex(), 0);
  }
  // Without an eye the first-person view has nowhere to sit. The presses go to 1, to 2 and then
  // past it to 0.
  Car->FirstPersonCameraPos = nullptr;
  for (int i = 0; i < 3; ++i) Type(Key::C);
  EXPECT_EQ(Follower->ActivePresetIndex(), 0) << "the first-person view is passed over";

  // An empty range of sizes would make the car's share of it a division by zero. The next press
  // goes from view 0 to this one, and the place must still be a finite number.
  Follower->CameraPresets[1].MaxTargetVehicleSize = Follower->CameraPresets[1].MinTargetVehicleSize;
  Type(Key::C);
  EXPECT_TRUE(IsFinite(LensPlace()));

  // With no eye, no view is usable now, so the search for the next one has to end without finding
  // any.
  for (CameraPreset& view : Follower->CameraPresets) view.IsFirstPerson = true;
  Type(Key::C);
  EXPECT_TRUE(IsFinite(LensPlace()));
}

// The first car leaves the first-person view stored and the head leaning aside. The second car
// cannot use that view, so the rig moves on to 0, stores that, and must not carry the lean over.
TEST_F(Following, AnotherCarWithoutAnEyeGetsTheNextViewWithTheHeadBackInPlace) {
  Spawn();
  BackUpInTheDriversSeat();
  ASSERT_GT(std::abs(Follower->HorizontalRotation->LocalPosition().x), 0.1f) << "looking back over a shoulder";

  // The eye is removed in the template, before the car is spawned, so the rig never sees this car
  // with one.
  Spawn({}, CarTemplate("hatchback", [](CarRig& rig) { rig.Car.FirstPersonCameraPos = nullptr; }));
  EXPECT_EQ(Follower->ActivePresetIndex(), 0);
  EXPECT_EQ(StoredSettings::GetInt("CameraIndex0", -1), 0);
  EXPECT_THAT(Follower->HorizontalRotation->LocalPosition(), IsNear(Vec3{}, 1e-4f));
}

TEST_F(Following, TurnsByHandUntilTheCarHasDrivenOnAndLooksBackInReverse) {
  Spawn();
  Drag({600, 400}, {690, 400});
  EXPECT_NEAR(Follower->TargetHorizontalRotation(), 90, 1e-3f) << "a degree a pixel";
  Lift();
  // The car stands, so the hand-set angle has to last through all six seconds.
  RunSeconds(6);
  // The camera also looks down a little. Flattening the direction leaves only the heading to
  // compare.
  EXPECT_THAT(Normalized(Flattened(Lens().Forward())), IsNear(Axis::Right, 0.02f));
  Press(Key::Up);
  RunSeconds(3.5f);
  EXPECT_THAT(Normalized(Flattened(Lens().Forward())), IsNear(Axis::Forward, 0.02f));
  Release(Key::Up);
  Press(Key::Down);
  // Long enough to brake from the drive before, start backing up and let the view swing round.
  RunSeconds(5);
  EXPECT_THAT(Normalized(Flattened(Lens().Forward())), IsNear(-Axis::Forward, 0.02f));
}

// Up to 90 degrees only the multiplier counts: 60 gives 60 / 4 = 15. Beyond that the rest is
// blended in: 135 is half of the way to 180, so 33.75 + 101.25 / 2 = 84.4, and 170 gives 42.5 +
// 127.5 * 8 / 9 = 155.8.
TEST_F(Following, SwingsRoundByAShareOfTheSlideAndAllOfItWhenSlidingBackward) {
  struct Case {
    float Slide;  // degrees between the heading and the velocity
    float Yaw;
  };
  // With a quarter of the slide: a/4 + 3a/4 of the way from 90 to 180 degrees.
  for (const Case& c : {Case{60, 15}, {-60, -15}, {135, 33.75f + 101.25f / 2}, {170, 42.5f + 127.5f * 8 / 9}}) {
    SCOPED_TRACE(c.Slide);
    Spawn();
    View().AdditionalRotationMultiplier = 0.25f;
    Car->RB().Velocity = AngleAxis(c.Slide, Axis::Up) * Car->Owner().Forward() * 12.0f;
    RunFrames(1);
    ASSERT_NEAR(Car->VelocityAngle(), c.Slide, 2);
    // With time stopped the car no longer moves, so the angle read below is the one the rig used
    // in this frame.
    Time::SetScale(0);
    RunFrames(1);
    const float a = Car->VelocityAngle();
    // The slide is seldom exactly the one asked for, so the expected yaw is scaled by the measured
    // angle: 58 degrees where 60 were set expects 14.5 instead of 15.
    EXPECT_NEAR(Follower->TargetHorizontalRotation(), c.Yaw * a / c.Slide, std::abs(c.Yaw) * 0.04f);
    Time::SetScale(1);
  }
}

TEST_F(Following, DropsBackAsTheCarGainsSpeedAndClosesInAsItBrakes) {
  Spawn();
  // Shake and obstacles move the camera too. With both off, the push of the speed is all that
  // Shift can show.
  View().EnableShake = false;
  View().CheckObstacles = false;
  View().GForceLerp = 1;
  View().AccelerationGForceMultiplier = 20;
  View().BrakeGForceMultiplier = 10;
  Press(Key::Up);
  RunSeconds(1.5f);
  ASSERT_GT(Follower->CarSpeedDelta(), 0.01f);
  // Gaining speed gives a negative shift, which is backward. A delta of 0.05 expects -1, with a
  // tenth of that either way.
  EXPECT_NEAR(Shift(), -20 * Follower->CarSpeedDelta(), 0.1f * 20 * Follower->CarSpeedDelta());
  Release(Key::Up);
  Press(Key::Down);
  RunSeconds(0.5f);
  ASSERT_LT(Follower->CarSpeedDelta(), -0.01f);
  // Braking makes the delta negative and so the shift positive: -0.05 expects 0.5 forward. The
  // minus in the tolerance keeps it above zero.
  EXPECT_NEAR(Shift(), -10 * Follower->CarSpeedDelta(), -0.1f * 10 * Follower->CarSpeedDelta());
  Release(Key::Down);
}

TEST_F(Following, WidensTheViewWithSpeed) {
  Spawn();
  View().StandardFOV = 60;
  View().SpeedFOVOffset = 30;
  // So high a rate covers the whole gap in one frame, which lets each speed be checked after a
  // single one.
  View().ChangeFovSpeed = 1e4f;
  for (const float speed : {0.0f, 20.0f, 50.0f}) {
    Car->RB().Velocity = Car->Owner().Forward() * speed;
    RunFrames(1);
    // Uses the speed the car reports after the frame, not the one set. At 50 the view widens by
    // half of the offset, to 75 degrees.
    EXPECT_NEAR(Follower->MainCamera->FieldOfView, 60 + 30 * Car->CurrentSpeed() / 100, 0.01f) << speed;
  }
}

TEST_F(Following, StaysInFrontOfWallsButNotOfLooseThings) {
  Spawn();
  // The closest approach would otherwise keep the lens away from the car even with a wall between
  // them, so it is removed for the first check.
  Follower->ClosestApproach = 0;
  const Vec3 free = LensPlace();
  // One deep and centred at -4, the wall has its near face at -3.5, and the lens must come to this
  // side of it.
  Object& wall = AddBlock({0, 5, -4}, {20, 10, 1}).Owner();
  RunFrames(2);
  EXPECT_GT(LensPlace().z, -3.5f);
  // The closest approach wins over the wall: the lens stays 5 from the rig, although the wall is
  // nearer than that.
  Follower->ClosestApproach = 5;
  RunFrames(2);
  EXPECT_NEAR(glm::distance(Lens().Position(), Follower->Owner().Position()), 5, 0.05f);
  // A rigid body makes the same block a loose thing, even a kinematic one, and the camera goes
  // back to its free place behind it.
  wall.Add<RigidBody>().IsKinematic = true;
  RunFrames(2);
  EXPECT_THAT(LensPlace(), IsNear(free, 0.05f));
}

TEST_F(Following, PitchesAgainstTheDragWithinTheViewsLimits) {
  struct Case {
    float DragDown;  // pixels
    float Pitch;     // degrees, positive looking down
  };
  // A degree a pixel with the sign turned round, until a limit stops it: 8 gives -8, while 100
  // stops at -15 and -100 at 40.
  for (const Case& c : {Case{8, -8}, {-12, 12}, {100, -15}, {-100, 40}}) {
    SCOPED_TRACE(c.DragDown);
    Spawn();
    View().MinVerticalAngle = -15;
    View().MaxVerticalAngle = 40;
    Drag({600, 400}, {600, 400 + c.DragDown});
    RunSeconds(2);  // the car stands, so the angle holds
    // The pitch is worked out from where the pivot's forward axis points, which avoids reading
    // angles out of the quaternion.
    const Vec3 look = Follower->VerticalRotation->LocalRotation() * Axis::Forward;
    EXPECT_NEAR(std::atan2(-look.y, look.z) * RadToDeg, c.Pitch, 0.3f);
    Lift();
  }
}

TEST_F(Following, LooksBackInReverseOverTheShoulderAwayFromTheEye) {
  struct Case {
    bool IsFirstPerson;
    float EyeX;  // m, to the right of the car's middle
    float Yaw;
  };
  for (const Case& c : {Case{false, 0.4f, 180}, {true, 0.4f, -180}, {true, -0.4f, 180}}) {
    SCOPED_TRACE(c.EyeX);
    // The case before may have left the first-person view stored, and the three presses below
    // count from view 0.
    StoredSettings::SetInt("CameraIndex0", 0);
    Spawn();
    Object& eye = *Car->FirstPersonCameraPos;
    eye.SetLocalPosition({c.EyeX, eye.LocalPosition().y, eye.LocalPosition().z});
    if (c.IsFirstPerson) {
      for (int i = 0; i < 3; ++i) Type(Key::C);
    }
    ASSERT_EQ(Follower->ActivePreset().IsFirstPerson, c.IsFirstPerson);
    Press(Key::Down);
    RunSeconds(4);
    // The sign matters although both turns end facing back: it decides which way the head goes
    // round. With the eye at 0.4 to the right the yaw is -180, so the head turns over the left
    // shoulder.
    EXPECT_EQ(Follower->TargetHorizontalRotation(), c.Yaw);
    // A head turns no further than its limit, and leans out to that side.
    const float aside = c.IsFirstPerson ? View().LookingBackXOffset * Sign(c.Yaw) : 0;
    EXPECT_NEAR(Follower->HorizontalRotation->LocalPosition().x, aside, 0.01f);
    Release(Key::Down);
  }
}

TEST_F(Following, AHeadTurnedBackFacesAheadWhenItsViewComesRoundAgain) {
  Spawn();
  BackUpInTheDriversSeat();
  // A car still rolling backward would make the camera look back again. At rest, whatever turn is
  // left comes from the view change alone.
  Car->RB().Velocity = Car->RB().AngularVelocity = {};
  // Four presses go once round the views and end on the same one.
  for (int i = 0; i < 4; ++i) Type(Key::C);
  ASSERT_TRUE(Follower->ActivePreset().IsFirstPerson);
  EXPECT_NEAR(Follower->HorizontalRotation->LocalPosition().x, 0, 0.01f);
  const Vec3 look = Follower->HorizontalRotation->LocalRotation() * Axis::Forward;
  // Within about 18 degrees of straight ahead.
  EXPECT_GT(look.z, 0.95f);
}

// A reset normally turns the camera to the front, but an angle set by hand outlasts it, in the
// call itself and in the frame after.
TEST_F(Following, AResetKeepsAnAngleSetByHandWhileItHoldsAndCentresTheRigAfter) {
  Spawn();
  Drag({600, 400}, {690, 400});
  Lift();
  Car->ResetVehicle();
  EXPECT_NEAR(Follower->TargetHorizontalRotation(), 90, 1e-3f);
  RunFrames(1);
  EXPECT_NEAR(Follower->TargetHorizontalRotation(), 90, 1e-3f);

  Press(Key::Down);
  RunSeconds(5);
  Release(Key::Down);
  ASSERT_FALSE(Follower->CameraWasRotatedManually());
  ASSERT_LT((Follower->HorizontalRotation->LocalRotation() * Axis::Forward).z, 0) << "looking back";
  Car->ResetVehicle();
  EXPECT_NEAR(Follower->TargetHorizontalRotation(), 0, 1e-3f);
  // No frame has run since the reset, so the pivot must have jumped. An ease would still leave it
  // looking back, while this allows less than one degree.
  EXPECT_GT((Follower->HorizontalRotation->LocalRotation() * Axis::Forward).z, 0.9999f);
}

TEST_F(Following, GlidesToANewViewByItsRateOfTheGapEachFrame) {
  Spawn();
  RunSeconds(1);
  const Object& holder = *Follower->CameraParentTransform;
  const Vec3 from = holder.LocalPosition();
  // No frame is run after this call, so the movement measured below is the one step it takes
  // itself. At a delta of 1/60 that is 5 / 60, or 0.083 of the gap.
  Follower->SetNextCamera();
  const Vec3 target = View().GetLocalPosition(Car->Size());
  ASSERT_GT(glm::distance(from, target), 1);
  EXPECT_NEAR(glm::distance(from, holder.LocalPosition()) / glm::distance(from, target), Time::Delta() * 5, 0.002f)
      << "at the rig's default rate of 5 a second";
}

TEST_F(Following, LooksBackAsSoonAsTheCarCreepsBackward) {
  Spawn();
  Press(Key::Down);
  ASSERT_TRUE(RunUntil([&] { return Car->CurrentGear() < 0; }, 1));
  for (int frame = 0; frame < 3; ++frame) {
    // Set before every frame to hold the car at a creep, which the throttle would soon outgrow.
    // Squared it is about 0.2, well below the 1 asserted after the loop, and reverse gear must
    // still turn the view.
    Car->RB().Velocity = -Car->Owner().Forward() * 0.45f;
    RunFrames(1);
  }
  ASSERT_LT(LengthSquared(Flattened(Car->RB().Velocity)), 1);
  EXPECT_EQ(Follower->TargetHorizontalRotation(), 180);
  Release(Key::Down);
}

// Half of the engine's health is taken, so it gives less than full throttle. With a healthy engine
// the boost's share would be near 1, and scaling it by the throttle would not show.
TEST_F(Following, BoostWidensTheViewByAsMuchThrottleAsTheEngineGives) {
  Spawn();
  Car->Engine.EnableBoost = true;
  DamageableObject& engine = *Car->EngineDamageableObject;
  engine.MaxDamage = Infinity;
  engine.SetDamage(engine.Health * 0.5f);
  Press(Key::Up);
  Press(Key::LeftAlt);
  ASSERT_TRUE(RunUntil([&] { return Car->InBoost(); }, 1));
  const CameraPreset& view = View();
  for (int frame = 0; frame < 10; ++frame) {
    const float before = Follower->MainCamera->FieldOfView;
    RunFrames(1);
    ASSERT_TRUE(Car->InBoost());
    ASSERT_LT(Car->CurrentAcceleration(), 0.9f);
    const float boost = (view.BoostFOV - view.StandardFOV) * Car->CurrentAcceleration();
    const float goal = view.StandardFOV + boost + Clamp01(Car->CurrentSpeed() / 100) * view.SpeedFOVOffset;
    // The field of view closes a fixed share of the gap in each frame, so it is checked against
    // one such step from the value before. A boost worth 20 degrees at a throttle of 0.5 adds 10
    // to the goal.
    EXPECT_NEAR(Follower->MainCamera->FieldOfView, Lerp(before, goal, view.ChangeFovSpeed * FrameTime), 0.05f);
  }
}

TEST_F(Following, AShakeSettlesHomeAtFullPaceOnceTheCarIsSlow) {
  Spawn();
  CameraPreset& view = View();
  view.EnableShake = true;
  view.MinSpeedForStartShake = 5;
  view.MaxSpeedForMaxShake = 10;
  view.ShakeSpeed = 1;
  view.ShakeCameraRadius = {0.3f, 0.3f};
  const auto shake = [&] {
    return glm::length(Vec2(Follower->CameraParentTransform->LocalPosition() - view.GetLocalPosition(Car->Size())));
  };
  // With the range at 5 to 100, a speed of 12 earns only 7 / 95 of the shake. With radii of 0.3 on
  // both axes, at most 0.42 across the corner, that is about 0.03.
  view.MaxSpeedForMaxShake = 100;
  SpeedUpTo(12);
  float fastest = 0;
  // The car goes on gaining speed, so the highest speed is noted at each sample and the bound is
  // worked out from it afterwards.
  const float gentlest = Most(1.5f, [&] { return (fastest = std::max(fastest, Speed()), shake()); });
  EXPECT_LT(gentlest, 0.3f * std::sqrt(2.0f) * (fastest - 5) / 95) << "it reaches out by its share of full shake";
  view.MaxSpeedForMaxShake = 10;
  EXPECT_GT(Most(1, shake), 0.05f);
  Release(Key::Up);
  Press(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return Speed() < 1; }, 10));
  // At full pace a shake speed of 1 brings back even the farthest offset, 0.42, in under half a
  // second. A pace scaled by the car's speed would stall here.
  RunSeconds(0.5f);
  EXPECT_LT(shake(), 1e-3f);
  Release(Key::Space);
}

TEST_F(Following, TheRigJumpsToTheCarAndTurnsWithItWhenItIsBound) {
  Spawn();
  Car->Owner().SetWorldPose({{20, 0, 30}, AngleAxis(120, Axis::Up)});
  ASSERT_TRUE(Follower->Initialize(Car.Get()));
  // Checked with no frame in between, so binding has to place the rig at once and not let it glide
  // from the old spot.
  EXPECT_THAT(Follower->Owner().Position(), IsNear(Car->Owner().TransformPoint(Car->Bounds().Center()), 1e-3f));
  // A quaternion and its negative are the same rotation, so the sign of the product is ignored.
  EXPECT_GT(std::abs(glm::dot(Follower->Owner().Rotation(), Car->Owner().Rotation())), 0.99999f);
}

TEST_F(Following, GivesTheCameraBackItsFieldOfViewWhenItLetsGo) {
  Spawn();
  // The rig notes the camera's field of view when it is bound. It must let go first, or the 33
  // would count as a value of its own.
  Follower->Uninitialize();
  Follower->MainCamera->FieldOfView = 33;
  ASSERT_TRUE(Follower->Initialize(Car.Get()));
  RunSeconds(1);
  ASSERT_GT(Follower->MainCamera->FieldOfView, 50) << "the view's own";
  Follower->Uninitialize();
  EXPECT_EQ(Follower->MainCamera->FieldOfView, 33);
}

TEST_F(Following, WithoutACameraItTakesTheScenesMainOneOrMakesOne) {
  Spawn();
  Camera& own = *Follower->MainCamera;
  Camera& front = Object::Create("Front").Add<Camera>();
  // The higher depth puts this camera in front, which decides the choice over the rig's former
  // one.
  front.Depth = own.Depth + 1;
  Follower->MainCamera = nullptr;
  ASSERT_TRUE(Follower->Initialize(Car.Get()));
  EXPECT_EQ(Follower->MainCamera.Get(), &front) << "the one in front, tagged or not";

  for (Camera* camera : {&own, &front}) camera->Owner().Destroy();
  Follower->MainCamera = nullptr;
  // Gives the destroyed cameras a frame to go before the rig searches again.
  RunFrames(1);
  ASSERT_TRUE(Follower->Initialize(Car.Get()));
  ASSERT_TRUE(Follower->MainCamera);
  const Object& made = Follower->MainCamera->Owner();
  EXPECT_EQ(made.Tag, "MainCamera");
  EXPECT_EQ(made.Parent(), Follower->CameraParentTransform.Get());
  EXPECT_THAT(made.LocalPosition(), IsNear(Vec3{}, 1e-5f));
}

TEST_F(Following, AHandTurnStartsFromStraightAheadOnceTheLastHasRunOut) {
  Spawn();
  Press(Key::Down);
  RunSeconds(3);
  ASSERT_NEAR(Follower->TargetHorizontalRotation(), 180, 1e-3f) << "looking back";
  Drag({600, 400}, {630, 400});
  // The drag counts from straight ahead: 30, and not 180 + 30 = 210.
  EXPECT_NEAR(Follower->TargetHorizontalRotation(), 30, 1e-3f);
  Lift();
  Release(Key::Down);
}

TEST_F(Following, SwingsRoundOnlyOnTheGroundAndHoldsItsAngleAtWalkingPace) {
  Spawn();
  View().AdditionalRotationMultiplier = 0.5f;
  const auto slideAt = [&](float speed) {
    for (int step = 0; step < 2; ++step) {
      // The tyres pull the velocity toward the heading, so the slide is set again before each
      // step.
      Car->RB().Velocity = AngleAxis(60.0f, Axis::Up) * Car->Owner().Forward() * speed;
      RunSteps(1);
    }
    return Follower->TargetHorizontalRotation();
  };
  ASSERT_NEAR(slideAt(10), 30, 1) << "half of the slide";
  // The calls build on each other: this one has to find the 30 left by the call before it.
  EXPECT_NEAR(slideAt(0.8f), 30, 1) << "too slow to tell: it keeps the angle";
  EXPECT_NEAR(slideAt(0.2f), 0, 1e-3f) << "all but still";
  // Brings the angle back to 30, so that the fall to 0 in the air can be seen.
  ASSERT_NEAR(slideAt(10), 30, 1);
  Car->Owner().SetPosition(Car->Owner().Position() + Axis::Up * 5.0f);
  EXPECT_NEAR(slideAt(10), 0, 1e-3f) << "in the air";
}

TEST_F(Following, LeadsTheCarByItsShareOfFullSpeedAndLooksRoundWhileTheGameIsPaused) {
  Spawn();
  View().VelocityMultiplier = 10;
  Car->RB().Velocity = Car->Owner().Forward() * 50.0f;
  RunSteps(1);
  const Vec3 point = Car->Owner().TransformPoint(Car->Bounds().Center());
  // At a speed of 50 the rig leads by 10 * 50 / 100 = 5 along the car's heading.
  EXPECT_THAT(Follower->Owner().Position(),
              IsNear(point + Car->Owner().Forward() * (10 * Car->CurrentSpeed() / 100), 1e-3f));

  Time::SetScale(0);
  Drag({600, 400}, {690, 400});
  // No game time passes in these frames, so a turn scaled by it would stay at zero.
  RunFrames(30);
  Lift();
  EXPECT_GT(glm::angle(Follower->HorizontalRotation->LocalRotation()) * RadToDeg, 45) << "the pivots turn in real time";
  Time::SetScale(1);
}

TEST_F(Following, AViewThatTurnsOnlyAboutTheUprightStaysLevelWhenTheCarPitches) {
  // The pitch is applied first and the quarter turn after it, so the car heads along Axis::Right
  // with its nose up. High in the air, no ground can level it.
  Spawn({{0, 30, 0}, AngleAxis(90, Axis::Up) * AngleAxis(-20, Axis::Right)});
  Car->Owner().Require<FlightAssist>().SetEnabled(false);  // which would level it
  View().EnableRotation = true;
  View().OnlyYRotation = true;
  RunSeconds(1);
  ASSERT_GT(std::abs(Car->Owner().Forward().y), 0.2f) << "its nose is up";
  EXPECT_THAT(Follower->Owner().Forward(), IsNear(Axis::Right, 0.02f));
}

// The rig rolls with a banked road only past 30 degrees, and by the share of the way from 30 to 90 that it is past.
TEST_F(Following, StaysLevelOnABankUpToThirtyDegreesAndLeansWithItBeyond) {
  // At 45 degrees the share is 15 / 60 = 0.25. Three parts of upright mixed with one of the
  // ground's normal lean by atan(0.177 / 0.927), which is 10.8 degrees.
  for (const auto& [bank, roll] : {std::pair{20.0f, 0.0f}, {45.0f, 10.8f}}) {
    const Quat banked = AngleAxis(bank, Axis::Forward);
    Object& sheet = AddSheet({{0, 100, 0}, banked}).Owner();
    Spawn({{0, 100.05f, 0}, banked});
    RunSeconds(1);
    ASSERT_TRUE(Car->VehicleIsGrounded()) << bank;
    ASSERT_NEAR(Angle(Car->GroundNormal(), Axis::Up), bank, 1) << "it stands on the bank";
    EXPECT_NEAR(Angle(Follower->Owner().Up(), Axis::Up), roll, 1) << bank;
    // Both banks lie in the same place, so the first has to go before the next is laid.
    sheet.Destroy();
  }
}

TEST_F(Following, ShakesAtItsShareOfSpeedAndSettlesAtOnceWhenShakingIsSwitchedOff) {
  Spawn();
  CameraPreset& view = View();
  view.MinSpeedForStartShake = 10;
  view.MaxSpeedForMaxShake = 30;
  view.ShakeSpeed = 2;
  const auto offset = [&] {
    return Follower->CameraParentTransform->LocalPosition() - view.GetLocalPosition(Car->Size());
  };
  float fastest = 0, highest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Car->RB().Velocity = Car->Owner().Forward() * 20.0f;  // half the way to full shake
    const Vec3 before = offset();
    RunFrames(1);
    const Vec3 moved = offset() - before;  // across: the push of the speed is along
    fastest = std::max(fastest, glm::length(Vec2{moved.x, moved.y}));
    highest = std::max(highest, std::abs(offset().y));
  }
  // Half of the shake means half of its pace: 0.5 * 2 = 1 a second, or about 0.017 in a frame of
  // 1/60. The lower bound shows that this pace is really reached.
  EXPECT_LE(fastest, 0.5f * view.ShakeSpeed * FrameTime * 1.01f);
  EXPECT_GT(fastest, 0.5f * view.ShakeSpeed * FrameTime * 0.9f);
  EXPECT_GT(highest, 0.005f) << "up and down as well as to the sides";
  view.EnableShake = false;
  // The car is still fast here, so only the switch can have ended the shake.
  RunFrames(2);
  EXPECT_NEAR(offset().x, 0, 1e-5f);
}

TEST_F(Following, AViewWithOneMarkerKeepsToItAndAFirstPersonViewSitsAtTheEye) {
  Object& rig = Object::Create("Rig");
  CameraPreset view;
  view.MinCameraLocalPosition = rig.AddChild("Near", {0, 2, -5});
  view.Init();
  // A size of 40 would lead toward the far marker, but there is none, so the near place comes back
  // unchanged.
  EXPECT_EQ(view.GetLocalPosition(40), Vec3(0, 2, -5)) << "without a far marker, far is near";
  view.IsFirstPerson = true;
  EXPECT_EQ(view.GetLocalPosition(20), Vec3{});
  EXPECT_EQ(view.GetLocalRotation(20), Quat{});
}

TEST_F(Following, AHeadTurnedByHandRightToItsLimitStaysWhereItWas) {
  Spawn();
  for (int i = 0; i < 3; ++i) Type(Key::C);
  ASSERT_TRUE(Follower->ActivePreset().IsFirstPerson);
  RunSeconds(2);
  const float limit = View().LookingBackLimitAngle;
  // A pixel is a degree, so the finger stops exactly at the limit and stays down. The lean begins
  // only beyond it, and one more pixel brings the whole of it.
  Hold({400, 400});
  Slide({400 + limit, 400});
  RunFrames(30);
  ASSERT_EQ(Follower->TargetHorizontalRotation(), limit);
  EXPECT_NEAR(Follower->HorizontalRotation->LocalPosition().x, 0, 1e-4f);
  Slide({401 + limit, 400});
  RunSeconds(2);
  Lift();
  EXPECT_NEAR(Follower->HorizontalRotation->LocalPosition().x, View().LookingBackXOffset, 0.01f) << "one degree more";
}

}  // namespace
}  // namespace wd::Vantor
