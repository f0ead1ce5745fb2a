#include "vehicle/input/car_controller_input.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "vehicle/base/player_controller.h"
#include "vehicle/base/settings.h"

namespace wd::Vantor {
namespace {

template <class Test>
const Touch* FindFinger(Test test) {
  for (const Touch& touch : Input::Touches()) {
    if (!touch.IsLifted() && test(touch)) return &touch;
  }
  return nullptr;
}

}  // namespace

bool CarControllerInput::Initialize(VehicleController* vehicle) {
  InitializePlayer::Initialize(vehicle);
  _isFirstPlayer = true;
  if (CarController* car = Car()) {
    _carLighting = car->Owner().Get<CarLighting>();
    const auto* driver = car->Owner().Get<ICarControl>();
    if (!driver || !driver->KeepsControl()) car->CarControl = this;
  }
  return IsInitialized();
}

void CarControllerInput::Uninitialize() {
  if (Car() && Car()->CarControl.Get() == this) Car()->CarControl = nullptr;
  _carLighting = nullptr;
  InitializePlayer::Uninitialize();
}

void CarControllerInput::OnFrame() {
  _horizontal = MoveTowards(_horizontal, TargetHorizontal, HorizontalChangeSpeed * Time::Delta());
  if (GameSettings::IsMobilePlatform()) {
    DragCameraByTouch();
  } else {
    DragCameraByMouse();
  }
  ReadDevices();
}

void CarControllerInput::DragCameraByTouch() {
  const Touch* finger = FindFinger([this](const Touch& touch) { return touch.FingerId == _rotateTouchId; });
  if (!finger) {
    // A drag starts with a new finger beside the controls; once under way, any finger there takes it over.
    finger = FindFinger([this](const Touch& touch) {
      return (_manualCameraRotation || touch.Phase == TouchPhase::Began) && !IsOverUi(touch.Position);
    });
  }
  _manualCameraRotation = finger != nullptr;
  _rotateTouchId = finger ? finger->FingerId : NoFinger;
  if (finger) _viewDelta = finger->Delta;
}

void CarControllerInput::DragCameraByMouse() {
  _manualCameraRotation =
      RotateCameraWithMousePressed ? Input::IsHeld(Key::MouseLeft) : LengthSquared(_viewDelta) > 0.05f;
  _viewDelta = {Input::Axis(MouseX), Input::Axis(MouseY)};
}

void CarControllerInput::NextGear() {
  if (Car()) Car()->NextGear();
}

void CarControllerInput::PrevGear() {
  if (Car()) Car()->PrevGear();
}

void CarControllerInput::ConnectTrailer() {
  if (Car()) Car()->TryConnectDisconnectTrailer();
}

void CarControllerInput::SwitchLights() {
  if (_carLighting) _carLighting->SwitchMainLights();
}

void CarControllerInput::SwitchTurns(TurnsStates state) {
  if (_carLighting) _carLighting->TurnsEnable(state);
}

void CarControllerInput::ResetCar() {
  if (Vehicle()) Vehicle()->ResetVehicle();
}

void CarControllerInput::RestoreCar() {
  if (Vehicle()) Vehicle()->RestoreVehicle();
}

void CarControllerInput::TryExitFromCar() {
  if (auto* player = Owner().GetInParents<PlayerController>()) player->ExitFromCar();
}

}  // namespace wd::Vantor
