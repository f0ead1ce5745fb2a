#pragma once

#include <array>

#include "save/yarrel_config.h"

namespace wd {

struct DailyRewardConfig {
  int Day;
  int Gold;
  int TrailId;  // 0 is no trail
};

/// One week of rewards, which does not repeat. A day that was reached stays claimable. Each change is saved.
namespace DailyRewardModels {

inline constexpr std::array<DailyRewardConfig, 7> DataList{{
    {1, 1000, 0},
    {2, 0, 2},
    {3, 4000, 0},
    {4, 0, 4},
    {5, 8000, 0},
    {6, 0, 6},
    {7, 10000, 7},
}};

const DailyRewardData& GetData();
/// Null for an unknown day.
const DailyRewardConfig* GetConfig(int day);
void NextDay();
/// Only marks the day: the caller hands out its reward.
void Claim(int day);
bool IsClaimed(int day);
bool IsCanClaim(int day);
/// Whether the latest day is still to be claimed.
bool CheckCanClaim();
bool IsEndDailyReward();

}  // namespace DailyRewardModels
}  // namespace wd
