/*
 * Tracks the day reached and the days claimed, both in the live saved record, which must be loaded
 * before progress is read or changed.
 */
#include "save/daily_reward_models.h"

#include "save/rows.h"
#include "save/yarrel_save.h"

namespace wd::DailyRewardModels {
namespace {

constexpr int LastDay = int(DataList.size());

DailyRewardData& Days() { return YarrelSave::YarrelConfig().DailyRewardData.value(); }

}  // namespace

const DailyRewardData& GetData() { return Days(); }

const DailyRewardConfig* GetConfig(int day) { return FindRow(DataList, &DailyRewardConfig::Day, day); }

void NextDay() {
  // Day 6 moves on to 7, and 7 stays 7.
  Days().DayIndex = IsEndDailyReward() ? LastDay : Days().DayIndex + 1;
  YarrelSave::SaveYarrelConfig();
}

void Claim(int day) {
  Days().Owners.push_back({day, true});
  YarrelSave::SaveYarrelConfig();
}

bool IsClaimed(int day) {
  const DailyRewardOwner* entry = FindRow(Days().Owners, &DailyRewardOwner::Day, day);
  return entry && entry->IsClaim;
}

// With DayIndex 3 and only day 1 claimed, days 2 and 3 can be claimed, but 1 and 4 cannot.
bool IsCanClaim(int day) { return day <= Days().DayIndex && !IsClaimed(day); }

bool CheckCanClaim() { return IsCanClaim(Days().DayIndex); }

bool IsEndDailyReward() { return Days().DayIndex >= LastDay; }

}  // namespace wd::DailyRewardModels
