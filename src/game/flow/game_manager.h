#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "framework/base/singleton_game.h"
#include "save/game_enum.h"

namespace wd {

/// The recipe of the player's car of that id; it carries a CarMain.
struct ListedCar {
  int Id = 0;
  Template Recipe;
};

/// Opens the current level with the equipped car. When the level cannot be loaded it switches its own object off and
/// returns to the menu, so whatever needs the car belongs below it.
class GameManager : public Varnok::SingletonGame<GameManager> {
 public:
  bool IsTest = false;  // the scene already holds a level and a car
  GameEnum::LevelType ModeTest = GameEnum::LevelType::Crash;
  std::vector<ListedCar> CarList;
  bool IsEndGame = false;  // the dummy has been hit

  /// The resource path of a level's Template; empty for an unknown mode.
  static std::string LevelName(GameEnum::LevelType mode, int level);

  void OnCreated() override;

 private:
  void StartAfresh();
  bool LoadMap();
  void LoadVehicle();
};

}  // namespace wd
