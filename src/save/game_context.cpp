/*
 * Keeps the played mode in the app state, and each mode's level in the stored settings under a key
 * of its own.
 */
#include "save/game_context.h"

#include <algorithm>

#include "engine/io/stored_settings.h"
#include "framework/base/app_state.h"
#include "save/level_models.h"

namespace wd::GameContext {
namespace {

struct PlayedMode {
  GameEnum::LevelType Type = GameEnum::LevelType::Crash;
};

// Demolition, number 2, gives "current_level_2".
std::string LevelKey(GameEnum::LevelType type) { return "current_level_" + std::to_string(int(type)); }

}  // namespace

GameEnum::LevelType CurrentLevelType() { return AppState<PlayedMode>().Type; }

void SetCurrentLevel(int level, GameEnum::LevelType type) {
  AppState<PlayedMode>().Type = type;
  StoredSettings::SetInt(LevelKey(type), level);
}

int GetCurrentLevel(GameEnum::LevelType type) { return StoredSettings::GetInt(LevelKey(type)); }

// An unknown mode has an empty list and still gets 1.
int GetMaxLevel(GameEnum::LevelType type) { return std::max(int(LevelModels::DataList(type).size()), 1); }

void NextLevel(GameEnum::LevelType type) {
  // The cap comes before the step: of 15 levels, 14 leads to 15 and 15 to itself. This also makes
  // the mode the played one.
  SetCurrentLevel(std::min(GetCurrentLevel(type), GetMaxLevel(type) - 1) + 1, type);
}

}  // namespace wd::GameContext
