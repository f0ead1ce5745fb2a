/*
 * Translates SDL's events into the game's input and application state. Poll drains the queue
 * through Handle, which sends each event to a helper or straight to InputSystem or Application,
 * and then carries out what the game asked for: vibration and cursor lock. Positions are passed on
 * in pixels from the bottom left, whereas SDL counts from the top. The left mouse button doubles
 * as a finger, so touch code works with a mouse too.
 */
#include "engine/host/devices.h"

#include <utility>

#include "engine/host/key_codes.h"
#include "engine/input/input_system.h"
#include "engine/scene/application.h"

namespace wd {
namespace {

constexpr int MouseFinger = 0;
constexpr float MouseAxisPerPixel = 0.1f;
constexpr Uint32 VibrationMs = 250;

void ReportPadAxis(const SDL_ControllerAxisEvent& event) {
  // Must come before the cast, which holds only for those six axes.
  if (event.axis > SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return;
  const auto source = Analog(event.axis);  // the first six are in SDL's order
  // SDL's stick axes grow downward; here up is positive.
  const float up = source == Analog::LeftY || source == Analog::RightY ? -1 : 1;
  InputSystem::Get().SetAnalog(source, up * float(event.value) / SDL_JOYSTICK_AXIS_MAX);
}

/// The sensor feels the push against gravity in the device's own axes; the game wants gravity in the screen's.
void ReportAcceleration(const SDL_SensorEvent& event) {
  // A device lying on its back feels +1 g along z, so this gives (0, 0, -1).
  const Vec3 gravity = Vec3{event.data[0], event.data[1], event.data[2]} / -SDL_STANDARD_GRAVITY;
  const SDL_DisplayOrientation orientation = SDL_GetDisplayOrientation(0);
  // The sensor's axes stay with the device when the picture turns, so the vector is turned to
  // match.
  const float turn = orientation == SDL_ORIENTATION_LANDSCAPE           ? 90
                     : orientation == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -90
                                                                        : 0;
  InputSystem::Get().SetAcceleration(Euler(0, 0, turn) * gravity);
}

}  // namespace

Devices::Devices(const Screen& screen) : _screen(screen) {
  // SDL would otherwise report a touch as a mouse too, or a mouse as a touch. HandleMouseButton
  // makes its own finger, and each press would then count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();
  // Takes the first accelerometer that opens; one that fails leaves the pointer null and the
  // search goes on.
  for (int i = 0; i < SDL_NumSensors() && !_accelerometer; ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) _accelerometer.reset(SDL_SensorOpen(i));
  }
}

void Devices::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // Read after the events, so a resize among them already counts.
  Application::Get().ScreenSize = _screen.PixelSize();
  // Taking the request clears it, so several requests between two polls make one vibration.
  if (std::exchange(Application::Get().IsVibrationRequested, false)) Vibrate();
  // A pause frees the cursor without dropping the game's wish to lock it, so the lock returns
  // afterwards. SDL is called only when the outcome changes.
  const bool locks = Application::Get().IsCursorLocked && !Application::Get().IsPaused();
  if (std::exchange(_isCursorLocked, locks) != locks) SDL_SetRelativeMouseMode(locks ? SDL_TRUE : SDL_FALSE);
}

void Devices::Vibrate() {
  for (const auto& pad : _pads) SDL_GameControllerRumble(pad.get(), SDL_MAX_UINT16, SDL_MAX_UINT16, VibrationMs);
  // The haptic subsystem starts at the first vibration, so a game that never vibrates does not pay
  // for it. Without a device the pointer stays null and only the pads rumble.
  if (!_vibratorSupport) {
    _vibratorSupport.emplace(SDL_INIT_HAPTIC);
    _vibrator.reset(SDL_HapticOpen(0));
  }
  if (_vibrator && SDL_HapticRumbleInit(_vibrator.get()) == 0) SDL_HapticRumblePlay(_vibrator.get(), 1, VibrationMs);
}

