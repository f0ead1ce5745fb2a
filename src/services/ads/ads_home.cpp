/*
 * Runs a countdown that Active starts and that must end before ShowInter shows an interstitial and
 * returns it to idle.
 */
#include "services/ads/ads_home.h"

#include "services/ads/ads_manager.h"

namespace wd {

void Ads_Home::Active() {
  if (_totalTime != 0) return;
  _totalTime = Capping;
  StopRoutine("CappingRoutine");
  StartRoutine(CappingRoutine(), "CappingRoutine");
}

void Ads_Home::ShowInter() {
  if (!IsCanShowAds()) return;
  AdsManager::Instance().ShowInterNoCapping();
  _totalTime = 0;
}

Routine Ads_Home::CappingRoutine() {
  // Tests after waiting, so 3 takes three seconds.
  do {
    co_await WaitSeconds(1);
  } while (--_totalTime > 0);
  _totalTime = -1;
}

}  // namespace wd
