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

Vantor::CarControllerInput& Driver() { return *UI_MobileController::Instance().UserInput; }

void CountPress(int& count, int pressesPerInterstitial) {
  if (++count < pressesPerInterstitial) return;
  AdsManager::Instance().ShowInter();
  count = 0;
}

}  // namespace

void UI_ButtonPause::OnClick() { PopupPause::Instance().Show(); }

void UI_ButtonQuickReplay::OnStarted() {
  Record& record = AppState<Record>();
  record.Type = GameContext::CurrentLevelType();
  record.Level = GameContext::GetCurrentLevel(record.Type);
}

void UI_ButtonQuickReplay::OnClick() {
  CountPress(AppState<Record>().Count, 1);
  Scene::Load(Constants::GameScene);
}

void UI_ButtonResetPosition::OnClick() {
  CountPress(Count, 2);
  Driver().ResetCar();
}

void UI_ButtonRestoreCar::OnClick() {
  OfferVideo(*this, AdsRewardID::RestoreCar, [] { Driver().RestoreCar(); });
}

void UI_ButtonChangeCameraView::OnClick() { Driver().ChangeView(); }

void UI_Marketing::OnFrame() {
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
  for (const auto& element : HideList) element->SetLocalScale(Vec3{_isHide ? 0.01f : 1});
}

}  // namespace wd
