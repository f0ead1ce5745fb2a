#pragma once

#include <array>

#include "save/yarrel_config.h"

namespace wd {

struct TrailConfig {
  int Id;
  int Gold;            // its price; 0 when gold does not buy it
  int NumberWatchAds;  // the videos that unlock it; 0 when none do
  bool IsDailyReward;
};

/// The trails, under the same rules as the cars of CarModels.
namespace TrailModels {

inline constexpr std::array<TrailConfig, 7> DataList{{
    {1, 0, 1, false},
    {2, 0, 0, true},
    {3, 0, 1, false},
    {4, 0, 0, true},
    {5, 20000, 0, false},
    {6, 0, 0, true},
    {7, 0, 0, true},
}};

const TrailData& GetData();
const TrailConfig* GetConfig(int id);
bool IsBuy(int id);
void Buy(int id);
/// 0 takes the trail off.
void Equip(int id);
void WatchAds(int id);
const TrailWatchAds* GetWatchAds(int id);

}  // namespace TrailModels
}  // namespace wd
