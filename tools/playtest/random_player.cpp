/*
 * Plays at random until the clock has gained the given seconds. Each turn Act draws one weighted
 * action, then ExpectWayOn makes sure that the player is not stuck, and a newly logged error ends
 * the run by throwing. Fingers and keys may stay down over many turns; _fingersDown and _keysDown
 * remember them until LetGo lifts them.
 */
#include "playtest/random_player.h"

#include <fmt/ranges.h>

#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "save/car_models.h"
#include "save/level_models.h"
#include "save/yarrel_save.h"

namespace wd {
namespace {

// Ids 0 to 3, apart from the finger of Playtest::Tap, so a tap can land while these are held.
constexpr int Fingers = 4;
constexpr float LongestWait = 20;  // s without a button, in the splash or an ending

// SetKey throws for a name that the game does not know, so each of these must be one.
constexpr std::array Keys{"Up", "Down", "Left", "Right", "Space", "Left Alt", "Left Shift", "Right Shift", "Escape",
                          "R",  "F2",   "C",    "T",     "H",     "L",        "Q",          "X",           "F"};
constexpr std::array<IVec2, 6> Screens{{{1280, 720}, {1024, 768}, {2400, 1080}, {720, 1280}, {320, 200}, {1920, 1080}}};

/// With only these in reach the player can drive, but never leave.
bool IsDrivingControl(std::string_view name) {
  constexpr std::array Controls{"Throttle", "Brake", "Left", "Right", "HandBrake", "Boost", "Wheel"};
  return std::ranges::find(Controls, name) != Controls.end();
}

}  // namespace

void RandomPlayer::Play(float seconds) {
  const int errors = _game.ErrorCount();
  const double end = Clock::Get().RealNow + seconds;
  // The time is looked at only between turns, so a long action can run past the end.
  while (Clock::Get().RealNow < end) {
    Act();
    ExpectWayOn();
    if (_game.ErrorCount() > errors) throw std::runtime_error(fmt::format("an error was logged in {}", Scene::Name()));
  }
  LetGo();
}

void RandomPlayer::Act() {
  // The weights add up to 100, the span of the roll, and must go on doing so. A roll of 40 loses
  // 36, then 8, falls below zero and picks TapAnywhere.
  static constexpr std::pair<int, void (RandomPlayer::*)()> WeightedActions[] = {
      {36, &RandomPlayer::TapButton}, {8, &RandomPlayer::TapAnywhere}, {22, &RandomPlayer::UseFinger},
      {10, &RandomPlayer::UseKey},    {6, &RandomPlayer::Drive},       {12, &RandomPlayer::Linger},
      {3, &RandomPlayer::LeaveApp},   {2, &RandomPlayer::Resize},      {1, &RandomPlayer::VisitLevel}};
  int roll = _random.Range(0, 100);
  for (const auto& [weight, action] : WeightedActions) {
    roll -= weight;
    if (roll < 0) return (this->*action)();
  }
}

void RandomPlayer::TapButton() {
  const std::vector<std::string> buttons = _game.Buttons();
  if (buttons.empty()) return;
  const std::string& button = _random.Pick(buttons);
  _tapped.insert(button);
  _game.Tap(button);
  _game.RunFrames(_random.Range(0, 30));
}

void RandomPlayer::TapAnywhere() { _game.Tap(AnyPoint()); }

void RandomPlayer::UseFinger() {
  const int finger = _random.Range(0, Fingers);
  // The insert succeeds only for a finger that was up, which then goes down, on a button about
  // seven times in ten if there are any. One already down moves or is lifted.
  if (_fingersDown.insert(finger).second) {
    const std::vector<std::string> buttons = _game.Buttons();
    _game.Down(finger, buttons.empty() || _random.Chance(0.3f) ? AnyPoint() : _game.PointOn(_random.Pick(buttons)));
  } else if (_random.Chance(0.4f)) {
    _game.Move(finger, AnyPoint());
  } else {
    _fingersDown.erase(finger);
    _game.Up(finger);
  }
}

void RandomPlayer::UseKey() {
  const std::string key = _random.Pick(Keys);
  // erase returns 1 for a held key, so each use flips the key between down and up.
  const bool goesDown = !_keysDown.erase(key);
  if (goesDown) _keysDown.insert(key);
  _game.SetKey(key, goesDown);
}

/// Long enough to come to some end: the sea, mostly, but a win now and then.
void RandomPlayer::Drive() {
  if (!_game.Car() || _game.Ad() || Time::Scale() == 0) return;
  // Fingers and keys still held would interfere with the driving.
  LetGo();
  if (_random.Chance(0.3f) && _game.Result().empty()) {
    _game.RunAutopilot(_random.Range(10.0f, 70.0f));
    return;
  }
  _game.Tilt(_random.Range(-0.4f, 0.4f));
  _game.SetKey("Up", true);
  _game.Wait(_random.Range(1.0f, 10.0f));
  _game.SetKey("Up", false);
}

void RandomPlayer::Linger() {
  if (_random.Chance(0.2f)) _game.Stall(_random.Range(1.0f, 100'000.0f));
  // Squaring favours short waits: a draw of 0.5 gives 1.5 s, and none exceeds 6 s.
  _game.Wait(6 * Square(_random.Value()));
}

void RandomPlayer::LeaveApp() {
  _game.SetInBackground(true);
  _game.Stall(_random.Range(0.0f, 30'000.0f));
  _game.SetInBackground(false);
  // Move throws for a finger that the game no longer holds, so no record of a held one may outlast
  // the time away.
  LetGo();
}

void RandomPlayer::Resize() {
  Application::Get().ScreenSize = _random.Pick(Screens);
  _game.RunFrames(1);
}

/// Left to itself it would hardly ever unlock the later levels and cars.
void RandomPlayer::VisitLevel() {
  if (_game.Ad() || Scene::Name() == FirstScene) return;
  const auto mode = GameEnum::LevelType(_random.Range(0, 3));
  const auto levels = LevelModels::DataList(mode);
  const int level = _random.Pick(levels).Level;
  _game.OpenLevel(mode, level, _random.Pick(CarModels::DataList).Id);
}

void RandomPlayer::LetGo() {
  // exchange empties the record before the first Up, so it is clear even if a call throws.
  for (int finger : std::exchange(_fingersDown, {})) _game.Up(finger);
  for (const std::string& key : std::exchange(_keysDown, {})) _game.SetKey(key, false);
}

void RandomPlayer::ExpectWayOn() {
  constexpr float Glance = 0.25f;  // s
  // all_of is also true for an empty list, so a screen without buttons counts as stuck too.
  // Looking every 0.25 s, it gives up after 20.25 s, the first sum above LongestWait.
  for (float waited = 0; std::ranges::all_of(_game.Buttons(), IsDrivingControl); waited += Glance) {
    if (waited > LongestWait) {
      throw std::runtime_error(fmt::format("no way on in {}, which shows {}", Scene::Name(), _game.Texts()));
    }
    _game.Wait(Glance);
  }
}

Vec2 RandomPlayer::AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Vec2{Application::Get().ScreenSize}; }

// Adds unlike things into one number, so only comparing two calls means anything: a rise shows
// that something was gained, not what.
int SavedProgress() {
  const YarrelConfig& record = YarrelSave::YarrelConfig();
  const LevelData& levels = *record.LevelData;
  return levels.MaxLevelCrash + levels.MaxLevelDummy + levels.MaxLevelDemolition + record.DailyRewardData->DayIndex +
         int(record.CarData->Owners.size() + record.TrailData->Owners.size() + record.DailyRewardData->Owners.size());
}

}  // namespace wd
