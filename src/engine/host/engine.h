#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/audio/audio_output.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace wd {

struct EngineOptions {
  std::filesystem::path DataFolder;  // empty: nothing is stored
  IVec2 ScreenSize{1280, 720};
  std::uint64_t Seed = 1;
  LocalTime WallClock{std::chrono::local_days{std::chrono::year{2026} / 1 / 5} + std::chrono::hours{10}};
  AudioOutput Audio = AudioOutput::None;
};

/// Owns every system and runs them in the order of a frame. It needs no window: the host hands it time and input.
class Engine {
 public:
  explicit Engine(const EngineOptions& options = {});
  /// Components get OnAppQuit, then the scene is destroyed.
  ~Engine();

  /// Runs one frame of `seconds` of real time. `draw` is called at the point where the frame is complete. Returns
  /// whether a scene was loaded at its end.
  bool Frame(float seconds, const std::function<void()>& draw = {});

 private:
  struct Systems;
  std::unique_ptr<Systems> _systems;
};

}  // namespace wd
