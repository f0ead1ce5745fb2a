#pragma once

#include <array>
#include <string_view>

#include "save/yarrel_config.h"

namespace wd {

struct CarConfig {
  int Id;
  std::string_view CarName;
  int Gold;                              // its price; 0 when gold does not buy it
  int NumberWatchAds;                    // the videos that unlock it; 0 when none do
  float TopSpeed, Power, Brakes, Drift;  // as the garage shows them
};

/// The cars, and which of them the player has. Each change is saved.
namespace CarModels {

inline constexpr std::array<CarConfig, 8> DataList{{
    {0, "", 0, 0, 100, 95, 98, 100},
    {1, "", 2000, 0, 105, 100, 106, 110},
    {2, "", 4000, 0, 115, 108, 116, 103},
    {3, "", 6000, 0, 110, 125, 115, 112},
    {4, "", 0, 1, 120, 120, 110, 110},
    {5, "", 10000, 0, 130, 125, 115, 95},
    {6, "", 20000, 0, 125, 130, 120, 100},
    {7, "", 0, 1, 135, 120, 120, 120},
}};

const CarData& GetData();
/// Null for an unknown id.
const CarConfig* GetConfig(int id);
bool IsBuy(int id);
/// Takes no gold.
void Buy(int id);
void Equip(int id);
/// Counts one video, and gives the car once there are enough.
void WatchAds(int id);
/// Null before the first video.
const CarWatchAds* GetWatchAds(int id);

float GetMaxTopSpeed();
float GetMaxPower();
float GetMaxBrakes();
float GetMaxDrift();

}  // namespace CarModels
}  // namespace wd
