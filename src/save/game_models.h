#pragma once

#include "save/yarrel_config.h"

/// The player's purse and control scheme. Each change is saved.
namespace wd::GameModels {

inline constexpr int ControlSchemeCount = 3;  // buttons, steering wheel, tilt

const GameData& GetData();
/// These two add a signed amount. The balance stops at 0 and at the largest int.
void SetGold(int val);
void SetDiamond(int val);
void SetSettingCarIndex(int id);

}  // namespace wd::GameModels
