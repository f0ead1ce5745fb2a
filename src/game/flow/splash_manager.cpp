/*
 * Prepares the save and the frame rate, then chains two routines: the first starts the bar, the
 * second waits and opens the menu.
 */
#include "game/flow/splash_manager.h"

#include "engine/animation/tween.h"
#include "engine/io/stored_settings.h"
#include "engine/scene/application.h"
#include "game/flow/constants.h"
#include "save/yarrel_save.h"
#include "services/ads/ads_app_open_ads.h"

namespace wd {

void SplashManager::OnCreated() {
  MonoBase::OnCreated();
  // Must come before Init, or the old record would be read before it is deleted.
  if (IsTest) StoredSettings::DeleteAll();
  YarrelSave::Init();
  Application::Get().TargetFrameRate = 60;
}

Routine SplashManager::StartGameRoutine() {
  co_await WaitSeconds(0.1f);
  const float barTime = AdsAppOpenAds::IsCanOpen() ? 6 : 2;  // the longer one leaves an ad time to load
  Tween::Field(*this, *Bar, &Image::FillAmount, 1, barTime);
  // Gets the same time as the bar, so the menu opens when the bar is full.
  StartRoutine(LoadGameRoutine(barTime));
}

Routine SplashManager::LoadGameRoutine(float time) {
  co_await WaitSeconds(time);
  Scene::Load(Constants::MenuScene);
}

}  // namespace wd
