#pragma once

#include <array>
#include <span>

#include "save/game_enum.h"
#include "save/yarrel_config.h"

namespace wd {

struct LevelConfig {
  int Level;  // from 1
  int Gold;   // for passing it
  GameEnum::LevelType Type;
};

/// The levels of the three modes, and how far the player has come. Each change is saved.
namespace LevelModels {

inline constexpr int MaxLevelCrash = 15;
inline constexpr int MaxLevelDummy = 10;
inline constexpr int MaxLevelDemolition = 5;
inline constexpr int GoldPerLevel = 500;

template <int Count>
constexpr std::array<LevelConfig, Count> MakeLevels(GameEnum::LevelType type) {
  std::array<LevelConfig, Count> levels{};
  for (int level = 1; level <= Count; ++level) levels[level - 1] = {level, GoldPerLevel * level, type};
  return levels;
}

inline constexpr auto CrashDataList = MakeLevels<MaxLevelCrash>(GameEnum::LevelType::Crash);
inline constexpr auto DummyDataList = MakeLevels<MaxLevelDummy>(GameEnum::LevelType::Dummy);
inline constexpr auto DemolitionDataList = MakeLevels<MaxLevelDemolition>(GameEnum::LevelType::Demolition);

/// Empty for an unknown mode.
std::span<const LevelConfig> DataList(GameEnum::LevelType type);
const LevelData& GetData();
/// The mode's counter in GetData(); 0 for an unknown mode.
int HighestUnlocked(GameEnum::LevelType type);
/// Null for an unknown level or mode.
const LevelConfig* GetConfig(int level, GameEnum::LevelType type);
/// Passing the highest unlocked level unlocks the next.
void PassLevel(int level, GameEnum::LevelType levelType);
/// Unlocks every level.
void FullLevel();

}  // namespace LevelModels
}  // namespace wd
