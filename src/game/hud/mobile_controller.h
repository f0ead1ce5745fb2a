#pragma once

#include <vector>

#include "framework/base/singleton_game.h"
#include "vehicle/input/car_controller_input.h"
#include "vehicle/ui/control_schemes.h"

namespace wd {

class TabContent_SettingCar;

/// Hands the player's car to the input, the camera and the dashboard, and shows the chosen control scheme.
class UI_MobileController : public Varnok::SingletonGame<UI_MobileController> {
 public:
  Ref<Vantor::CarControllerInput> UserInput;
  std::vector<Ref<Vantor::UI::BaseControls>> ControlList;  // by the saved scheme index
  std::vector<Ref<Vantor::InitializePlayer>> InitializeObjectList;

  void InitControl();
  void InitObjects();
  void HideAllControls();
  void ChangeControl();

  void OnClickChangeCamera() { UserInput->ChangeView(); }
  void OnClickResetCar() { UserInput->ResetCar(); }
  void OnClickRestoreCar() { UserInput->RestoreCar(); }

  void OnStarted() override;
};

/// Makes a scheme that is chosen during play show at once.
class SettingCallback : public Varnok::SingletonGame<SettingCallback> {
 public:
  Ref<TabContent_SettingCar> TabContentSettingCar;

  void OnStarted() override;
};

}  // namespace wd
