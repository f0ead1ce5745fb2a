#pragma once

#include <array>

#include "vehicle/drive/car_controller.h"
#include "vehicle/lights/light_object.h"

namespace wd::Vantor {

enum class TurnsStates { Off, Left, Right, Alarm };

/// Works the lamps below its object, in groups.
class CarLighting : public Component {
 public:
  using Group = std::vector<Ref<LightObject>>;

  float TurnsSwitchHalfRepeatTime = 0.5f;  // s
  Ref<CarLighting> AdditionalLighting;     // repeats every switch: a hitched trailer's
  Event<CarLightType, bool> OnSetActiveLight;

  const Group& Lights(CarLightType type) const { return _groups[int(type)]; }
  bool MainLightsIsOn() const { return _mainLightsIsOn; }
  bool InBrake() const { return _inBrake; }
  TurnsStates CurrentTurnsState() const { return _currentTurnsState; }
  CarController* Car() const { return _car.Get(); }
  /// The car whose brake and reverse gear it shows.
  void SetCar(CarController* car);

  void SwitchMainLights();
  void SetActiveMainLights(bool on) { SetActiveGroup(CarLightType::Main, on); }
  void SetActiveBrake(bool on) { SetActiveGroup(CarLightType::Brake, on); }
  void SetActiveReverse(bool on) { SetActiveGroup(CarLightType::Reverse, on); }
  /// Asking for the state that it is in switches the indicators off.
  void TurnsEnable(TurnsStates state);
  void TurnsDisable();
  void SwithOffAllLights();
  void OnChangeGear(int gear) { SetActiveReverse(gear < 0); }

  void OnStarted() override;
  void OnFrame() override;

 private:
  void SetActiveGroup(CarLightType type, bool on);
  void AnnounceTurns(bool on);
  Routine Blink();

  std::array<Group, 5> _groups;  // by CarLightType
  Group _activeTurns;
  Ref<CarController> _car;
  RoutineHandle _blink;
  TurnsStates _currentTurnsState = TurnsStates::Off;
  bool _inBrake = false;
  bool _mainLightsIsOn = false;
};

}  // namespace wd::Vantor
