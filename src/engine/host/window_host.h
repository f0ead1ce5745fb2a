#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace wd {

struct WindowOptions {
  std::filesystem::path DataFolder;  // empty: the user's own
  IVec2 Size{1280, 720};
};

/// Runs an engine in a window, in real time, until the player quits. `start` is called once the engine is up, and asks
/// for the first scene. Throws an error of one line when there is nothing to draw on.
void RunInWindow(const WindowOptions& options, const std::function<void()>& start);

/// Reads "1280x720". Throws std::invalid_argument for anything else, and for a size that no screen has.
IVec2 ParseScreenSize(const std::string& text);

}  // namespace wd
