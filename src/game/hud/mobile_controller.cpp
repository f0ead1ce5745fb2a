/*
 * Connects the control schemes to the player's input, and the listed parts to the player's car.
 */
#include "game/hud/mobile_controller.h"

#include "game/modes/car_main.h"
#include "game/popups/settings.h"
#include "save/game_models.h"

namespace wd {

void UI_MobileController::OnStarted() {
  InitControl();
  InitObjects();
}

// Runs at the start and again when an intro ends, where ChangeControl brings back the scheme that
// the intro hid.
void UI_MobileController::InitControl() {
  for (const auto& scheme : ControlList) scheme->Init(*UserInput);
  ChangeControl();
}

void UI_MobileController::InitObjects() {
  for (const auto& part : InitializeObjectList) part->Initialize(CarMain::Instance().Car.Get());
}

void UI_MobileController::HideAllControls() {
  for (const auto& scheme : ControlList) scheme->Owner().SetActive(false);
}

void UI_MobileController::ChangeControl() {
  HideAllControls();
  // Throws when the saved index has no entry in ControlList, and by then every scheme is already
  // hidden.
  ControlList.at(GameModels::GetData().SettingControlIndex)->Owner().SetActive(true);
}

void SettingCallback::OnStarted() {
  TabContentSettingCar->SettingCarControlCallback.Add(*this, [] { UI_MobileController::Instance().ChangeControl(); });
}

}  // namespace wd
