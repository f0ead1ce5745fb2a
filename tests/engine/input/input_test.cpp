/*
 * Drives InputSystem as a device would and reads the result through Input after running frames.
 * What is reported between frames is queued or held until the next one.
 */
#include "support/engine_test.h"

namespace wd {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TapsBetweenTwoFramesAreEachSeenToBeginAndEnd) {
  for (int tap = 0; tap < 2; ++tap) {
    InputSystem::Get().FingerDown(0, {10, 20});
    InputSystem::Get().FingerUp(0);
  }
  // The four reports came before any frame, yet they are handed out one phase a frame, so a quick
  // tap is not swallowed.
  for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
    RunFrames(1);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].Phase, phase);
    EXPECT_EQ(Input::Touches()[0].Position, Vec2(10, 20));
  }
  RunFrames(1);
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, AnAxisTakesItsStrongestSourceAndIsLetGoWithTheDevices) {
  Input::Bind("Horizontal", {{Key::Right}, {Key::Left}, {Analog::LeftX}});
  // A tenth of the stick's travel falls in the dead zone and reads as 0.
  InputSystem::Get().SetAnalog(Analog::LeftX, 0.1f);
  RunFrames(1);
  EXPECT_EQ(Input::Axis("Horizontal"), 0);

  InputSystem::Get().SetAnalog(Analog::LeftX, 0.6f);
  InputSystem::Get().SetKey(Key::Left, true);
  RunFrames(1);
  EXPECT_TRUE(Input::WentDown(Key::Left));
  RunFrames(1);
  EXPECT_FALSE(Input::WentDown(Key::Left));
  // The key's -1 beats the stick's 0.6 by size; adding them would give -0.4.
  EXPECT_EQ(Input::Axis("Horizontal"), -1);
  EXPECT_LT(Input::Acceleration().x, 0);

  InputSystem::Get().ReleaseAll();
  RunFrames(1);
  EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

}  // namespace
}  // namespace wd
