#pragma once

#include "vehicle/input/car_controller_input.h"
#include "vehicle/ui/button_custom.h"
#include "vehicle/ui/steer_wheel_ui.h"

namespace wd::Vantor::UI {

/// An on-screen way to drive. Any of its buttons may be left out.
class BaseControls : public Component {
 public:
  static constexpr int TickOrder = 2;  // after the input has read the keys, and after the steering wheel

  Ref<ButtonCustom> AccelerationBtn;
  Ref<ButtonCustom> BrakeReverseBtn;
  Ref<ButtonCustom> HandBrakeBtn;
  Ref<ButtonCustom> BoostBtn;

  CarControllerInput* UserInput() const { return _userInput.Get(); }
  /// Makes it feed that input. It may be called again.
  virtual void Init(CarControllerInput& userInput) { _userInput = userInput; }

 protected:
  enum class Engage { OnPress, OnHover };
  using Switch = void (*)(CarControllerInput& input, bool on);

  void Wire(const Ref<ButtonCustom>& button, Engage engage, Switch apply);
  void WirePedals(Engage levers);
  /// For a scheme that steers in every frame.
  void Steer(float value);

 private:
  Ref<CarControllerInput> _userInput;
};

class ButtonControls : public BaseControls {
 public:
  Ref<ButtonCustom> LeftSteerBtn;
  Ref<ButtonCustom> RightSteerBtn;

  void Init(CarControllerInput& userInput) override;
};

class SteerWheelControls : public BaseControls {
 public:
  Ref<UI::SteerWheelUI> SteerWheelUI;

  void Init(CarControllerInput& userInput) override;
  void OnFrame() override;

 private:
  void LoseWheel();
};

class AccelerometerControls : public BaseControls {
 public:
  float DeadZone = 5;                  // degrees
  float MaxAngle = 45;                 // degrees beyond the dead zone for full lock
  float AccelerometerLerpSpeed = 500;  // 1/s

  float HorizontalAxis() const { return _horizontalAxis; }

  void Init(CarControllerInput& userInput) override;
  void OnFrame() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnAppFocused(bool focused) override;

 private:
  float _horizontalAxis = 0;
};

}  // namespace wd::Vantor::UI
