#pragma once

#include "engine/ui/pointer.h"
#include "vehicle/input/car_controller_input.h"

namespace wd::Vantor::UI {

/// On the picture of a steering wheel, which a finger turns about its pivot.
class SteerWheelUI : public Component {
 public:
  static constexpr int TickOrder = 1;

  float MaxSteerWheelAngle = 180;        // degrees
  float SteerWheelToDefaultSpeed = 360;  // degrees a second

  void Init(CarControllerInput& userInput) { _userInput = userInput; }
  CarController* Car() const { return _userInput ? _userInput->Car() : nullptr; }
  float HorizontalControl() const { return _horizontalControl; }
  float CurrentSteerAngle() const { return _currentSteerAngle; }  // degrees, counter-clockwise
  bool WheelIsPressed() const { return _wheelIsPressed; }

  void OnPointerPressed(const PointerEvent& pointer) override;
  void OnPointerReleased(const PointerEvent&) override { _wheelIsPressed = false; }
  void OnDeactivated() override { _wheelIsPressed = false; }
  void OnFrame() override;

 private:
  Vec2 ScreenCenter() const;
  void FollowFinger();

  Ref<CarControllerInput> _userInput;
  Vec2 _prevTouchPos;  // from the finger to the centre
  float _horizontalControl = 0;
  float _currentSteerAngle = 0;
  bool _wheelIsPressed = false;
};

/// The share of full lock that steers into the car's slide; 0 without a car, or below 1 m/s, or going backward.
float CounterSteerShare(const CarController* car);

}  // namespace wd::Vantor::UI
