/*
 * Changes the purse and the control choice in the live record, and stores the record after each
 * change.
 */
#include "save/game_models.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "save/yarrel_save.h"

namespace wd::GameModels {
namespace {

GameData& Data() { return YarrelSave::YarrelConfig().GameData.value(); }

void Credit(int& balance, std::int64_t amount) {
  // The sum is made in 64 bits, so it cannot overflow before the clamp: 100 and -250 give 0.
  balance = int(std::clamp<std::int64_t>(balance + amount, 0, std::numeric_limits<int>::max()));
  YarrelSave::SaveYarrelConfig();
}

}  // namespace

const GameData& GetData() { return Data(); }

void SetGold(int val) { Credit(Data().Gold, val); }

void SetDiamond(int val) { Credit(Data().Diamond, val); }

void SetSettingCarIndex(int id) {
  Data().SettingControlIndex = id;
  YarrelSave::SaveYarrelConfig();
}

}  // namespace wd::GameModels