void Devices::Handle(const SDL_Event& event) {
  InputSystem& input = InputSystem::Get();
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      Application::Get().IsQuitRequested = true;
      return;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return Application::Get().SetInBackground(event.type == SDL_APP_WILLENTERBACKGROUND);
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(event.button);
    case SDL_MOUSEMOTION:
      return HandleMouseMotion(event.motion);
    case SDL_MOUSEWHEEL:
      return input.SetAnalog(Analog::MouseWheel, event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return input.SetKey(KeyOfScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but on removal it is an instance id, which is why DropPad
      // has to look the pad up. SDL also sends this event for pads connected before the start.
      return _pads.push_back({SDL_GameControllerOpen(event.cdevice.which), SDL_GameControllerClose});
    case SDL_CONTROLLERDEVICEREMOVED:
      return DropPad(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return input.SetKey(KeyOfPadButton(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
    case SDL_CONTROLLERAXISMOTION:
      return ReportPadAxis(event.caxis);
    case SDL_SENSORUPDATE:
      return ReportAcceleration(event.sensor);
  }
}

void Devices::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return Application::Get().SetInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return Application::Get().SetInBackground(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Application::Get().SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release of a key held now would go to another window, and the key would stay down in
      // the game.
      InputSystem::Get().ReleaseAll();
      return Application::Get().SetFocused(false);
  }
}

void Devices::HandleFinger(const SDL_TouchFingerEvent& event) {
  // On a screen of 1000 x 800, a touch at (0.25, 0.25) becomes (250, 600).
  const Vec2 pixel = Vec2{event.x, 1 - event.y} * Vec2{_screen.PixelSize()};
  if (event.type == SDL_FINGERDOWN)
    return InputSystem::Get().FingerDown(_fingers[event.fingerId] = _nextFinger++, pixel);

  const auto finger = _fingers.find(event.fingerId);
  // Moves and releases of a finger whose press was not seen are dropped.
  if (finger == _fingers.end()) return;
  // Also done on release, so the finger ends at its last position.
  InputSystem::Get().FingerMove(finger->second, pixel);
  if (event.type != SDL_FINGERUP) return;
  InputSystem::Get().FingerUp(finger->second);
  _fingers.erase(finger);
}

void Devices::HandleMouseButton(const SDL_MouseButtonEvent& event) {
  InputSystem& input = InputSystem::Get();
  const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
  input.SetKey(KeyOfMouseButton(event.button), isDown);
  if (event.button != SDL_BUTTON_LEFT) return;
  isDown ? input.FingerDown(MouseFinger, MousePixel(event.x, event.y)) : input.FingerUp(MouseFinger);
}

void Devices::HandleMouseMotion(const SDL_MouseMotionEvent& event) {
  InputSystem& input = InputSystem::Get();
  input.SetMousePosition(MousePixel(event.x, event.y));
  input.SetAnalog(Analog::MouseX, float(event.xrel) * MouseAxisPerPixel);
  // SDL's y grows downward, hence the minus: 50 pixels upward give +5.
  input.SetAnalog(Analog::MouseY, float(-event.yrel) * MouseAxisPerPixel);
  // The mouse finger exists only while the left button is held.
  if (event.state & SDL_BUTTON_LMASK) input.FingerMove(MouseFinger, MousePixel(event.x, event.y));
}

// The pad must be looked up while it is still open; erasing it closes it. Its held buttons will
// send no release, so all input is let go, including keys held on other devices.
void Devices::DropPad(SDL_JoystickID id) {
  const SDL_GameController* gone = SDL_GameControllerFromInstanceID(id);
  std::erase_if(_pads, [&](const auto& pad) { return pad.get() == gone; });
  InputSystem::Get().ReleaseAll();
}

Vec2 Devices::MousePixel(int x, int y) const {
  // SDL gives window units, which differ from pixels on dense screens. With a density of 2 and a
  // height of 1600 pixels, y = 100 becomes 1600 - 200 = 1400.
  const Vec2 fromTop = Vec2{x, y} * _screen.PixelDensity();
  return {fromTop.x, float(_screen.PixelSize().y) - fromTop.y};
}

}  // namespace wd
