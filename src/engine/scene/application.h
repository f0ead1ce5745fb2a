#pragma once

#include <chrono>
#include <functional>

#include "engine/core/current.h"
#include "engine/core/math.h"

namespace wd {

/// The state of the app on its device, shared between the game and the host.
class Application : public Current<Application> {
 public:
  IVec2 ScreenSize{1280, 720};  // pixels; positions on the screen count from its bottom left
  int TargetFrameRate = 0;      // the cap in frames a second; 0 or less leaves it to the display
  bool IsQuitRequested = false;
  bool IsCursorLocked = false;        // hidden, and kept in the window while its movement goes on being reported
  bool IsVibrationRequested = false;  // the host clears it, and buzzes once where the device can
  std::function<void(bool paused)> PauseListener;  // the engine's own, told before any component

  /// How far the wall clock is ahead of universal time. Summer time and travel change it.
  std::chrono::seconds UtcOffset{0};

  /// In the background, or covered. Components hear of each change through OnAppPaused.
  bool IsPaused() const { return _isInBackground || _isCovered; }
  bool IsInBackground() const { return _isInBackground; }
  /// No frames run in the background.
  void SetInBackground(bool inBackground);
  /// Under something that fills the screen, such as an ad: game time, sound and keys rest, while real time and the
  /// UI go on.
  void SetCovered(bool covered);
  void SetFocused(bool focused);

 private:
  void SetPauseReason(bool& reason, bool holds);

  bool _isInBackground = false;
  bool _isCovered = false;
  bool _isFocused = true;
};

}  // namespace wd
