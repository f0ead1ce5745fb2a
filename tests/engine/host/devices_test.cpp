/*
 * Feeds made-up SDL events through Devices and reads the outcome from Input and Application, as
 * game code would. Events go into SDL's queue, a poll takes them out, and a frame then makes them
 * visible, so nothing can be checked before all three have happened.
 */
#include "engine/host/devices.h"

#include "engine/scene/application.h"
#include "support/engine_test.h"

namespace wd {
namespace {

class DevicesTest : public EngineTest {
 protected:
  void Report(std::vector<SDL_Event> events) {
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    _devices.Poll();
    RunFrames(1);
  }

 private:
  // Must stay above the devices, which take a reference to it as they are constructed.
  Screen _screen{Screen::Kind::Offscreen, {400, 200}};
  Devices _devices{_screen};
};

TEST_F(DevicesTest, FingersAndTheHeldMouseAreTouches) {
  Report({{.motion{.type = SDL_MOUSEMOTION, .x = 5, .y = 5}}});
  EXPECT_THAT(Input::Touches(), testing::IsEmpty());

  Report({{.button{.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}},
          {.tfinger{.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5f, .y = 0.75f}}});
  ASSERT_EQ(Input::Touches().size(), 2);
  // SDL counts y from the top and touches count it from the bottom: 200 - 20 = 180. Fingers come
  // as fractions of the screen: 0.5 * 400 = 200 and (1 - 0.75) * 200 = 50.
  EXPECT_EQ(Input::Touches()[0].Position, Vec2(10, 180));
  EXPECT_EQ(Input::Touches()[1].Position, Vec2(200, 50));
  EXPECT_TRUE(Input::IsHeld(Key::MouseLeft));
  EXPECT_EQ(Application::Get().ScreenSize, IVec2(400, 200));

  Report({{.tfinger{.type = SDL_FINGERUP, .fingerId = 0}}});
  EXPECT_FALSE(Input::Touches()[0].IsLifted());
  EXPECT_TRUE(Input::Touches()[1].IsLifted());
}

TEST_F(DevicesTest, KeysAndPadsArriveUntilTheWindowGoesAway) {
  Report({{.key{.type = SDL_KEYDOWN, .keysym{.scancode = SDL_SCANCODE_Z}}},
          {.cbutton{.type = SDL_CONTROLLERBUTTONDOWN, .button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT}},
          {.caxis{.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_RIGHTY, .value = -32767}}});
  EXPECT_TRUE(Input::IsHeld(Key::Z) && Input::IsHeld(Key::PadRight));
  // SDL gives a stick pushed up as negative, so -32767 has to arrive as +1.
  EXPECT_EQ(InputSystem::Get().Value(Analog::RightY), 1);

  Report({{.window{.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}});
  EXPECT_TRUE(Application::Get().IsInBackground());
  Report({{.window{.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}}});
  // No key-up was sent for Z: going to the background has to let go of held keys.
  EXPECT_FALSE(Application::Get().IsPaused() || Input::IsHeld(Key::Z));
}

}  // namespace
}  // namespace wd
