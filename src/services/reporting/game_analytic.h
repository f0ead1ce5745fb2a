#pragma once

/// The game's analytics events. A failure to send one is logged, and play goes on.
namespace wd::GameAnalytic {

/// The current level has started, or is lost.
void Play();
void Die();
/// A video has earned the reward of that AdsRewardID.
void WatchAds(int id);
void Rate5();
void RateSmall();

/// The rest are dropped until analytics has started.
void RewardAds();
void InterAds();
void InterShowError();
void InterRewardAds();
void OpenAds();
void InterLoadError();
/// For the levels 0 to 2.
void RewardBackFillAds(int level);
void BannerAds();
void AdsBackFillInter();
void AdsBackFillInter_Medium();
void AdsBackFillInter_AllPrice();

}  // namespace wd::GameAnalytic
