#pragma once

#include <string>

#include "framework/base/singleton_game.h"
#include "providers/ads/ad_mediation.h"
#include "services/ads/ads_reward_id.h"

namespace wd {

/// The game's bridge to ad mediation. A request that finds no ad is dropped in silence. Remove-ads silences
/// everything but rewarded videos and the interstitials that stand in for them.
class AdsManager : public Varnok::SingletonGame<AdsManager> {
 public:
  bool IsOff = false;
  std::string SdkKey;
  std::string AdRewardId, AdInterId, AdBannerId, AdMRecId;
  Callback<int> RewardCallback;
  Callback<int> RewardFailedCallback;  // a video could not be displayed
  Event<bool> AdsShowCallback;         // a full-screen ad has opened (true) or closed
  Event<bool> AdsInterShowCallback;    // the same, for interstitials only

  void OnActivated() override;

  /// Calls back with `id`, an AdsRewardID, when the reward is earned; never for a video that is closed early. With no
  /// video ready an interstitial stands in. An unset callback keeps the one before.
  void ShowRewardVideo(int id, Callback<int> callback);
  /// An interstitial, outside the cap, that pays when it closes.
  void ShowInterReward(int id, Callback<int> callback);
  /// Under the cap.
  void ShowInter();
  void ShowInterNoCapping();
  void ShowInterOpenAds(bool isStart);
  bool IsVideoAvailable() const;
  bool IsInterAvailable() const;

  void ShowBanner();
  /// Only hides it.
  void DestroyBanner();
  /// The medium rectangle and the banner take turns.
  void ShowMRect();
  void HideMRect();

  void LoadRewardedAd();
  /// When no such ad is ready, these load one and go on checking.
  void CheckLoadReward();
  void CheckLoadInters();
  Routine LoadInterRoutine();

  static void AfRewardAdEligible() { SendAttribution("af_rewarded_ad_eligible"); }
  static void AfRewardApiCalled() { SendAttribution("af_rewarded_api_called"); }
  static void AfRewardAdDisplayed() { SendAttribution("af_rewarded_ad_displayed"); }
  static void AfInterEligible() { SendAttribution("af_inters_ad_eligible"); }
  static void AfInterApiCalled() { SendAttribution("af_inters_api_called"); }
  static void AfInterDisplayed() { SendAttribution("af_inters_displayed"); }
  static void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& info);

 private:
  static void SendAttribution(const std::string& event);

  void OnSdkInitialized();
  void InitVideoAds();
  void InitInter();
  void InitBanner();
  void InitializeMRecAds();
  void InitAdRevenue();

  void OnVideoDisplayed(const AdInfo&);
  void OnVideoDisplayFailed(const AdInfo&);
  void OnVideoHidden(const AdInfo&);
  void OnVideoRewarded(const AdInfo&);
  void OnInterDisplayed(const AdInfo&);
  void OnInterDisplayFailed(const AdInfo&);
  void OnInterHidden(const AdInfo&);

  void ExpectReward(int id, Callback<int> callback);
  void ForgetReward();
  /// False, after asking for a load when none is ready, when no interstitial of ours can show.
  bool HasInterToShow();
  void PresentInter(const std::string& placement = {});
  void RestartRepeating(const std::string& name, float period, void (AdsManager::*check)());
  Routine RepeatRoutine(float period, void (AdsManager::*check)());

  int _id = 0;  // the reason of the pending reward
  bool _isInterReward = false;
  bool _isAdsShowing = false;  // a full-screen ad is on the screen
};

}  // namespace wd
