/*
 * Sets up the touch controls on a mobile platform and turns its object off elsewhere. OnCreated
 * hands the input to the schemes, and OnStarted then shows the stored scheme and wires the
 * buttons. From there clicks go straight to the input, the game controller or the player
 * controller.
 */
#include "vehicle/ui/mobile_ui.h"

#include "engine/core/log.h"
#include "engine/io/stored_settings.h"
#include "vehicle/base/extensions.h"
#include "vehicle/base/game_controller.h"
#include "vehicle/base/settings.h"

namespace wd::Vantor::UI {
namespace {

constexpr std::string_view SchemeKey = "MobileControlsIndex";

// Skips the pair if either the button or the target is not set, which is what makes each button
// optional.
template <class Target>
void OnClick(const Ref<Button>& button, Target* target, void (Target::*action)()) {
  if (button && target) button->OnClick.Add(*target, action);
}

}  // namespace

void MobileUI::OnCreated() {
  SingletonGame::OnCreated();
  if (!GameSettings::IsMobilePlatform()) {
    Owner().SetActive(false);
    return;
  }
  if (!UserInput) {
    Log::Error("[{}] MobileUI without UserInput", Owner().Name);
    SetEnabled(false);
    return;
  }
  for (const auto& scheme : AllControls) scheme->Init(*UserInput);
}

void MobileUI::OnStarted() {
  _selectedIndex = StoredSettings::GetInt(SchemeKey);
  SelectControl(_selectedIndex);
  OnClick(SelectNextControl, this, &MobileUI::OnSelectNextControl);
  WireCommands();
  WireExit();
}

void MobileUI::WireCommands() {
  CarControllerInput* input = UserInput.Get();
  OnClick(NextGearBtn, input, &CarControllerInput::NextGear);
  OnClick(PrevGearBtn, input, &CarControllerInput::PrevGear);
  OnClick(SwitchLightsBtn, input, &CarControllerInput::SwitchLights);
  OnClick(SwitchLeftTurnSignalBtn, input, &CarControllerInput::SwitchLeftTurnSignal);
  OnClick(SwitchRightTurnSignalBtn, input, &CarControllerInput::SwitchRightTurnSignal);
  OnClick(SwitchAlarmBtn, input, &CarControllerInput::SwitchAlarm);
  OnClick(ConnectTrailerBtn, input, &CarControllerInput::ConnectTrailer);
  OnClick(ResetCarBtn, input, &CarControllerInput::ResetCar);
  OnClick(ChangeViewBtn, input, &CarControllerInput::ChangeView);
  OnClick(RestoreCarBtn, input, &CarControllerInput::RestoreCar);
  // The instance is read once, here: if it is null at the start, the button stays unwired.
  OnClick(RestartSceneBtn, GameController::Instance(), &GameController::RestartScene);
  OnClick(SetNextCarBtn, GameController::Instance(), &GameController::SetNextCar);
}

void MobileUI::WireExit() {
  // Comes before the rest, since both the visibility of the exit button and the target of its
  // click depend on it.
  if (!PlayerController) PlayerController = Owner().GetInParents<Vantor::PlayerController>();
  if (ExitFromCar) ExitFromCar->Owner().SetActive(PlayerController && PlayerController->CanExitFromCar());
  OnClick(ExitFromCar, PlayerController.Get(), &Vantor::PlayerController::ExitFromCar);
}

void MobileUI::SelectControl(int index) {
  for (int i = 0; i < int(AllControls.size()); ++i) {
    Object& scheme = AllControls[i]->Owner();
    // One pass turns the chosen scheme on and the others off. For an index outside the list all go
    // off, and the label keeps its old text.
    scheme.SetActive(i == index);
    if (i == index && CurrentControlText) CurrentControlText->Text = scheme.Name;
  }
}

void MobileUI::OnSelectNextControl() {
  // The upper bound is the last index: with three schemes it is 2, so the step from 2 wraps to 0.
  _selectedIndex = MathExtentions::Repeat(_selectedIndex + 1, 0, int(AllControls.size()) - 1);
  // Stored at each change, for OnStarted to read at the next start.
  StoredSettings::SetInt(SchemeKey, _selectedIndex);
  SelectControl(_selectedIndex);
}

}  // namespace wd::Vantor::UI
