#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/host/engine.h"
#include "engine/host/screen.h"
#include "engine/io/temporary_folder.h"
#include "providers/local/local_providers.h"
#include "save/game_enum.h"
#include "vehicle/drive/vehicle_controller.h"

namespace wd {

enum class AdStock { Ready, NoVideo, None };

struct PlaytestOptions {
  EngineOptions Host;  // without a data folder, a fresh temporary one is used
  std::string Scene = FirstScene;
  AdStock Ads = AdStock::Ready;
};

struct FrameReport {
  double MedianMs = 0;
  double WorstMs = 0;
  DrawCounts Most;
};

/// The whole game without a window, on a clock that runs as fast as it can. What cannot be done throws.
class Playtest {
 public:
  static constexpr float FrameTime = 1.0f / 60;

  explicit Playtest(const PlaytestOptions& options = {});

  void RunFrames(int count);
  void Wait(float seconds);
  /// One frame that takes as long as the machine hung, or the app lay in the background.
  void Stall(float seconds) { Step(seconds); }
  /// False when the time runs out first.
  bool WaitUntil(const std::function<bool()>& isDone, float maxSeconds);
  /// Returns the milliseconds that it took.
  double OpenScene(const std::string& name);
  /// The same for a level and a car, locked or not. Throws when the level cannot be loaded.
  double OpenLevel(GameEnum::LevelType mode, int number, int car);
  /// Taps Skip, if an intro shows.
  void SkipIntro();
  /// Lets the autopilot play the open level until a result shows or the time runs out. Returns the seconds played.
  float RunAutopilot(float maxSeconds);

  /// Positions are pixels from the top left. Each of these runs the frames that its input takes to arrive.
  void Down(int finger, Vec2 position);
  void Move(int finger, Vec2 position);
  void Up(int finger);
  void Tap(Vec2 position);
  void Tap(std::string_view button) { Tap(PointOn(button)); }
  void SetKey(const std::string& name, bool isDown);
  void Tilt(float sideways);
  void SetInBackground(bool inBackground);

  /// Where a finger reaches that button now.
  Vec2 PointOn(std::string_view button) const;
  std::vector<std::string> Buttons() const;
  std::vector<std::string> Texts() const;
  std::optional<FullScreenAd> Ad() const { return _providers.Screen->Showing(); }
  /// "win" or "lose" while that popup shows; otherwise empty.
  std::string_view Result() const;
  int ErrorCount() const;

  /// The player's, or null.
  Vantor::VehicleController* Car() const;
  /// Puts the car there, upright and facing the way that it is thrown.
  void Throw(Vec3 position, Vec3 velocity);

  Texture Shot();
  FrameReport DrawFrames(int count);

 private:
  /// Opened on first use, so that a run that draws nothing needs no OpenGL. As in the game, it readies what a scene
  /// may draw while the scene loads, and behind the first scene while that shows.
  Screen& Display();
  void Step(float seconds, const std::function<void()>& draw = {});

  int _errorsBefore;
  int _scenesLoaded = 0;
  TemporaryFolder _scratchFolder;
  std::unique_ptr<Screen> _screen;
  Engine _engine;
  LocalProviders _providers;
};

/// Turns pixels from the top left into the engine's, from the bottom left, and back.
Vec2 FlipY(Vec2 pixel);

}  // namespace wd
