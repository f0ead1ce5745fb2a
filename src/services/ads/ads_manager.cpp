/*
 * Loads, shows and retries the ads that come through the mediation SDK. OnActivated starts the
 * SDK, and its Initialized event registers the handlers and requests the first ads. From then on
 * ad events drive the work: failed loads start repeating checks, and closed ads lead to a request
 * for the next. A reward request stores its id and callback, which a later reward or close event
 * reads, so the order of storing and showing matters.
 */
#include "services/ads/ads_manager.h"

#include "engine/core/log.h"
#include "save/yarrel_save.h"
#include "services/ads/ads_capping.h"
#include "services/reporting/game_analytic.h"

namespace wd {
namespace {

constexpr float RewardRetrySeconds = 6;
constexpr float InterRetrySeconds = 5;
constexpr float InterWatchSeconds = 8;
constexpr float BannerWidth = 320;

AdMediation& Sdk() { return AdMediation::Get(); }

// The record must be loaded before this is called, since YarrelConfig throws until then.
bool AreAdsRemoved() { return YarrelSave::YarrelConfig().IsRemoveAds; }

}  // namespace

void AdsManager::OnActivated() {
  if (IsOff) return;
  // Removing first leaves a single subscription however often the object is activated.
  Sdk().Initialized.Remove(*this);
  Sdk().Initialized.Add(*this, &AdsManager::OnSdkInitialized);
  Sdk().SetSdkKey(SdkKey);
  Sdk().Initialize();
}

void AdsManager::OnSdkInitialized() {
  // After a second activation every handler would run twice, and each video would pay twice.
  for (const AdFormat format : AdFormats) Sdk().Events(format).Remove(*this);
  // Ends the retry loops of an earlier initialisation. The one InitInter starts has no name, so
  // nothing else here would stop it and a second would run beside it.
  StopAllRoutines();
  InitVideoAds();
  InitInter();
  InitBanner();
  ShowBanner();
  InitializeMRecAds();
  InitAdRevenue();
}

void AdsManager::InitVideoAds() {
  AdEvents& video = Sdk().Events(AdFormat::Rewarded);
  video.Loaded.Add(*this, [](const AdInfo&) { AfRewardApiCalled(); });
  video.LoadFailed.Add(*this, [this](const AdInfo&) { CheckLoadReward(); });
  video.Displayed.Add(*this, &AdsManager::OnVideoDisplayed);
  video.DisplayFailed.Add(*this, &AdsManager::OnVideoDisplayFailed);
  video.Hidden.Add(*this, &AdsManager::OnVideoHidden);
  video.RewardReceived.Add(*this, &AdsManager::OnVideoRewarded);
  LoadRewardedAd();
}

void AdsManager::InitInter() {
  AdEvents& inter = Sdk().Events(AdFormat::Interstitial);
  inter.Loaded.Add(*this, [](const AdInfo&) { AfInterApiCalled(); });
  inter.LoadFailed.Add(*this, [this](const AdInfo&) { CheckLoadInters(); });
  inter.Displayed.Add(*this, &AdsManager::OnInterDisplayed);
  inter.DisplayFailed.Add(*this, &AdsManager::OnInterDisplayFailed);
  inter.Hidden.Add(*this, &AdsManager::OnInterHidden);
  CheckLoadInters();
  StartRoutine(LoadInterRoutine());
}

void AdsManager::InitBanner() {
  // With ads removed the view is not even created, which is why ShowBanner makes the same test
  // before showing it.
  if (AreAdsRemoved()) return;
  AdEvents& banner = Sdk().Events(AdFormat::Banner);
  banner.Loaded.Add(*this, [](const AdInfo&) { Log::Info("Banner ad loaded"); });
  banner.Clicked.Add(*this, [](const AdInfo&) { Log::Info("Banner ad clicked"); });
  banner.RevenuePaid.Add(*this, [](const AdInfo&) { Log::Info("Banner ad revenue paid"); });
  Sdk().CreateView(AdFormat::Banner, AdBannerId, AdPosition::BottomCenter);
  Sdk().SetBannerParameter(AdBannerId, "adaptive_banner", "false");
  Sdk().SetBannerBackground(AdBannerId, Colors::Clear);
  Sdk().SetBannerWidth(AdBannerId, BannerWidth);
}

void AdsManager::InitializeMRecAds() {
  if (!AreAdsRemoved()) Sdk().CreateView(AdFormat::MediumRectangle, AdMRecId, AdPosition::CenterLeft);
}

void AdsManager::OnVideoDisplayed(const AdInfo&) {
  GameAnalytic::RewardAds();
  AfRewardAdDisplayed();
  AdsShowCallback(true);
  _isAdsShowing = true;
}

void AdsManager::OnVideoDisplayFailed(const AdInfo&) {
  RewardFailedCallback(_id);
  LoadRewardedAd();
}

void AdsManager::OnVideoHidden(const AdInfo&) {
  LoadRewardedAd();
  AdsShowCallback(false);
  _isAdsShowing = false;
}

// The reward is paid on this event and not in OnVideoHidden, so closing a video without earning it
// pays nothing.
void AdsManager::OnVideoRewarded(const AdInfo&) {
  GameAnalytic::WatchAds(_id);
  RewardCallback(_id);
}

void AdsManager::OnInterDisplayed(const AdInfo&) {
  GameAnalytic::InterAds();
  CheckLoadInters();
  AfInterDisplayed();
  AdsShowCallback(true);
  AdsInterShowCallback(true);
  _isAdsShowing = true;
}

void AdsManager::OnInterDisplayFailed(const AdInfo&) {
  CheckLoadInters();
  GameAnalytic::InterShowError();
}

void AdsManager::OnInterHidden(const AdInfo&) {
  // An interstitial has no reward event of its own here, so its closing stands for the reward when
  // one was promised.
  if (_isInterReward) {
    RewardCallback(_id);
    GameAnalytic::InterRewardAds();
  }
  CheckLoadInters();
  AdsShowCallback(false);
  AdsInterShowCallback(false);
  _isAdsShowing = false;
}

void AdsManager::ShowRewardVideo(int id, Callback<int> callback) {
  if (!IsVideoAvailable()) return ShowInterReward(id, std::move(callback));
  // The id and callback are stored before Show, so that they are in place whenever the ad's events
  // arrive.
  ExpectReward(id, std::move(callback));
  Sdk().Show(AdFormat::Rewarded, AdRewardId, {}, {});
  AfRewardAdEligible();
}

void AdsManager::ShowInterReward(int id, Callback<int> callback) {
  ExpectReward(id, std::move(callback));
  _isInterReward = true;
  if (IsInterAvailable()) PresentInter();
}

void AdsManager::ShowInter() {
  // Clears any reward promised earlier, even if nothing shows now; otherwise the closing of this
  // ordinary interstitial would pay it.
  ForgetReward();
  if (!AdsCapping::IsCanShowInter() || !HasInterToShow()) return;
  Sdk().Show(AdFormat::Interstitial, AdInterId, {}, {});
  // The only place here that closes the cap; the other ways to show an interstitial neither test
  // nor restart it. The time runs from the request to show, not from the closing of the ad.
  AdsCapping::Instance().Capping();
  AfInterEligible();
}

void AdsManager::ShowInterNoCapping() {
  ForgetReward();
  if (HasInterToShow()) PresentInter();
}

void AdsManager::ShowInterOpenAds(bool /*isStart*/) {
  if (HasInterToShow()) PresentInter("AppOpenAds");
}

void AdsManager::ExpectReward(int id, Callback<int> callback) {
  _id = id;
  // An empty callback leaves the previous one in place, and that one then receives the new id.
  if (callback) RewardCallback = std::move(callback);
}

void AdsManager::ForgetReward() {
  _id = 0;
  _isInterReward = false;
}

bool AdsManager::HasInterToShow() {
  if (AreAdsRemoved()) return false;
  if (IsInterAvailable()) return true;
  // The current request is still dropped; the load only helps a later one.
  CheckLoadInters();
  return false;
}

void AdsManager::PresentInter(const std::string& placement) {
  Sdk().Show(AdFormat::Interstitial, AdInterId, placement, {});
  AfInterEligible();
}

bool AdsManager::IsVideoAvailable() const { return Sdk().IsReady(AdFormat::Rewarded, AdRewardId); }

bool AdsManager::IsInterAvailable() const { return Sdk().IsReady(AdFormat::Interstitial, AdInterId); }

void AdsManager::ShowBanner() {
  if (!AreAdsRemoved()) Sdk().ShowView(AdFormat::Banner, AdBannerId);
}

// Has no test for removed ads, so a banner already on screen can still be hidden after they are
// removed.
void AdsManager::DestroyBanner() { Sdk().HideView(AdFormat::Banner, AdBannerId); }

void AdsManager::ShowMRect() {
  if (AreAdsRemoved()) return;
  DestroyBanner();
  Sdk().ShowView(AdFormat::MediumRectangle, AdMRecId);
}

void AdsManager::HideMRect() {
  if (AreAdsRemoved()) return;
  ShowBanner();
  Sdk().HideView(AdFormat::MediumRectangle, AdMRecId);
}

void AdsManager::LoadRewardedAd() { Sdk().Load(AdFormat::Rewarded, AdRewardId); }

void AdsManager::CheckLoadReward() {
  if (IsVideoAvailable()) return;
  // Restarting under a fixed name keeps calls from failed loads, closed ads and the loop itself
  // from piling up parallel loops. Once an ad is ready the loop is not stopped; its checks just
  // return early above, and load again when the ad has been used.
  RestartRepeating("CheckLoadReward", RewardRetrySeconds, &AdsManager::CheckLoadReward);
  LoadRewardedAd();
}

void AdsManager::CheckLoadInters() {
  if (IsInterAvailable()) return;
  RestartRepeating("CheckLoadInters", InterRetrySeconds, &AdsManager::CheckLoadInters);
  Sdk().Load(AdFormat::Interstitial, AdInterId);
}

// Runs beside the named retry loop and is not restarted by it, so a missing interstitial is also
// noticed when no ad event reports it.
Routine AdsManager::LoadInterRoutine() { return RepeatRoutine(InterWatchSeconds, &AdsManager::CheckLoadInters); }

void AdsManager::RestartRepeating(const std::string& name, float period, void (AdsManager::*check)()) {
  StopRoutine(name);
  StartRoutine(RepeatRoutine(period, check), name);
}

Routine AdsManager::RepeatRoutine(float period, void (AdsManager::*check)()) {
  while (true) {
    // Waits before the first check, because CheckLoadReward and CheckLoadInters issue a load
    // themselves when they start this loop: with a period of 6 the first check comes at 6 s, not
    // at 0.
    co_await WaitSeconds(period);
    (this->*check)();
  }
}

}  // namespace wd
