/*
 * Supplies the steps that the win and lose popups share, from opening over the HUD to leaving for
 * another scene.
 */
#include "game/popups/level_popup.h"

#include "framework/sound/sound_manager.h"
#include "game/flow/constants.h"
#include "save/game_context.h"
#include "save/level_models.h"
#include "services/ads/ads_manager.h"

namespace wd {

void UI_ShowHideList::Show() {
  SetAllActive(ShowList, true);
  SetAllActive(HideList, false);
}

// Sets fixed states and restores none: an object in HideList ends up active even if it was off
// before Show.
void UI_ShowHideList::Hide() {
  SetAllActive(ShowList, false);
  SetAllActive(HideList, true);
}

void ResultPopup::OnClickHome() {
  LeaveForInterstitial();
  Scene::Load(Constants::MenuScene);
}

void ResultPopup::OnClickRetry() {
  LeaveForInterstitial();
  Scene::Load(Constants::GameScene);
}

void ResultPopup::Open() {
  Varnok::SoundManager::Instance()->StopAllMusic();
  PopupBase->Show();
  ShowHideList->Show();
}

void ResultPopup::FadeIn(CanvasGroup& group, float delay) {
  // The delay staggers the groups: with 0.2 and 0.7 the second starts half a second after the
  // first.
  Tween::Field(*PopupBase, group, &CanvasGroup::Alpha, 1, 1).SetDelay(delay);
}

void ResultPopup::LeaveForInterstitial() {
  // Pairs with the ShowMRect that both result popups call when they open.
  AdsManager::Instance().HideMRect();
  AdsManager::Instance().ShowInter();
}

void ResultPopup::PassCurrentLevel() {
  const auto mode = GameContext::CurrentLevelType();
  LevelModels::PassLevel(GameContext::GetCurrentLevel(mode), mode);
}

void ResultPopup::PlayNextLevel() {
  GameContext::NextLevel(GameContext::CurrentLevelType());
  Scene::Load(Constants::GameScene);
}

}  // namespace wd
