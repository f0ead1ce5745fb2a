/*
 * Puts simulated fingers, keys, gamepad axes and tilt through the on-screen controls and checks
 * what the driver's input makes of them, or how the car then moves. Most tests begin with Show,
 * which spawns a car and picks one of the three schemes. Fingers go by number and stay down until
 * they are lifted, so several can act at once and a test has to let go of what it holds. Where a
 * test writes the car's velocity, it does so just before a frame, because the car's own physics
 * changes it from then on.
 */
#include <utility>

#include "engine/io/stored_settings.h"
#include "engine/scene/application.h"
#include "engine/ui/layout.h"
#include "vehicle/base/settings.h"
#include "vehicle/driving_test.h"
#include "vehicle/input/input_helper.h"
#include "vehicle/ui/mobile_stick_ui.h"
#include "vehicle/ui/mobile_ui.h"
#include "vehicle/ui/steer_wheel_ui.h"

namespace wd::Vantor {
namespace {

using testing::ElementsAre;

// The order matters: the values serve as indices into the screen's AllControls and are what is
// stored under "MobileControlsIndex".
enum Scheme { Buttons, Wheel, Tilting };

class Controls : public DrivingTest {
 protected:
  // Starts with a fresh car, which is also what brings the heading back to zero between the passes
  // of a loop.
  void Show(Scheme scheme) {
    Spawn();
    UI::MobileUI::Instance().SelectControl(scheme);
    RunFrames(1);
  }
  // The side is -1 for left and 1 for right. Multiplied by it, a turn the right way is positive: a
  // heading of -30 on the left counts as 30.
  void ExpectDrivesAndTurns(float side) {
    RunSeconds(1.8f);
    EXPECT_GT(Speed(), 8);
    EXPECT_GT(Heading() * side, 25);
  }
  /// Takes it at the top and turns it clockwise; or, from a turn already made, carries on.
  void TurnWheel(float degrees, int finger, float from = 0) {
    const Vec2 center = PointOn("SteeringWheel");
    // A finger already on the wheel must not come down again, so a later turn passes the angle it
    // has reached as its start.
    if (from == 0) Hold(center + Vec2{0, 100}, finger);
    for (int i = 1; i <= 10; ++i) {
      // Ten small steps keep the direction clear. A single jump to -250 degrees would land on the
      // same point as 110 the other way; in steps of 25 the wheel can add up the turn. Zero is at
      // the top, hence sine for x and cosine for y.
      const float angle = (from + degrees * float(i) / 10) * DegToRad;
      Slide(center + Vec2{std::sin(angle), std::cos(angle)} * 100.0f, finger);
    }
  }
};

TEST_F(Controls, ButtonsSteerBesideTheThrottle) {
  for (const auto& [name, side] : {std::pair{"Left", -1.0f}, {"Right", 1.0f}}) {
    Show(Buttons);
    Hold("Throttle", 0);
    Hold(name, 1);
    ExpectDrivesAndTurns(side);
    Lift(1);
    // Lifting the steering finger must end the steering alone, with the other finger still on the
    // throttle.
    EXPECT_EQ(Driver->TargetHorizontal, 0);
    EXPECT_EQ(Driver->Acceleration(), 1);
    EXPECT_FALSE(Follower->CameraWasRotatedManually());
    Lift(0);
  }
}

TEST_F(Controls, WheelSteersBesideTheThrottleAndCentresItself) {
  Show(Wheel);
  TurnWheel(50, 1);
  // Half of the steering at 50 degrees puts this wheel's lock at 100. The turn of -250 below goes
  // far beyond it and is held at -1.
  EXPECT_NEAR(Driver->TargetHorizontal, 0.5f, 0.01f);
  Lift(1);
  TurnWheel(-250, 1);
  EXPECT_EQ(Driver->TargetHorizontal, -1);
  Hold("Throttle", 0);
  ExpectDrivesAndTurns(-1);
  Lift(1);
  RunSeconds(0.6f);
  EXPECT_NEAR(Driver->Horizontal(), 0, 0.02f);
}

TEST_F(Controls, TheWheelStopsAtItsLockFollowsTheNearestFingerAndTurnsBack) {
  Show(Wheel);
  // A finger away from the wheel is down first, so a wheel that followed the first finger and not
  // the nearest would not turn.
  Hold({600, 400}, 2);
  TurnWheel(-250, 1);
  // The lock keeps the wheel at -100, so 50 back gives -50, or half. Counting from -250 would
  // leave it at -200 and still fully turned.
  TurnWheel(50, 1, -250);
  EXPECT_NEAR(Driver->TargetHorizontal, -0.5f, 0.01f) << "turned back from its lock, not from 250 degrees";
  Lift(1);
  const auto& wheel = *Scene::Find<UI::SteerWheelUI>();
  const float held = wheel.CurrentSteerAngle();
  RunFrames(1);
  // The wheel's angle is positive for a left turn, so it falls on the way back. Finger 2 is still
  // down and must not hold it.
  EXPECT_NEAR(held - wheel.CurrentSteerAngle(), wheel.SteerWheelToDefaultSpeed * Time::Delta(), 1e-3f);
  Lift(2);
  EXPECT_EQ(Object::Create("Spare").Add<UI::SteerWheelUI>().SteerWheelToDefaultSpeed, 360)
      << "an untuned wheel turns back a full turn a second";
}

TEST_F(Controls, TiltWithTheDefaultsHasAFiveDegreeDeadZoneAndFullLockFortyFiveBeyond) {
  auto& input = Object::Create("Input").Add<CarControllerInput>();
  auto& tilt = Object::Create("Tilt").Add<UI::AccelerometerControls>();
  tilt.Init(input);
  // Beyond the dead zone of 5 the next 45 degrees make up the range: 50 gives 45 / 45 = 1, -20
  // gives -15 / 45, and -60 would pass -1 and is held there.
  for (const auto& [degrees, steering] : {std::pair{4.0f, 0.0f}, {50.0f, 1.0f}, {-20.0f, -1.0f / 3}, {-60.0f, -1.0f}}) {
    InputSystem::Get().SetAcceleration({degrees / 90, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(input.TargetHorizontal, steering, 1e-4f) << degrees;
  }
}

TEST_F(Controls, TiltSteersBeyondItsDeadZoneWithOrWithoutAFinger) {
  Show(Tilting);
  // The scheme has its own tuning: with the defaults, 15 degrees would give only 10 / 45 = 0.22
  // and not a third.
  for (const auto& [degrees, steering] : {std::pair{2.0f, 0.0f}, {-15.0f, -1.0f / 3}, {60.0f, 1.0f}}) {
    InputSystem::Get().SetAcceleration({degrees / 90, 0, 0});
    // Steering slews at 10 a second, so even the step from -1/3 to 1 is over within 0.14 seconds.
    RunSeconds(0.3f);
    EXPECT_NEAR(Driver->Horizontal(), steering, 0.001f);
  }
  // The last pass has left the tilt at 60 degrees, which is the full right turn expected here.
  Hold("Throttle");
  ExpectDrivesAndTurns(1);
}

TEST_F(Controls, SteeringKeysTiltAPhoneWithoutASensor) {
  Show(Tilting);
  Hold("Throttle");
  // Under the button scheme a finger on the throttle shuts the steering keys out. Here they have
  // to work beside it.
  Press(Key::Left);
  ExpectDrivesAndTurns(-1);
}

TEST_F(Controls, KeysAndGamepadDriveUnderEveryScheme) {
  for (const Scheme scheme : {Buttons, Wheel, Tilting}) {
    SCOPED_TRACE(scheme);
    for (const bool usesBindings : {false, true}) {
      Show(scheme);
      // Set after Show, which spawns anew, and before the keys go down, so that one path alone
      // handles them.
      Driver->UseBindingsFromInputManager = usesBindings;
      Press(Key::Up);
      Press(Key::Left);
      ExpectDrivesAndTurns(-1);
      // Keys stay down across a respawn unless they are released, and would run into the next
      // pass.
      InputSystem::Get().ReleaseAll();
    }
    Show(scheme);
    InputSystem::Get().SetAnalog(Analog::RightTrigger, 1);
    InputSystem::Get().SetAnalog(Analog::LeftX, 1);
    ExpectDrivesAndTurns(1);
    InputSystem::Get().ReleaseAll();
  }
}

TEST_F(Controls, KeysSetEachControlValueByEitherPath) {
  Show(Buttons);
  EXPECT_TRUE(Driver->IsFirstPlayer());
  using Values = std::tuple<float, float, float, bool, bool>;
  // The values are compared as a whole, so a key that also moved some other control would fail.
  const auto values = [&] {
    return Values{Driver->Acceleration(), Driver->BrakeReverse(), Driver->Pitch(), Driver->HandBrake(),
                  Driver->Boost()};
  };
  for (const bool usesBindings : {false, true}) {
    Driver->UseBindingsFromInputManager = usesBindings;
    for (const auto& [key, expected] : {std::pair{Key::Keypad8, Values{0, 0, 1, false, false}},
                                        {Key::Keypad2, Values{0, 0, -1, false, false}},
                                        {Key::Down, Values{0, 1, 0, false, false}},
                                        {Key::Space, Values{0, 0, 0, true, false}},
                                        {Key::LeftAlt, Values{0, 0, 0, false, true}}}) {
      Press(key);
      RunFrames(1);
      EXPECT_EQ(values(), expected) << int(key) << " " << usesBindings;
      InputSystem::Get().ReleaseAll();
      // One frame with nothing pressed clears the values before the next key.
      RunFrames(1);
    }
  }
}

TEST_F(Controls, AHeldDpadSwitchesTheSignalsOncePerPress) {
  Show(Buttons);
  Driver->UseBindingsFromInputManager = true;
  const auto& lighting = *Car->Owner().Get<CarLighting>();
  for (const auto& [key, state] : {std::pair{Key::PadRight, TurnsStates::Right},
                                   {Key::PadLeft, TurnsStates::Left},
                                   {Key::PadDown, TurnsStates::Alarm}}) {
    Press(key);
    // The key is held for four frames. A switch that acted on every frame would be worked four
    // times, where one press may count only once.
    RunFrames(4);
    EXPECT_EQ(lighting.CurrentTurnsState(), state) << int(key);
    Release(key);
    RunFrames(1);
  }
}

TEST_F(Controls, FingerTakesOverFromTheKeysAndAHiddenPedalLetsGo) {
  Show(Buttons);
  Hold("Throttle");
  Press(Key::Right);
  RunSeconds(0.3f);
  // The key has been down for 0.3 seconds, enough for full steering at 10 a second, so 0 means
  // that it is ignored.
  EXPECT_EQ(Driver->Horizontal(), 0);
  // The finger is still down on the pedal when its scheme is hidden. The throttle must drop at
  // once, or the car would drive on with nothing to release.
  UI::MobileUI::Instance().SelectControl(Wheel);
  EXPECT_EQ(Driver->Acceleration(), 0);

  Lift();
  // The key was held all along and takes effect as soon as the finger is gone: three frames of
  // 1/60 at 10 a second give 0.5.
  RunFrames(3);
  EXPECT_NEAR(Driver->Horizontal(), 0.5f, 0.001f) << "it slews at 10 a second";
}

TEST_F(Controls, OnlyAFingerThatComesDownBesideTheControlsTurnsTheCamera) {
  const Vec2 open{600, 400};
  Show(Buttons);
  Hold("Throttle", 0);
  // What counts is where a finger came down. This one leaves its pedal by 30 pixels and still
  // belongs to it.
  Slide(PointOn("Throttle") + Vec2{30, 0}, 0);
  EXPECT_FALSE(Driver->ManualCameraRotation()) << "a pedal's finger turns nothing";
  RunFrames(2);
  EXPECT_EQ(Driver->RotateTouchId(), 0) << "but it is followed";
  // A finger that comes down in the open takes the place of the one merely followed.
  Hold(open, 1);
  Slide(open + Vec2{40, 0}, 1);
  EXPECT_TRUE(Driver->ManualCameraRotation());
  EXPECT_EQ(Driver->RotateTouchId(), 1);
  // The delta is the finger's own slide in pixels; the 30 of the pedal's finger are not in it.
  EXPECT_THAT(Driver->ViewDelta(), IsNear(Vec2{40, 0}, 1e-3f));

  Hold(open + Vec2{0, 100}, 2);
  EXPECT_EQ(Driver->RotateTouchId(), 1) << "a later finger waits while one turns";
  Lift(1);
  RunFrames(1);
  EXPECT_TRUE(Driver->ManualCameraRotation());
  // The turn passes to a finger that is already down and has not moved since.
  EXPECT_EQ(Driver->RotateTouchId(), 2) << "the finger beside the controls carries on";
  Lift(2);
  RunFrames(1);
  EXPECT_FALSE(Driver->ManualCameraRotation()) << "the pedal's finger does not";
  EXPECT_EQ(Driver->RotateTouchId(), -1);
  Lift(0);
}

TEST_F(Controls, HandBrakeFollowsAPressOrASlideAsTheSchemeHasIt) {
  for (const Scheme scheme : {Buttons, Wheel, Tilting}) {
    SCOPED_TRACE(scheme);
    Show(scheme);
    Hold("Brake");
    // The finger comes from the brake without lifting. The wheel and tilt schemes take that as a
    // pull on the lever, while the button scheme wants a press of its own.
    Slide(PointOn("HandBrake"));
    EXPECT_EQ(Driver->HandBrake(), scheme != Buttons);
    if (scheme == Wheel) {
      // The switch happens with the finger over the lever. After it the loop's scheme is no longer
      // shown, so the rest of the pass is skipped.
      UI::MobileUI::Instance().SelectControl(Buttons);
      EXPECT_FALSE(Driver->HandBrake()) << "a hidden lever lets go of the finger over it";
      Lift();
      continue;
    }
    Lift();
    Hold("HandBrake");
    EXPECT_TRUE(Driver->HandBrake());
    Lift();
    EXPECT_FALSE(Driver->HandBrake());
  }
}

TEST_F(Controls, ChosenSchemeIsStoredAndWraps) {
  StoredSettings::SetInt("MobileControlsIndex", Wheel);
  Spawn();
  EXPECT_THAT(ReachableNames(), testing::Contains("SteeringWheel"));
  // Two taps lead from 1 to 2 and then round to 0.
  Tap("NextControls");
  Tap("NextControls");
  EXPECT_EQ(StoredSettings::GetInt("MobileControlsIndex", -1), Buttons);
  EXPECT_THAT(ReachableNames(), testing::Contains("Left"));
  const UI::MobileUI& screen = UI::MobileUI::Instance();
  EXPECT_EQ(screen.CurrentControlText->Text, screen.AllControls[Buttons]->Owner().Name) << "it names the scheme shown";
}

TEST_F(Controls, SchemesFitEveryScreenAndLeaveTheBannerFree) {
  for (const IVec2& screen : {IVec2{1024, 768}, IVec2{1280, 720}, IVec2{2400, 1080}}) {
    Application::Get().ScreenSize = screen;
    // The tighter side sets the scale: 1024 by 768 gives 0.8 from its width, and 2400 by 1080
    // gives 1.5 from its height.
    const float unit = std::min(float(screen.x) / 1280, float(screen.y) / 720);
    for (const Scheme scheme : {Buttons, Wheel, Tilting}) {
      Show(scheme);
      // The banner is entered first as taken space, so the controls are held apart from it just as
      // they are from each other.
      std::vector taken{Bounds::Around({screen.x / 2, 35 * unit, 0}, Vec3{480, 70, 1} * unit)};
      for (const ReachableControl& control : UiSnapshot().ReachableControls()) {
        // One pixel less in size lets neighbours touch without counting as an overlap.
        const Bounds area = Bounds::Around({control.Point, 0}, {control.Size - 1.0f, 1});
        // The least height for a finger is 9 percent of the screen's, about 69 pixels at 768.
        EXPECT_GE(control.Size.y, 0.09f * float(screen.y)) << control.Target->Name;
        for (const Bounds& other : taken) EXPECT_FALSE(area.Intersects(other)) << control.Target->Name;
        taken.push_back(area);
      }
      // The banner is one of these, so at least ten controls were reachable. It also guards
      // against an empty list passing the checks above.
      EXPECT_GE(taken.size(), 11u);
    }
  }
}

TEST_F(Controls, AWheelSchemeWithoutItsWheelAndAScreenWithoutItsInputSaySoOnce) {
  Show(Wheel);
  auto& scheme = *Scene::Find<UI::SteerWheelControls>();
  scheme.SteerWheelUI->Destroy();
  // Three frames and one error: the scheme switches itself off after the first instead of
  // complaining in each.
  RunFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("SteerWheelControls without SteerWheelUI")));
  EXPECT_FALSE(scheme.IsEnabled());
  Hold("Throttle");
  EXPECT_EQ(Driver->Acceleration(), 1) << "its pedals still work";
  // A second Init with the wheel still gone must neither repeat the error nor fail.
  scheme.Init(*Driver);
  RunFrames(2);
  EXPECT_THAT(TakeErrors(), ElementsAre());

  // The screen is looked at again after its error, so disabling must leave the component in place.
  Ref screen = Object::Create("Screen").Add<UI::MobileUI>();
  RunFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre("[Screen] MobileUI without UserInput"));
  EXPECT_FALSE(screen->IsEnabled());
}

TEST_F(Controls, CommandsWithoutACarDoNothing) {
  auto& input = Object::Create("Input").Add<CarControllerInput>();
  for (const Key key : {Key::R, Key::F2, Key::L, Key::Q, Key::X, Key::T, Key::C, Key::F, Key::LeftShift}) Press(key);
  RunFrames(1);
  EXPECT_FALSE(input.Owner().IsActive()) << "it waits for a car";
  // Called by hand because the input is inactive. The command keys are still down, so each command
  // is asked for with no car to act on.
  input.OnFrame();
}

TEST_F(Controls, ThumbStickIsClampedAndHasADeadZone) {
  Image& pad = Ui::AddBlocker(Ui::AddCanvas("Canvas"), "Stick", Place::Centered(Vec2{200}), {});
  auto& stick = pad.Owner().Add<UI::MobileStickUI>();
  stick.StickIcon = Ui::AddImage(pad.Owner(), "Knob", Place::Centered(Vec2{50}), {});
  // From the centre the finger is at (400, 20), which is cut to a length of 200: about (199.8,
  // 10). The 10 is inside the dead zone of 30 and gives 0; the other gives (199.8 - 30) / 230 =
  // 0.74.
  Drag({640, 360}, {1040, 380});
  EXPECT_THAT(stick.InputValue(), IsNear(Vec2(170.0f / 230, 0), 0.005f));
  Lift();
  EXPECT_EQ(stick.InputValue(), Vec2{});
  Drag({640, 360}, {1040, 380});
  // Hidden with the finger still on it, the stick gets no lift and has to clear its value by
  // itself. The stick's position is not part of that and stays.
  pad.Owner().SetActive(false);
  EXPECT_EQ(stick.InputValue(), Vec2{}) << "a hidden stick lets go";
  EXPECT_FALSE(stick.IsPressed());
  EXPECT_NE(stick.StickPos(), Vec2{});
}

TEST_F(Controls, AFingerThatSlidOffAPedalTakesNoTurnWhenAnotherLifts) {
  Show(Buttons);
  Hold("Throttle", 0);
  // The finger is over open space now but came down on a pedal, so it must not inherit a turn when
  // the brake's finger goes.
  Slide({600, 400}, 0);
  Hold("Brake", 1);
  Lift(1);
  RunFrames(1);
  EXPECT_FALSE(Driver->ManualCameraRotation()) << "only the lift of a turning finger hands the turn on";
  Lift(0);
}

TEST_F(Controls, TiltCountersASlideButNotUnderTheHandBrake) {
  Show(Tilting);
  // A level phone asks for no steering, so whatever the target shows comes from the slide.
  InputSystem::Get().SetAcceleration({});
  for (const bool handBrake : {false, true}) {
    SCOPED_TRACE(handBrake);
    if (handBrake) Hold("HandBrake");
    Car->RB().Velocity = AngleAxis(30.0f, Axis::Up) * Car->Owner().Forward() * 10.0f;
    RunFrames(1);
    ASSERT_EQ(Car->InHandBrake(), handBrake);
    ASSERT_GT(Car->VelocityAngle(), 20);
    // The steering goes toward the slide by its share of 90 degrees: 30 gives a third. The hand
    // brake is there to make the car slide, so under it nothing is countered.
    EXPECT_NEAR(Driver->TargetHorizontal, handBrake ? 0 : Car->VelocityAngle() / 90, 0.01f);
  }
  Lift();
}

TEST_F(Controls, AMouseTurnsTheCameraOnceItMovesMoreThanAJitter) {
  Spawn();
  // The setting is shared by the whole program, so its old value is kept and put back at the end.
  // While it is on, the mouse acts as a finger and not as a mouse.
  const bool mouseWasFinger = std::exchange(B::GameSettings().MouseIsFinger, false);
  Driver->RotateCameraWithMousePressed = false;
  // The threshold lies between these two movements, and the turn ends once the mouse is still
  // again.
  for (const auto& [move, turns] : {std::pair{0.2f, false}, {0.3f, true}}) {
    SCOPED_TRACE(move);
    InputSystem::Get().SetAnalog(Analog::MouseX, move);
    RunFrames(2);
    EXPECT_EQ(Driver->ManualCameraRotation(), turns);
    InputSystem::Get().SetAnalog(Analog::MouseX, 0);
    RunFrames(2);
    EXPECT_FALSE(Driver->ManualCameraRotation());
  }
  // The sideways part alone is below the threshold, but the movement as a whole is above it, and
  // then both parts are passed on in full.
  InputSystem::Get().SetAnalog(Analog::MouseX, 0.1f);
  InputSystem::Get().SetAnalog(Analog::MouseY, -0.4f);
  RunFrames(1);
  EXPECT_EQ(Driver->ViewDelta(), Vec2(0.1f, -0.4f));
  InputSystem::Get().SetAnalog(Analog::MouseX, 0);
  InputSystem::Get().SetAnalog(Analog::MouseY, 0);
  B::GameSettings().MouseIsFinger = mouseWasFinger;
}

TEST_F(Controls, AHeldMouseButtonKeepsTheKeysOffTheControls) {
  Spawn();
  const bool mouseWasFinger = std::exchange(B::GameSettings().MouseIsFinger, false);
  Driver->RotateCameraWithMousePressed = true;
  Press(Key::MouseLeft);
  // The key goes down while the button is held and is ignored. It needs no second press: the
  // throttle comes on once the button is released.
  Press(Key::Up);
  RunFrames(2);
  EXPECT_EQ(Driver->Acceleration(), 0);
  EXPECT_TRUE(Driver->ManualCameraRotation()) << "the held button turns the camera";
  Release(Key::MouseLeft);
  RunFrames(1);
  EXPECT_EQ(Driver->Acceleration(), 1);
  EXPECT_FALSE(Driver->ManualCameraRotation());
  B::GameSettings().MouseIsFinger = mouseWasFinger;
}

TEST(CarBindingsTest, KeysAreTheDocumentedOnes) {
  const CarBindings bindings;
  EXPECT_FALSE(bindings.UseBindingsFromInputManager);
  // Compared by position, so a binding added here needs its key at the same place in the list
  // below.
  const std::vector<Key> keys{bindings.PichUpKey,
                              bindings.PichDownKey,
                              bindings.NextGearKey,
                              bindings.PrevGearKey,
                              bindings.SwitchLightsKey,
                              bindings.SwitchLeftTurnLightsKey,
                              bindings.SwitchRightTurnLightsKey,
                              bindings.SwitchAlarmKey,
                              bindings.ConnectTrailerKey,
                              bindings.ResetCarKey,
                              bindings.RestoreCarKey,
                              bindings.ChangeViewKey,
                              bindings.HandBrakeKey,
                              bindings.BoostKey,
                              bindings.EnterExitKey};
  EXPECT_THAT(keys, ElementsAre(Key::Keypad8, Key::Keypad2, Key::LeftShift, Key::RightShift, Key::L, Key::Q, Key::E,
                                Key::X, Key::T, Key::R, Key::F2, Key::C, Key::Space, Key::LeftAlt, Key::F));
}

TEST_F(Controls, TiltLeavesASlideAloneBelowWalkingPace) {
  Show(Tilting);
  InputSystem::Get().SetAcceleration({});
  // A slide of 60 degrees would call for 60 / 90 = 0.67 at speed. Below 1 the direction of travel
  // says too little, and the steering stays at zero.
  Car->RB().Velocity = AngleAxis(60.0f, Axis::Up) * Car->Owner().Forward() * 0.8f;
  RunFrames(1);
  ASSERT_GT(std::abs(Car->VelocityAngle()), 30);
  ASSERT_LT(Car->CurrentSpeed(), 1);
  EXPECT_NEAR(Driver->TargetHorizontal, 0, 0.01f);
}

TEST_F(Controls, SchemePartsStartFromTheirOwnTuning) {
  Object& parts = Object::Create("Parts");
  const auto& wheel = parts.Add<UI::SteerWheelUI>();
  const auto& stick = parts.Add<UI::MobileStickUI>();
  // These are the values of parts added on their own; the screen's wheel differs. With a lock of
  // 180, a turn of 50 would steer by 0.28, not the half it gives there.
  EXPECT_EQ(wheel.MaxSteerWheelAngle, 180);
  EXPECT_EQ(wheel.SteerWheelToDefaultSpeed, 360);
  EXPECT_EQ(stick.MaxRadius, 200);
  EXPECT_EQ(stick.DeadZone, 30);
  EXPECT_EQ(Object::Create("Input").Add<CarControllerInput>().HorizontalChangeSpeed, 10);
}

TEST_F(Controls, TheWheelImageTurnsWithTheWheel) {
  Show(Wheel);
  const auto& wheel = *Scene::Find<UI::SteerWheelUI>();
  TurnWheel(50, 1);
  // The angle counts the other way from the finger: 50 clockwise is -50 here, which is also the
  // turn of the image about the forward axis.
  ASSERT_NEAR(wheel.CurrentSteerAngle(), -50, 1);
  const Quat expected = AngleAxis(wheel.CurrentSteerAngle(), Axis::Forward);
  EXPECT_GT(std::abs(glm::dot(wheel.Owner().LocalRotation(), expected)), 0.99999f);
  Lift(1);
}

TEST_F(Controls, PedalsGoDownAllTheWayUnderEveryScheme) {
  for (const Scheme scheme : {Buttons, Wheel, Tilting}) {
    Show(scheme);
    Hold("Brake", 1);
    // The pedal gives its full value at once, unlike the steering, which slews toward its target.
    EXPECT_EQ(Driver->BrakeReverse(), 1) << scheme;
    Lift(1);
    EXPECT_EQ(Driver->BrakeReverse(), 0) << scheme;
  }
}

TEST_F(Controls, AReleasedWheelSettlesOnTheSlideAndSteersStraightThere) {
  Show(Wheel);
  const auto& wheel = *Scene::Find<UI::SteerWheelUI>();
  for (int frame = 0; frame < 60; ++frame) {
    // The slide and the spin are set again in each frame, since the tyres would straighten the car
    // within the second the wheel needs to settle.
    Car->RB().Velocity = AngleAxis(30.0f, Axis::Up) * Car->Owner().Forward() * 10.0f;
    Car->RB().AngularVelocity = {};
    RunFrames(1);
  }
  const float share = Car->VelocityAngle() / 90;
  ASSERT_NEAR(share, 1.0f / 3, 0.05f);
  // A wheel let go follows the slide as a real one would: with its lock at 100, a slide of 30
  // degrees leaves it near 33.
  EXPECT_NEAR(wheel.CurrentSteerAngle(), share * wheel.MaxSteerWheelAngle, 1);
  // Steering is measured from that resting angle, so the turned wheel still asks for nothing.
  EXPECT_NEAR(wheel.HorizontalControl(), 0, 0.01f);
}

TEST_F(Controls, TheNearestFingerIsTheFirstOfTheNearestAndNoneIsZero) {
  EXPECT_EQ(InputHelper::GetNearestTouchPosition({300, 200}), Vec2{});
  Hold({100, 100}, 0);
  Hold({500, 200}, 1);
  Hold({100, 300}, 2);
  // Fingers 0 and 2 are both exactly 100 away, so only the order in which they came down decides.
  EXPECT_EQ(InputHelper::GetNearestTouchPosition({100, 200}), Vec2(100, 100)) << "of two as near, the first down";
  EXPECT_EQ(InputHelper::GetNearestTouchPosition({450, 200}), Vec2(500, 200));
  for (const int finger : {0, 1, 2}) Lift(finger);
}

TEST_F(Controls, AnInputThatLetsGoOfItsCarLeavesItsLightsAlone) {
  Spawn();
  const CarLighting& lights = Car->Owner().Require<CarLighting>();
  Driver->SwitchLights();
  ASSERT_TRUE(lights.MainLightsIsOn());
  Driver->Uninitialize();
  // The same call that switched the lights on must now do nothing; if the input still held the
  // car, it would switch them off.
  Driver->SwitchLights();
  EXPECT_TRUE(lights.MainLightsIsOn());
}

TEST_F(Controls, AFingerThatLiftsIsNoLongerFollowed) {
  Show(Buttons);
  Hold("Throttle", 0);
  RunFrames(1);
  EXPECT_EQ(Driver->RotateTouchId(), 0) << "followed, though it turns nothing";
  EXPECT_FALSE(Driver->ManualCameraRotation());
  Lift(0);
  RunFrames(1);
  // Finger numbers start at 0, so -1 stands for none.
  EXPECT_EQ(Driver->RotateTouchId(), -1);
}

TEST_F(Controls, AButtonKnowsWhileAFingerIsOverItAndTheResetButtonResets) {
  Show(Wheel);
  const UI::ButtonCustom& lever = *Scene::Find<UI::SteerWheelControls>()->HandBrakeBtn;
  Hold("HandBrake");
  // Two separate states: sliding off ends the first at once, while the second must be gone after
  // the lift.
  EXPECT_TRUE(lever.PointerEnter() && lever.Pressed());
  Slide({600, 400});
  EXPECT_FALSE(lever.PointerEnter()) << "the finger has slid off";
  Lift();
  EXPECT_FALSE(lever.Pressed());

  int resets = 0;
  Car->AfterResetVehicleAction.Add(*Car, [&] { ++resets; });
  Tap("Reset");
  // A tap is a press and a release, and only one of them may reset the car.
  EXPECT_EQ(resets, 1);
}

}  // namespace
}  // namespace wd::Vantor
