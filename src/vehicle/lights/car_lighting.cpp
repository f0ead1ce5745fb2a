/*
 * Sorts the lamps below the object into groups by type and switches whole groups at once. The car
 * drives two of them: its gear event sets the reverse lamps, and a check of its brake in each
 * frame sets the brake lamps. These and the main lamps go through SetActiveGroup, which also
 * raises the event and hands the switch on to AdditionalLighting. The indicators blink in a
 * routine of their own.
 */
#include "vehicle/lights/car_lighting.h"

namespace wd::Vantor {
namespace {

void SwitchAll(const CarLighting::Group& lights, bool on) {
  for (const auto& light : lights) {
    if (light) light->Switch(on);
  }
}

}  // namespace

void CarLighting::OnStarted() {
  for (LightObject* light : Owner().GetAllInChildren<LightObject>()) {
    _groups[int(light->CarLightType)].emplace_back(light);
    light->TryInitSoftSwitch();
  }
  SetCar(Owner().Get<CarController>());
}

void CarLighting::SetCar(CarController* car) {
  // The old car is unhooked first, and the reverse lamps go out, else a car let go in reverse gear
  // would leave them lit.
  if (_car) {
    _car->OnChangeGearAction.Remove(*this);
    SetActiveReverse(false);
  }
  _car = car;
  if (car) car->OnChangeGearAction.Add(*this, &CarLighting::OnChangeGear);
}

void CarLighting::OnFrame() {
  const bool isBraking = _car && _car->CurrentBrake() > 0;
  // The exchange stores the new state and yields the old one, so the lamps are switched only in a
  // frame where braking starts or ends.
  if (std::exchange(_inBrake, isBraking) != isBraking) SetActiveBrake(isBraking);
}

void CarLighting::SwitchMainLights() {
  if (Lights(CarLightType::Main).empty()) return;
  _mainLightsIsOn = !_mainLightsIsOn;
  SetActiveMainLights(_mainLightsIsOn);
}

void CarLighting::SetActiveGroup(CarLightType type, bool on) {
  SwitchAll(Lights(type), on);
  OnSetActiveLight(type, on);
  if (AdditionalLighting) AdditionalLighting->SetActiveGroup(type, on);
}

void CarLighting::TurnsEnable(TurnsStates state) {
  TurnsDisable();
  // Compared before the state changes: Left asked for during Left ends in Off.
  if (state == _currentTurnsState) {
    AnnounceTurns(false);
    _currentTurnsState = TurnsStates::Off;
  } else {
    // Set before the routine starts, because Blink picks its lamps by this state.
    _currentTurnsState = state;
    if (state != TurnsStates::Off) _blink = StartRoutine(Blink());
  }
  if (AdditionalLighting) AdditionalLighting->TurnsEnable(state);
}

void CarLighting::TurnsDisable() {
  _blink.Stop();
  SwitchAll(_activeTurns, false);
}

void CarLighting::SwithOffAllLights() {
  SetActiveMainLights(false);
  SetActiveBrake(false);
  SetActiveReverse(false);
  TurnsEnable(TurnsStates::Off);
}

void CarLighting::AnnounceTurns(bool on) {
  if (_currentTurnsState == TurnsStates::Off) return;
  OnSetActiveLight(_currentTurnsState == TurnsStates::Left ? CarLightType::TurnLeft : CarLightType::TurnRight, on);
}

Routine CarLighting::Blink() {
  _activeTurns.clear();
  const auto include = std::back_inserter(_activeTurns);
  // Alarm passes both tests and so blinks both sides. At the default 0.5 s a full blink takes 1 s.
  if (_currentTurnsState != TurnsStates::Right) std::ranges::copy(Lights(CarLightType::TurnLeft), include);
  if (_currentTurnsState != TurnsStates::Left) std::ranges::copy(Lights(CarLightType::TurnRight), include);
  AnnounceTurns(true);
  for (bool on = true;; on = !on) {
    SwitchAll(_activeTurns, on);
    co_await WaitSeconds(TurnsSwitchHalfRepeatTime);
  }
}

}  // namespace wd::Vantor
