#pragma once

/// Why a rewarded video is asked for. The number goes to analytics, and back to the caller with the reward.
namespace wd::AdsRewardID {

inline constexpr int BuyCar = 1;
inline constexpr int RewardGold = 2;
inline constexpr int X4Gold = 3;
inline constexpr int SkipLevel = 4;
inline constexpr int RestoreCar = 5;
inline constexpr int BuyTrail = 6;
inline constexpr int DailyRewardX2 = 7;

}  // namespace wd::AdsRewardID
