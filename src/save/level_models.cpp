/*
 * Pairs each mode's level table with its counter in the live record, so that lookups and progress
 * share one set of rules. An unknown mode finds no pair, and leaves the counters alone.
 */
#include "save/level_models.h"

#include "save/rows.h"
#include "save/yarrel_save.h"

namespace wd::LevelModels {
namespace {

struct Mode {
  std::span<const LevelConfig> Levels;
  int LevelData::*Counter;
};

// Indexed by the number of LevelType, so the entries must keep that order.
constexpr std::array<Mode, 3> Modes{{
    {CrashDataList, &LevelData::MaxLevelCrash},
    {DummyDataList, &LevelData::MaxLevelDummy},
    {DemolitionDataList, &LevelData::MaxLevelDemolition},
}};

const Mode* FindMode(GameEnum::LevelType type) {
  // A negative type becomes a huge size_t, so one comparison rejects both ends.
  return std::size_t(type) < Modes.size() ? &Modes[int(type)] : nullptr;
}

LevelData& Counters() { return YarrelSave::YarrelConfig().LevelData.value(); }

}  // namespace

std::span<const LevelConfig> DataList(GameEnum::LevelType type) {
  const Mode* mode = FindMode(type);
  return mode ? mode->Levels : std::span<const LevelConfig>{};
}

const LevelData& GetData() { return Counters(); }

int HighestUnlocked(GameEnum::LevelType type) {
  const Mode* mode = FindMode(type);
  return mode ? Counters().*mode->Counter : 0;
}

const LevelConfig* GetConfig(int level, GameEnum::LevelType type) {
  const auto levels = DataList(type);
  return FindRow(levels, &LevelConfig::Level, level);
}

void PassLevel(int level, GameEnum::LevelType levelType) {
  if (const Mode* mode = FindMode(levelType)) {
    int& counter = Counters().*mode->Counter;
    // Replaying an earlier level changes nothing. Passing Crash level 15 moves the counter to 16,
    // where it stops.
    if (level == counter && counter <= std::ssize(mode->Levels)) ++counter;
  }
  YarrelSave::SaveYarrelConfig();
}

void FullLevel() {
  // The counters become 15, 10 and 5: the last levels are open, not marked as passed.
  Counters() = {MaxLevelCrash, MaxLevelDummy, MaxLevelDemolition};
  YarrelSave::SaveYarrelConfig();
}

}  // namespace wd::LevelModels
