/*
 * Turns the saved mode and level number into a prefab name, loads that prefab, then finds the
 * equipped car by id and instantiates its recipe. The car comes only after the level has loaded.
 * Music and the play report follow on the normal and the test path, but not after a failed load.
 */
#include "game/flow/game_manager.h"

#include "engine/core/log.h"
#include "engine/io/stored_settings.h"
#include "framework/utils/prefap_utils.h"
#include "game/flow/constants.h"
#include "game/flow/sound_utils.h"
#include "save/car_models.h"
#include "save/game_context.h"
#include "save/yarrel_save.h"
#include "services/reporting/game_analytic.h"

namespace wd {

// Crash level 3 gives "Level_3", while dummy level 3 gives "Level_dummy_3".
std::string GameManager::LevelName(GameEnum::LevelType mode, int level) {
  switch (mode) {
    case GameEnum::LevelType::Crash:
      return fmt::format("Level_{}", level);
    case GameEnum::LevelType::Dummy:
      return fmt::format("Level_dummy_{}", level);
    case GameEnum::LevelType::Demolition:
      return fmt::format("Level_demolition_{}", level);
  }
  return {};
}

void GameManager::OnCreated() {
  if (IsTest) {
    StartAfresh();
  } else if (LoadMap()) {
    LoadVehicle();
  } else {
    SetActive(false);
    return Scene::Load(Constants::MenuScene);
  }
  SoundUtils::MusicGamePlay(GameContext::CurrentLevelType());
  GameAnalytic::Play();
}

void GameManager::StartAfresh() {
  // The wipe comes first, so that Init does not pick up the record of an earlier run.
  StoredSettings::DeleteAll();
  YarrelSave::LoadYarrelConfig();
  YarrelSave::Init();
  GameContext::SetCurrentLevel(1, ModeTest);
}

bool GameManager::LoadMap() {
  const auto mode = GameContext::CurrentLevelType();
  const std::string name = LevelName(mode, GameContext::GetCurrentLevel(mode));
  // Stays as the reason when LoadPrefab returns false; an exception replaces it with its own text.
  std::string reason = "there is no such level";
  try {
    if (Varnok::PrefapUtils::LoadPrefab(name, true, nullptr)) return true;
  } catch (const std::exception& failure) {
    reason = failure.what();
  }
  Log::Error("The level \"{}\" could not be loaded: {}", name, reason);
  return false;
}

void GameManager::LoadVehicle() {
  const int id = CarModels::GetData().EquipId;
  // Searches by id, not by position, so CarList may be in any order.
  const auto car = std::ranges::find(CarList, id, &ListedCar::Id);
  if (car == CarList.end()) throw std::out_of_range(fmt::format("the car list has no car {}", id));
  Instantiate(car->Recipe, Pose{{0, 0.5f, 0}});
}

}  // namespace wd
