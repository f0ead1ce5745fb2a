/*
 * Handles the buttons and keys of the play HUD, passing car actions to the controller's input and
 * counting presses toward interstitials. The counts live in AppState, so they outlast the scene
 * load that a replay causes.
 */
#include "game/hud/hud_buttons.h"

#include "engine/input/input.h"
#include "framework/base/app_state.h"
#include "game/flow/constants.h"
#include "game/flow/reward_video.h"
#include "game/hud/mobile_controller.h"
#include "game/popups/popup_pause.h"
#include "save/game_context.h"
#include "services/ads/ads_manager.h"

namespace wd {
namespace {

// Looked up on each call, so no reference to an earlier scene's controller is kept.
Vantor::CarControllerInput& Driver() { return *UI_MobileController::Instance().UserInput; }

/// Counts a press, and asks for an interstitial once `presses` have come since the last.
void CountPress(int& count, int presses) {
  // With `presses` at 2, the first press raises the count to 1 and returns; the second asks for
  // the ad and sets it back to 0.
  if (++count < presses) return;
  AdsManager::Instance().ShowInter();
  count = 0;
}

}  // namespace

void UI_ButtonPause::OnClick() { PopupPause::Instance().Show(); }

UI_ButtonQuickReplay::Statics& UI_ButtonQuickReplay::State() { return AppState<Statics>(); }

void UI_ButtonQuickReplay::OnStarted() {
  State().Type = GameContext::CurrentLevelType();
  State().Level = GameContext::GetCurrentLevel(State().Type);
}

void UI_ButtonQuickReplay::OnClick() {
  CountPress(State().Count, PressesPerInterstitial);
  Scene::Load(Constants::GameScene);
}

int& UI_ButtonResetPosition::Count() {
  // The local type keeps this count apart from the Statics of the replay button.
  struct Presses {
    int Count = 0;
  };
  return AppState<Presses>().Count;
}

void UI_ButtonResetPosition::OnClick() {
  CountPress(Count(), PressesPerInterstitial);
  Driver().ResetCar();
}

void UI_ButtonRestoreCar::OnClick() {
  OfferVideo(*this, AdsRewardID::RestoreCar, [] { Driver().RestoreCar(); });
}

void UI_ButtonChangeCameraView::OnClick() { Driver().ChangeView(); }

void UI_Marketing::OnFrame() {
  // One key is handled per frame: if several go down together, H comes before T, T before C, and C
  // before Escape.
  if (Input::WentDown(Key::H)) {
    ToggleHud();
  } else if (Input::WentDown(Key::T)) {
    Driver().ResetCar();
  } else if (Input::WentDown(Key::C)) {
    UI_ButtonChangeCameraView::Instance().OnClick();
  } else if (Input::WentDown(Key::Escape)) {
    PopupPause::Instance().Show();
  }
}

void UI_Marketing::ToggleHud() {
  _isHide = !_isHide;
  // The elements are shrunk, not switched off, so they stay active. Showing them sets the scale to
  // 1, so that should be their normal scale.
  for (const auto& element : HideList) element->SetLocalScale(Vec3{_isHide ? 0.01f : 1});
}

}  // namespace wd
