#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/host/screen.h"
#include "engine/host/sdl_subsystem.h"

namespace wd {

/// Hands what the window, fingers, mouse, keys, gamepads and accelerometer report to the running engine, and
/// vibrates for it.
class Devices {
 public:
  explicit Devices(const Screen& screen);

  void Poll();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void HandleMouseButton(const SDL_MouseButtonEvent& event);
  void HandleMouseMotion(const SDL_MouseMotionEvent& event);
  void Vibrate();
  void DropPad(SDL_JoystickID id);
  Vec2 MousePixel(int x, int y) const;

  const Screen& _screen;
  SdlSubsystem _padSupport{SDL_INIT_GAMECONTROLLER}, _sensorSupport{SDL_INIT_SENSOR};
  std::vector<std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)>> _pads;
  std::unique_ptr<SDL_Sensor, void (*)(SDL_Sensor*)> _accelerometer{nullptr, SDL_SensorClose};
  std::optional<SdlSubsystem> _vibratorSupport;  // started by the first vibration
  std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> _vibrator{nullptr, SDL_HapticClose};
  std::map<SDL_FingerID, int> _fingers;
  int _nextFinger = 1;
  bool _isCursorLocked = false;
};

}  // namespace wd
