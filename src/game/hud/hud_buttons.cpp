#include "game/hud/hud_buttons.h"

#include "engine/input/input.h"
#include "game/flow/constants.h"
#include "game/flow/reward_video.h"
#include "game/hud/mobile_controller.h"
#include "game/popups/popup_pause.h"
#include "services/ads/ads_manager.h"

namespace wd {
namespace {

Vantor::CarControllerInput& Driver() { return *UI_MobileController::Instance().UserInput; }

}  // namespace

void UI_ButtonPause::OnClick() { PopupPause::Instance().Show(); }

void UI_ButtonQuickReplay::OnClick() {
  AdsManager::Instance().ShowInter();
  Scene::Load(Constants::GameScene);
}

void UI_ButtonResetPosition::OnClick() {
  if (++Count >= PressesPerInterstitial) {
    AdsManager::Instance().ShowInter();
    Count = 0;
  }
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
