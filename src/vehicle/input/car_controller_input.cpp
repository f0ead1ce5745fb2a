/*
 * Takes control of a vehicle for the player, and turns input into steering, camera drag and
 * commands. Initialize and Uninitialize take and return the car's control. Each frame eases the
 * steering towards its target, works out the camera drag from touches or the mouse, and then reads
 * the devices. The commands at the end pass a request on to the car, its lights or the player
 * above.
 */
#include "vehicle/input/car_controller_input.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "vehicle/base/player_controller.h"
#include "vehicle/base/settings.h"

namespace wd::Vantor {
namespace {

template <class Test>
const Touch* FindTouch(const std::vector<Touch>& touches, Test test) {
  // The result points into the list that was passed in, so it must not outlive that list.
  const auto found = std::ranges::find_if(touches, test);
  return found != touches.end() ? &*found : nullptr;
}

}  // namespace

bool CarControllerInput::Initialize(VehicleController* vehicle) {
  InitializePlayer::Initialize(vehicle);
  _isFirstPlayer = true;
  if (CarController* car = Car()) {
    _carLighting = car->Owner().Get<CarLighting>();
    const auto* driver = car->Owner().Get<ICarControl>();
    // A driver on the car that keeps control stays in charge; this input is then initialized but
    // does not steer.
    if (!driver || !driver->KeepsControl()) car->CarControl = this;
  }
  return IsInitialized();
}

void CarControllerInput::Uninitialize() {
  // Control is given up only if this input still holds it, so a driver that has since taken over
  // is not cut off.
  if (Car() && Car()->CarControl.Get() == this) Car()->CarControl = nullptr;
  _carLighting = nullptr;
  InitializePlayer::Uninitialize();
}

void CarControllerInput::OnFrame() {
  // At 10 a second, a frame of 0.02 s moves the steering by at most 0.2, so going from 0 to 1
  // takes five frames. Devices are read later in the frame, so a new target from them takes effect
  // in the next one.
  _horizontal = MoveTowards(_horizontal, TargetHorizontal, HorizontalChangeSpeed * Time::Delta());
  if (GameSettings::IsMobilePlatform()) {
    DragCameraByTouch();
  } else {
    DragCameraByMouse();
  }
  ReadDevices();
}

void CarControllerInput::DragCameraByTouch() {
  const std::vector<Touch>& touches = Input::Touches();
  const int touchCount = int(touches.size());
  // A change in the number of fingers triggers the choice, so an extra finger does not take the
  // camera from one that is already turning it.
  if (touchCount > _touchCount && !_manualCameraRotation) TakeNewTouch(touches);
  if (touchCount < _touchCount && _manualCameraRotation) HandOverRotation(touches);
  _touchCount = touchCount;

  if (const Touch* touch = FindTouch(touches, [this](const Touch& t) { return t.FingerId == _rotateTouchId; })) {
    _viewDelta = touch->Delta;
  } else {
    _rotateTouchId = NoFinger;
  }
}

/// A finger that comes down beside the controls turns the camera; one on a control is followed, but turns nothing.
void CarControllerInput::TakeNewTouch(const std::vector<Touch>& touches) {
  _rotateTouchId = NoFinger;
  const Touch* touch = FindTouch(touches, [](const Touch& t) { return t.Phase == TouchPhase::Began; });
  if (!touch) return;
  _rotateTouchId = touch->FingerId;
  // The id is kept even for a finger on a control; it is this flag that tells whether the camera
  // is being turned.
  if (!IsOverUi(touch->Position)) _manualCameraRotation = true;
}

/// Once the turning finger has lifted, another that lies beside the controls carries on.
void CarControllerInput::HandOverRotation(const std::vector<Touch>& touches) {
  _manualCameraRotation = false;
  _rotateTouchId = NoFinger;
  const Touch* touch = FindTouch(touches, [](const Touch& t) { return !IsOverUi(t.Position); });
  if (!touch) return;
  _rotateTouchId = touch->FingerId;
  _manualCameraRotation = true;
}

void CarControllerInput::DragCameraByMouse() {
  // Without the button option, this tests the delta from before the read below. The limit is on
  // the squared length: a movement of 0.3 gives 0.09 and turns the camera, while 0.2 gives 0.04
  // and does not.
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
  // Needs just a vehicle, not a car, as does RestoreCar.
  if (Vehicle()) Vehicle()->ResetVehicle();
}

void CarControllerInput::RestoreCar() {
  if (Vehicle()) Vehicle()->RestoreVehicle();
}

void CarControllerInput::TryExitFromCar() {
  if (auto* player = Owner().GetInParents<PlayerController>()) player->ExitFromCar();
}

}  // namespace wd::Vantor
