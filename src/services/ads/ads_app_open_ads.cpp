/*
 * Shows app open ads at launch and on a return from the background. At start the session is
 * counted and an ad is loaded that shows as soon as it arrives; a return instead waits a moment
 * and shows whatever is already loaded. Both paths end in ShowAdIfAvailable, which holds the
 * checks on state shared by the event handlers and routines. Whether an ad closes or fails to
 * present, ReplaceAd drops it and asks for the next.
 */
#include "services/ads/ads_app_open_ads.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/stored_settings.h"
#include "engine/scene/application.h"
#include "save/yarrel_save.h"
#include "services/ads/ads_manager.h"
#include "services/reporting/game_analytic.h"

namespace wd {
namespace {

constexpr std::string_view SessionKey = "open_session";
constexpr std::chrono::hours AdLifetime{4};
// Must stay longer than ResumeDelaySeconds. If a mediation ad closes and the app resumes at the
// same moment, ShowRoutine tries at 0.2 s while the guard still stands until 1 s, so no second ad
// follows the first.
constexpr float MediationGuardSeconds = 1;
constexpr float ResumeDelaySeconds = 0.2f;

// Takes the UTC offset off the wall clock: 15:00 at an offset of two hours gives 13:00. Both
// loadTime and the age check use this scale.
std::chrono::sys_time<std::chrono::milliseconds> UniversalNow() {
  return std::chrono::sys_days{} + Time::Wall().time_since_epoch() - Application::Get().UtcOffset;
}

}  // namespace

// Relies on NextSession having run first in OnStarted: counting from 0, the first launch reads 1
// and is refused, the second reads 2 and passes.
bool AdsAppOpenAds::IsCanOpen() { return StoredSettings::GetInt(SessionKey) > 1; }

void AdsAppOpenAds::NextSession() {
  const int sessions = StoredSettings::GetInt(SessionKey);
  // The cap is applied before the addition, so a count already at the int maximum stays there
  // instead of overflowing.
  StoredSettings::SetInt(SessionKey, std::min(sessions, std::numeric_limits<int>::max() - 1) + 1);
}

void AdsAppOpenAds::OnStarted() {
  NextSession();
  if (IsOff) return;
  RequestAndShow();
  AdsManager::Instance().AdsShowCallback.Add(*this, &AdsAppOpenAds::OnMediationShow);
}

void AdsAppOpenAds::OnAppPaused(bool paused) {
  if (paused || _isCapping) return;
  // A second return within the delay restarts the wait, so the two lead to one attempt.
  StopRoutine("ShowRoutine");
  StartRoutine(ShowRoutine(), "ShowRoutine");
}

// The limit is exclusive: an ad loaded at 10:00 is available at 13:59 but not at 14:00.
bool AdsAppOpenAds::IsAdAvailable() const { return ad && UniversalNow() - loadTime < AdLifetime; }

void AdsAppOpenAds::RequestAndShow() { Load(true); }

void AdsAppOpenAds::RequestAndLoadAppOpenAd() {
  if (!IsAdAvailable()) Load(false);
}

void AdsAppOpenAds::RequestCheckInternet() {
  if (!std::exchange(_isCheckInternet, true)) Load(false);
}

void AdsAppOpenAds::Load(bool showsOnLoad) {
  const auto onLoaded = [this, showsOnLoad](std::shared_ptr<AppOpenAd> loaded, const std::string& error) {
    // A failed load leaves the ad held before, and its load time, untouched.
    if (!loaded) return Log::Info("Failed to load the ad. (reason: {0})", error);
    ad = std::move(loaded);
    loadTime = UniversalNow();
    if (showsOnLoad && IsCanOpen()) ShowAdIfAvailable();
  };
  AppOpenAds::Get().Load(AdUnitId, AdOrientation::Landscape, {*this, onLoaded});
}

void AdsAppOpenAds::ShowAdIfAvailable() {
  // YarrelConfig throws until the record is loaded; it stands last, so it is read only when an ad
  // could otherwise show.
  if (IsOff || !IsAdAvailable() || isShowingAd || _isMediationShow || YarrelSave::YarrelConfig().IsRemoveAds) return;
  ad->Dismissed.Add(*this, &AdsAppOpenAds::HandleAdDidDismissFullScreenContent);
  ad->FailedToPresent.Add(*this, &AdsAppOpenAds::HandleAdFailedToPresentFullScreenContent);
  ad->Presented.Add(*this, &AdsAppOpenAds::HandleAdDidPresentFullScreenContent);
  ad->ImpressionRecorded.Add(*this, &AdsAppOpenAds::HandleAdDidRecordImpression);
  ad->Paid.Add(*this, &AdsAppOpenAds::HandlePaidEvent);
  ad->Show();
}

void AdsAppOpenAds::HandleAdDidPresentFullScreenContent() {
  Log::Info("Displayed app open ad");
  isShowingAd = true;
  OpenAdsShowCallback(OpenAdsStatus::Show);
  // The cap starts when the ad appears, not when it closes, so time spent watching counts towards
  // CappingTime.
  if (!std::exchange(_isCapping, true)) StartRoutine(CappingAppOpenAdsRoutine());
  GameAnalytic::OpenAds();
}

void AdsAppOpenAds::HandleAdDidDismissFullScreenContent() {
  Log::Info("Closed app open ad");
  ReplaceAd(OpenAdsStatus::Close);
}

void AdsAppOpenAds::HandleAdFailedToPresentFullScreenContent(const std::string& reason) {
  Log::Info("Failed to present the ad (reason: {0})", reason);
  ReplaceAd(OpenAdsStatus::Failed);
}

void AdsAppOpenAds::HandleAdDidRecordImpression() { Log::Info("Recorded ad impression"); }

void AdsAppOpenAds::HandlePaidEvent(const std::string& currency, std::int64_t value) {
  Log::Info("Received paid event. (currency: {0}, value: {1}", currency, value);
}

void AdsAppOpenAds::ReplaceAd(OpenAdsStatus outcome) {
  isShowingAd = false;
  // The ad must be cleared before the request, because RequestAndLoadAppOpenAd loads nothing while
  // a fresh one is held. Listeners are told last and find the state already reset.
  ad = nullptr;
  RequestAndLoadAppOpenAd();
  OpenAdsShowCallback(outcome);
}

void AdsAppOpenAds::OnMediationShow(bool isShowing) {
  // Also when an ad opens: the wait after the one before it must not lift the guard for this one.
  StopRoutine("AdsShowRoutine");
  if (isShowing) {
    _isMediationShow = true;
  } else {
    StartRoutine(AdsShowRoutine(), "AdsShowRoutine");
  }
}

Routine AdsAppOpenAds::AdsShowRoutine() {
  co_await WaitSeconds(MediationGuardSeconds);
  _isMediationShow = false;
}

Routine AdsAppOpenAds::ShowRoutine() {
  co_await WaitSeconds(ResumeDelaySeconds);
  ShowAdIfAvailable();
}

Routine AdsAppOpenAds::CappingAppOpenAdsRoutine() {
  co_await WaitSeconds(float(CappingTime));
  _isCapping = false;
}

}  // namespace wd
