/*
 * Turns the circling of a finger into a wheel angle, and that into a steering value from -1 to 1.
 * In each frame the wheel follows the finger while pressed and otherwise returns at a steady
 * speed.
 */
#include "vehicle/ui/steer_wheel_ui.h"

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "vehicle/input/input_helper.h"

namespace wd::Vantor::UI {

float CounterSteerShare(const CarController* car) {
  return car && car->VehicleDirection() >= 0 && car->CurrentSpeed() > 1 ? car->VelocityAngle() / 90 : 0;
}

void SteerWheelUI::OnPointerPressed(const PointerEvent& pointer) {
  _wheelIsPressed = true;
  // Taking the arm at the press makes the first turn count from there, so the wheel does not jump
  // to the finger.
  _prevTouchPos = ScreenCenter() - pointer.Position;
}

void SteerWheelUI::OnFrame() {
  const float counterSteer = CounterSteerShare(Car());
  if (_wheelIsPressed) {
    FollowFinger();
  } else {
    _currentSteerAngle =
        MoveTowards(_currentSteerAngle, counterSteer * MaxSteerWheelAngle, SteerWheelToDefaultSpeed * Time::Delta());
  }
  Owner().SetLocalRotation(AngleAxis(_currentSteerAngle, Axis::Forward));
  // Angles grow counter-clockwise while left is negative, hence the minus: without a slide, 90 of
  // 180 degrees gives -0.5.
  _horizontalControl = Clamp(counterSteer - _currentSteerAngle / MaxSteerWheelAngle, -1, 1);
}

Vec2 SteerWheelUI::ScreenCenter() const { return Owner().Require<RectTransform>().ToScreen({}); }

void SteerWheelUI::FollowFinger() {
  const Vec2 center = ScreenCenter();
  const Vec2 arm = center - InputHelper::GetNearestTouchPosition(center);
  const float turn = SignedAngle(std::exchange(_prevTouchPos, arm), arm);
  // Turn beyond the limit is dropped, so the wheel comes back as soon as the finger does.
  _currentSteerAngle = Clamp(_currentSteerAngle + turn, -MaxSteerWheelAngle, MaxSteerWheelAngle);
}

}  // namespace wd::Vantor::UI
