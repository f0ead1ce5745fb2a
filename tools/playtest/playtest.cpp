/*
 * Drives the engine frame by frame on behalf of a script. Frames of every kind go through Step,
 * which also counts the scenes that load, so that the screen knows when to prepare. Most inputs
 * are handed to the input system and followed by at least one frame, since the game sees them only
 * as it runs. Positions come in from the top left and are flipped on their way to the engine. A
 * request that cannot be met throws.
 */
#include "playtest/playtest.h"

#include "content/adverts/adverts.h"
#include "engine/core/log.h"
#include "engine/host/key_codes.h"
#include "engine/input/input_system.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_snapshot.h"
#include "game/flow/constants.h"
#include "game/flow/level_game.h"
#include "game/popups/popup_lose.h"
#include "game/popups/popup_win.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/stopwatch.h"
#include "save/car_models.h"
#include "save/game_context.h"
#include "save/level_models.h"

namespace wd {
namespace {

constexpr int TapFinger = 1000;  // none that a script holds down
constexpr int TapFrames = 3;

EngineOptions WithDataFolder(EngineOptions options, const TemporaryFolder& fallback) {
  if (options.DataFolder.empty()) options.DataFolder = fallback.Path();
  return options;
}

template <class Popup>
bool Shows() {
  const Popup* popup = Scene::Find<Popup>();
  return popup && popup->PopupBase->IsShow();
}

// Throws unless the finger is in the state that the caller needs: a second Down of finger 2 fails
// with "already", a Move without a Down with "not". A lifted touch may still be listed, so it
// counts as up. In the background neither case throws.
void RequireDown(int finger, bool isWanted) {
  const bool isDown = std::ranges::any_of(
      Input::Touches(), [&](const Touch& touch) { return touch.FingerId == finger && !touch.IsLifted(); });
  if (isDown == isWanted || Application::Get().IsInBackground()) return;
  throw std::runtime_error(fmt::format("finger {} is {} down", finger, isDown ? "already" : "not"));
}

}  // namespace

// Members are built in the order of the class, not of this list: _errorsBefore is read before the
// engine starts, so errors from its start count too, and _scratchFolder exists before its path is
// used. The folder also outlives the engine.
Playtest::Playtest(const PlaytestOptions& options)
    : _errorsBefore(Log::ErrorCount()),
      _engine(WithDataFolder(options.Host, _scratchFolder)),
      _providers(LocalProviders::Install(PaintHouseAdverts())) {
  if (options.Ads == AdStock::None) _providers.SetAdSupply(AdSupply::NoAd);
  if (options.Ads == AdStock::NoVideo) _providers.Mediation->SetSupply(AdFormat::Rewarded, AdSupply::NoAd);
  RegisterContent();
  OpenScene(options.Scene);
}

void Playtest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Step(FrameTime);
}

// Rounds to the nearest frame: 0.25 s is 15 frames, and less than half a frame runs none.
void Playtest::Wait(float seconds) { RunFrames(int(std::lround(seconds / FrameTime))); }

// Asks before each frame, so a condition that already holds costs none. The last line asks once
// more, which catches one that came true in the final frame; isDone must therefore stay true once
// it is.
bool Playtest::WaitUntil(const std::function<bool()>& isDone, float maxSeconds) {
  for (long frames = std::lround(maxSeconds / FrameTime); frames > 0 && !isDone(); --frames) RunFrames(1);
  return isDone();
}

double Playtest::OpenScene(const std::string& name) {
  if (!Scene::Exists(name)) throw std::runtime_error(fmt::format("there is no scene \"{}\"", name));
  if (Application::Get().IsInBackground()) throw std::runtime_error("no scene opens in the background");
  const Stopwatch stopwatch;
  Scene::Load(name);
  Step(0);
  RunFrames(1);  // its components start
  return stopwatch.Milliseconds();
}

// Both numbers are checked before anything is set, so a wrong one leaves the current level and the
// equipped car as they were.
double Playtest::OpenLevel(GameEnum::LevelType mode, int number, int car) {
  if (!LevelModels::GetConfig(number, mode)) throw std::runtime_error(fmt::format("there is no level {}", number));
  if (!CarModels::GetConfig(car)) throw std::runtime_error(fmt::format("there is no car {}", car));
  GameContext::SetCurrentLevel(number, mode);
  CarModels::Equip(car);
  const double milliseconds = OpenScene(Constants::GameScene);
  if (!Scene::Find<LevelGame>()) throw std::runtime_error("the level could not be loaded");
  RunFrames(1);  // its intro shows a moment later
  return milliseconds;
}

void Playtest::SkipIntro() {
  RunFrames(2);  // it shows a moment after the level opens
  // Tap by name throws when the button is out of reach, so a level without an intro needs this
  // look first.
  if (UiSnapshot().FindControl("Skip")) Tap("Skip");
}

float Playtest::RunAutopilot(float maxSeconds) {
  SkipIntro();
  Autopilot autopilot;
  const Ref level = Scene::Find<LevelGame>();
  const Ref<PopupBase> win = PopupWin::Instance().PopupBase, lose = PopupLose::Instance().PopupBase;
  int frames = 0;
  // Time is counted in whole frames, so no rounding error builds up, and the intro is not part of
  // it. The loop also ends if the level goes away.
  for (; float(frames) * FrameTime < maxSeconds && level && !win->IsShow() && !lose->IsShow(); ++frames) {
    autopilot.Drive(FrameTime);
    RunFrames(1);
  }
  return float(frames) * FrameTime;
}

void Playtest::Down(int finger, Vec2 position) {
  RequireDown(finger, false);
  InputSystem::Get().FingerDown(finger, FlipY(position));
  RunFrames(1);
}

