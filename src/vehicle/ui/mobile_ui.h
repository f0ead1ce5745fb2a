#pragma once

#include "engine/ui/graphic.h"
#include "framework/base/singleton_game.h"
#include "vehicle/base/player_controller.h"
#include "vehicle/ui/control_schemes.h"

namespace wd::Vantor::UI {

/// The touch screen of a free-driving scene: a choice of schemes, and buttons for the commands, all optional.
class MobileUI : public Varnok::SingletonGame<MobileUI> {
 public:
  Ref<CarControllerInput> UserInput;
  Ref<Vantor::PlayerController> PlayerController;  // without one, that among the parents
  Ref<Label> CurrentControlText;
  std::vector<Ref<BaseControls>> AllControls;
  Ref<Button> NextGearBtn, PrevGearBtn;
  Ref<Button> SwitchLightsBtn, SwitchLeftTurnSignalBtn, SwitchRightTurnSignalBtn, SwitchAlarmBtn;
  Ref<Button> ConnectTrailerBtn, ResetCarBtn, ChangeViewBtn, RestoreCarBtn;
  Ref<Button> RestartSceneBtn, SetNextCarBtn, ExitFromCar, SelectNextControl;

  int SelectedIndex() const { return _selectedIndex; }
  /// Shows that scheme alone; none for an index outside the list.
  void SelectControl(int index);
  void OnSelectNextControl();

  void OnCreated() override;
  void OnStarted() override;

 private:
  void WireCommands();
  void WireExit();

  int _selectedIndex = 0;
};

}  // namespace wd::Vantor::UI
