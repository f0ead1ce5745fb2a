/*
 * Filters the game's requests for interstitials by Type before they reach AdsManager. In
 * interspersed mode events and direct moments alternate, beginning with an event.
 */
#include "services/ads/ads_show.h"

#include "services/ads/ads_capping.h"
#include "services/ads/ads_manager.h"

namespace wd {

void AdsShow::OnStarted() {
  if (Type == AdsShowType::Interspersed) _typeInterspersed = AdsShowType::Event;
}

void AdsShow::ShowInterDirect() {
  if (Type == AdsShowType::Direct) AdsManager::Instance().ShowInter();
}

void AdsShow::ShowInterEvent(bool isWatchAds) {
  if (Type == AdsShowType::Event && !isWatchAds) AdsManager::Instance().ShowInter();
}

void AdsShow::ShowInterInterspersed(AdsShowType type, bool isWatchAds) {
  // A closed cap leaves the turn where it is.
  if (Type != AdsShowType::Interspersed || _isShowInterspersed || !AdsCapping::IsCanShowInter()) return;
  if (type != _typeInterspersed) return;
  if (type == AdsShowType::Direct) {
    _typeInterspersed = AdsShowType::Event;
    AdsManager::Instance().ShowInter();
    _isShowInterspersed = true;
  } else {
    // The turn passes even if a watched video spares the player, so a direct moment can come next.
    _typeInterspersed = AdsShowType::Direct;
    if (!isWatchAds) AdsManager::Instance().ShowInter();
  }
}

}  // namespace wd