void Playtest::Move(int finger, Vec2 position) {
  RequireDown(finger, true);
  InputSystem::Get().FingerMove(finger, FlipY(position));
  RunFrames(1);
}

// Does not ask RequireDown, so letting go of a finger that is already up raises no error here.
void Playtest::Up(int finger) {
  InputSystem::Get().FingerUp(finger);
  RunFrames(1);
}

// Down runs the first frame and RunFrames two more, so the finger rests for TapFrames, 3 in all,
// before Up runs a fourth.
void Playtest::Tap(Vec2 position) {
  Down(TapFinger, position);
  RunFrames(TapFrames - 1);
  Up(TapFinger);
}

void Playtest::SetKey(const std::string& name, bool isDown) {
  const Key key = KeyNamed(name);
  if (key == Key::None) throw std::runtime_error(fmt::format("the game has no key \"{}\"", name));
  InputSystem::Get().SetKey(key, isDown);
  RunFrames(1);
}

// Runs no frame itself: the tilt is felt in the frames that the caller runs next.
void Playtest::Tilt(float sideways) { InputSystem::Get().SetAcceleration({sideways, 0, 0}); }

void Playtest::SetInBackground(bool inBackground) {
  Application::Get().SetFocused(!inBackground);
  Application::Get().SetInBackground(inBackground);
  RunFrames(1);
}

Vec2 Playtest::PointOn(std::string_view button) const {
  const std::optional<ReachableControl> control = UiSnapshot().FindControl(button);
  if (!control || Application::Get().IsInBackground()) {
    throw std::runtime_error(fmt::format("no finger can reach \"{}\" now", button));
  }
  // The snapshot answers in the engine's pixels. The result is from the top left, ready for Down
  // or Tap, which flip it back.
  return FlipY(control->Point);
}

std::vector<std::string> Playtest::Buttons() const { return UiSnapshot().ReachableNames(); }
std::vector<std::string> Playtest::Texts() const { return UiSnapshot().VisibleTexts(); }
std::string_view Playtest::Result() const { return Shows<PopupWin>() ? "win" : Shows<PopupLose>() ? "lose" : ""; }

int Playtest::ErrorCount() const { return Log::ErrorCount() - _errorsBefore; }

// Vehicles still being assembled are dropped first. Without a player's vehicle the first of the
// others is returned, and null only when none is left.
Vantor::VehicleController* Playtest::Car() const {
  auto vehicles = Scene::FindAll<Vantor::VehicleController>();
  std::erase_if(vehicles, [](const auto* vehicle) { return !vehicle->IsAssembled(); });
  const auto players = std::ranges::find_if(vehicles, &Vantor::VehicleController::IsPlayerVehicle);
  return players != vehicles.end() ? *players : vehicles.empty() ? nullptr : vehicles.front();
}

void Playtest::Throw(Vec3 position, Vec3 velocity) {
  Vantor::VehicleController* car = Car();
  if (!car) throw std::runtime_error("there is no car");
  // A throw straight up, or at rest, has no direction to face, so the car keeps its own heading,
  // set upright.
  const Quat heading = Flattened(velocity) == Vec3{} ? Vantor::Upright(car->RB().TruePose(), 0).Rotation
                                                     : LookRotation(Flattened(velocity));
  car->Owner().SetWorldPose({position, heading});
  car->RB().Velocity = velocity;
  // Otherwise the spin from before the throw would carry on.
  car->RB().AngularVelocity = {};
}

Texture Playtest::Shot() { return Display().Capture(); }

FrameReport Playtest::DrawFrames(int count) {
  if (count < 1) throw std::runtime_error("at least one frame is needed");
  Screen& screen = Display();
  DrawCounts most;
  std::vector<double> times;
  // As in a window, a frame waits for the rasteriser to finish the last one only once it has been worked out.
  for (int i = 0; i < count; ++i) {
    const Stopwatch stopwatch;
    Step(FrameTime, [&] {
      screen.Finish();
      const DrawCounts drawn = screen.Draw();
      // The two maxima are kept apart and may come from different frames.
      most = {std::max(most.Draws, drawn.Draws), std::max(most.Triangles, drawn.Triangles)};
    });
    times.push_back(stopwatch.Milliseconds());
  }
  const Stopwatch stopwatch;
  screen.Finish();
  // The last frame has no successor to wait for its rasterising, so that wait is added here. It
  // must come before the sort, while back() is still the last frame and not the slowest.
  times.back() += stopwatch.Milliseconds();
  std::ranges::sort(times);
  // With an even count this is the upper of the two middle times: the third of four.
  return {times[times.size() / 2], times.back(), most};
}

Screen& Playtest::Display() {
  if (_screen) return *_screen;
  _screen = std::make_unique<Screen>(Screen::Kind::Offscreen, Application::Get().ScreenSize);
  // Covers a screen that is first opened after a second scene has loaded; Step covers one that was
  // open already.
  if (_scenesLoaded > 1) _screen->PrepareAll();
  return *_screen;
}

void Playtest::Step(float seconds, const std::function<void()>& draw) {
  if (!_engine.Frame(seconds, draw)) return;
  // The count stands before the test of _screen, so scenes are counted without a screen too, and
  // Display can rely on it later.
  if (++_scenesLoaded > 1 && _screen) _screen->PrepareAll();
}

// Its own inverse: on a screen 720 high, y 100 becomes 620 and 620 becomes 100.
Vec2 FlipY(Vec2 pixel) { return {pixel.x, float(Application::Get().ScreenSize.y) - pixel.y}; }

}  // namespace wd
