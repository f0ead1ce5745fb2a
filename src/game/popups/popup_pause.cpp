/*
 * Freezes game time while the popup is open; resume, replay and home all leave through Hide.
 */
#include "game/popups/popup_pause.h"

#include "engine/core/time.h"
#include "game/flow/constants.h"
#include "services/ads/ads_manager.h"

namespace wd {

void PopupPause::Show() {
  Time::SetScale(0);
  PopupBase->Show();
  ShowHideList->Show();
  AdsManager::Instance().ShowMRect();
}

void PopupPause::Hide() {
  Time::SetScale(1);
  PopupBase->Exit();
  ShowHideList->Hide();
  AdsManager::Instance().HideMRect();
}

void PopupPause::OnClickReplay() {
  // Puts the time scale back to 1 before the scene changes.
  Hide();
  Scene::Load(Constants::GameScene);
}

void PopupPause::OnClickHome() {
  Hide();
  Scene::Load(Constants::MenuScene);
}

}  // namespace wd
