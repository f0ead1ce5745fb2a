#pragma once

#include "save/game_enum.h"

/// The mode that is played, and the level that each mode is at.
namespace wd::GameContext {

/// Not stored: each launch begins with Crash.
GameEnum::LevelType CurrentLevelType();
void SetCurrentLevel(int level, GameEnum::LevelType type);
/// 0 when none was ever chosen.
int GetCurrentLevel(GameEnum::LevelType type);
int GetMaxLevel(GameEnum::LevelType type);
/// The last level of a mode repeats.
void NextLevel(GameEnum::LevelType type);

}  // namespace wd::GameContext
