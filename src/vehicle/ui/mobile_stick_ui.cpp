/*
 * Turns a drag into a stick position held within MaxRadius, and that into an input value.
 * MoveStick sets both and moves the icon.
 */
#include "vehicle/ui/mobile_stick_ui.h"

#include "engine/ui/rect_transform.h"

namespace wd::Vantor::UI {

void MobileStickUI::OnDragged(const PointerEvent& pointer) {
  MoveStick(Vec2{ClampLength(Vec3{_stickPos + pointer.Delta, 0}, MaxRadius)});
}

void MobileStickUI::OnDragEnded(const PointerEvent&) {
  _isPressed = false;
  MoveStick({});
}

void MobileStickUI::OnDeactivated() {
  _isPressed = false;
  _inputValue = {};
}

void MobileStickUI::MoveStick(Vec2 position) {
  _stickPos = position;
  // The dead zone is taken off each axis by itself: at 30, a position of (100, 20) leaves (70, 0).
  const Vec2 beyondDeadZone{MoveTowards(position.x, 0, DeadZone), MoveTowards(position.y, 0, DeadZone)};
  _inputValue = beyondDeadZone / (DeadZone + MaxRadius);
  StickIcon->Owner().Require<RectTransform>().SetAnchoredPosition(position);
}

}  // namespace wd::Vantor::UI
