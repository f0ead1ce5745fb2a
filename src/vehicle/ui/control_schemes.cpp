/*
 * Connects on-screen controls to a CarControllerInput in three schemes. Buttons change the input
 * through events, on at a press or hover and off at its end, while the steering wheel and the tilt
 * scheme set the steering in each frame. Init stores the input and then wires the buttons, whose
 * handlers look the input up when they run.
 */
#include "vehicle/ui/control_schemes.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "vehicle/input/input_helper.h"

namespace wd::Vantor::UI {

void BaseControls::Wire(const Ref<ButtonCustom>& button, Engage engage, Switch apply) {
  if (!button) return;
  const auto listen = [&](Event<>& event, bool on) {
    // A repeated Init would otherwise add a second handler, and one press would be applied twice.
    event.Remove(*this);
    event.Add(*this, [this, apply, on] {
      if (_userInput) apply(*_userInput, on);
    });
  };
  listen(engage == Engage::OnPress ? button->OnPointerDownAction : button->OnPointerEnterAction, true);
  listen(engage == Engage::OnPress ? button->OnPointerUpAction : button->OnPointerExitAction, false);
}

void BaseControls::WirePedals(Engage levers) {
  Wire(AccelerationBtn, Engage::OnPress, [](auto& input, bool on) { input.SetAcceleration(on ? 1 : 0); });
  Wire(BrakeReverseBtn, Engage::OnPress, [](auto& input, bool on) { input.SetBrakeReverse(on ? 1 : 0); });
  Wire(HandBrakeBtn, levers, [](auto& input, bool on) { input.SetHandBrake(on); });
  Wire(BoostBtn, levers, [](auto& input, bool on) { input.SetBoost(on); });
}

void BaseControls::Steer(float value) {
  // While a device steers, its value must stand, so this one is dropped.
  if (_userInput && !_userInput->IsSteeredByDevice()) _userInput->SetSteer(value);
}

void ButtonControls::Init(CarControllerInput& userInput) {
  BaseControls::Init(userInput);
  WirePedals(Engage::OnPress);
  Wire(LeftSteerBtn, Engage::OnPress, [](auto& input, bool on) { input.SetSteer(on ? -1 : 0); });
  Wire(RightSteerBtn, Engage::OnPress, [](auto& input, bool on) { input.SetSteer(on ? 1 : 0); });
}

void SteerWheelControls::Init(CarControllerInput& userInput) {
  BaseControls::Init(userInput);
  WirePedals(Engage::OnHover);
  if (SteerWheelUI) SteerWheelUI->Init(userInput);
}

void SteerWheelControls::OnFrame() {
  if (!SteerWheelUI) return LoseWheel();
  Steer(SteerWheelUI->HorizontalControl());
}

/// The pedals still work; only the steering is gone.
void SteerWheelControls::LoseWheel() {
  Log::Error("[{}] SteerWheelControls without SteerWheelUI", Owner().Name);
  SetEnabled(false);
}

void AccelerometerControls::Init(CarControllerInput& userInput) {
  BaseControls::Init(userInput);
  WirePedals(Engage::OnHover);
}

void AccelerometerControls::OnFrame() {
  const float tilt = InputHelper::GetAccelerometerData().x * 90;
  // With a dead zone of 5 and a MaxAngle of 45, a tilt of 27.5 degrees gives (27.5 - 5) / 45 =
  // 0.5, with the sign of the tilt put back.
  float target = Sign(tilt) * InverseLerp(DeadZone, DeadZone + MaxAngle, std::abs(tilt));
  const CarController* car = UserInput() ? UserInput()->Car() : nullptr;
  // Under the handbrake the tilt alone steers, without a share for the slide.
  if (car && !car->InHandBrake()) target += CounterSteerShare(car);
  // The counter-steer can push the target past full lock, hence the clamp before smoothing.
  _horizontalAxis = Lerp(_horizontalAxis, Clamp(target, -1, 1), Time::Delta() * AccelerometerLerpSpeed);
  Steer(_horizontalAxis);
}

void AccelerometerControls::OnActivated() { InputHelper::EnableAccelerometer(); }
void AccelerometerControls::OnDeactivated() { InputHelper::DisableAccelerometer(); }

void AccelerometerControls::OnAppFocused(bool focused) {
  if (focused) InputHelper::EnableAccelerometer();
}

}  // namespace wd::Vantor::UI
