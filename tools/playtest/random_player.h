#pragma once

#include <set>
#include <string>

#include "engine/core/random.h"
#include "playtest/playtest.h"

namespace wd {

/// Does to the game all that a restless player could: taps, several fingers at once, keys, waits, stalls, turning the
/// screen and leaving the app.
class RandomPlayer {
 public:
  RandomPlayer(Playtest& game, std::uint64_t seed) : _game(game), _random(seed) {}

  /// Throws when the game logs an error, or shows a screen without a way on.
  void Play(float seconds);
  /// The names of the buttons that it has tapped.
  const std::set<std::string>& Tapped() const { return _tapped; }

 private:
  void Act();
  void TapButton();
  void TapAnywhere();
  void UseFinger();
  void UseKey();
  void Drive();
  void Linger();
  void LeaveApp();
  void Resize();
  void VisitLevel();
  void LetGo();
  void ExpectWayOn();
  Vec2 AnyPoint();

  Playtest& _game;
  RandomStream _random;
  std::set<int> _fingersDown;
  std::set<std::string> _keysDown;
  std::set<std::string> _tapped;
};

/// A count of the levels, cars, trails and days that the player has reached. Play never lowers it.
int SavedProgress();

}  // namespace wd
