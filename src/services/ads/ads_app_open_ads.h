#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/singleton_game.h"
#include "providers/ads/app_open_ads.h"

namespace wd {

enum class OpenAdsStatus { Show, Close, Failed };

/// Counts launches, and shows an ad at each but the first, and on a return from the background.
class AdsAppOpenAds : public Varnok::SingletonGame<AdsAppOpenAds> {
 public:
  bool IsOff = false;
  int CappingTime = 0;  // s after an ad in which a return from the background shows none
  std::string AdUnitId;
  Callback<OpenAdsStatus> OpenAdsShowCallback;

  /// From the second launch on.
  static bool IsCanOpen();
  static void NextSession();

  void OnStarted() override;
  void OnAppPaused(bool paused) override;

  /// An ad is loaded, and not too old.
  bool IsAdAvailable() const;
  void RequestAndShow();
  void RequestAndLoadAppOpenAd();
  /// Loads an ad on the first call only.
  void RequestCheckInternet();
  void ShowAdIfAvailable();

 private:
  void Load(bool showsOnLoad);
  void ReplaceAd(OpenAdsStatus outcome);
  void OnMediationShow(bool isShowing);

  void HandleAdDidPresentFullScreenContent();
  void HandleAdDidDismissFullScreenContent();
  void HandleAdFailedToPresentFullScreenContent(const std::string& reason);
  void HandleAdDidRecordImpression();
  void HandlePaidEvent(const std::string& currency, std::int64_t value);

  Routine AdsShowRoutine();
  Routine ShowRoutine();
  Routine CappingAppOpenAdsRoutine();

  std::shared_ptr<AppOpenAd> ad;
  std::chrono::sys_time<std::chrono::milliseconds> loadTime;
  bool isShowingAd = false;
  bool _isMediationShow = false;  // also for a moment after: closing such an ad resumes the app too
  bool _isCapping = false;
  bool _isCheckInternet = false;
};

}  // namespace wd
