#include "engine/host/window_host.h"

#include <ctime>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/host/devices.h"
#include "engine/host/engine.h"
#include "engine/scene/application.h"

namespace wd {
namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int BackgroundPollRate = 10;  // a second
constexpr int HighestFrameRate = 360;   // for a display that does not pace the frames itself

std::filesystem::path UserDataFolder() {
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "wreckdive"), SDL_free);
  if (!path) Log::Warning("There is no folder for saved data, so progress will not be kept: {}", SDL_GetError());
  return path ? path.get() : "";
}

/// Unlike a sum of frame times, it runs on while the device sleeps.
void ReadWallClock() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const std::chrono::seconds offset{local.tm_gmtoff};
  Application::Get().UtcOffset = offset;
  Clock::Get().Wall = LocalTime{std::chrono::floor<LocalTime::duration>(now.time_since_epoch())} + offset;
}

/// Keeps frames on the beat of the app's frame rate, and measures them.
class FramePacer {
 public:
  /// The seconds since it last returned.
  float WaitForNextFrame() {
    const Application& app = Application::Get();
    const int cap = app.TargetFrameRate > 0 ? app.TargetFrameRate : HighestFrameRate;
    const Seconds period{1.0f / float(app.IsInBackground() ? BackgroundPollRate : cap)};
    _due = std::max(_due + std::chrono::duration_cast<Steady::duration>(period), Steady::now());
    std::this_thread::sleep_until(_due);
    const Steady::time_point now = Steady::now();
    return Seconds{now - std::exchange(_last, now)}.count();
  }

 private:
  Steady::time_point _last = Steady::now();
  Steady::time_point _due = Steady::time_point::min();  // the first frame is due at once
};

}  // namespace

void RunInWindow(const WindowOptions& options, const std::function<void()>& start) {
  Screen screen(Screen::Kind::Window, options.Size);
  Engine engine({.DataFolder = options.DataFolder.empty() ? UserDataFolder() : options.DataFolder,
                 .ScreenSize = screen.PixelSize(),
                 .Seed = std::random_device{}(),
                 .Audio = AudioOutput::Device});
  Devices devices(screen);
  ReadWallClock();
  start();
  engine.Frame(0);  // brings the first scene in

  bool hasDrawn = false;
  for (FramePacer pacer; !Application::Get().IsQuitRequested;) {
    const float seconds = pacer.WaitForNextFrame();
    devices.Poll();
    ReadWallClock();
    const bool hasLoaded = engine.Frame(seconds, [&] {
      // The last frame is shown only now, so that the rasteriser finished it while this one was worked out.
      if (std::exchange(hasDrawn, true)) screen.Present();
      screen.Draw();
    });
    if (hasLoaded) screen.PrepareAll();  // behind the loading, before the new scene's first frame
  }
}

IVec2 ParseScreenSize(const std::string& text) {
  constexpr int Smallest = 64, Largest = 8192;
  std::istringstream in(text);
  IVec2 size;
  char by = 0;
  if (!(in >> size.x >> by >> size.y) || by != 'x' || !in.eof() || size != glm::clamp(size, Smallest, Largest)) {
    throw std::invalid_argument(
        fmt::format("\"{}\" is not a size like 1280x720, with sides from {} to {}", text, Smallest, Largest));
  }
  return size;
}

}  // namespace wd
