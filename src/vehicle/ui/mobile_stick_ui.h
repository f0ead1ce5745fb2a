/*
 * A stick whose users poll it: drag events update the position and the input value, and the
 * getters return the latest.
 */
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace wd::Vantor::UI {

/// A thumb stick on the screen.
class MobileStickUI : public Component {
 public:
  Ref<Image> StickIcon;
  float MaxRadius = 200;  // pixels
  float DeadZone = 30;    // pixels

  Vec2 StickPos() const { return _stickPos; }
  // An axis reads 0 while the stick is within DeadZone of the centre on it, and both do after a
  // release.
  Vec2 InputValue() const { return _inputValue; }
  // Set when a drag begins, so a touch that does not move is not a press.
  bool IsPressed() const { return _isPressed; }

  void OnDragBegan(const PointerEvent&) override { _isPressed = true; }
  void OnDragged(const PointerEvent& pointer) override;
  void OnDragEnded(const PointerEvent&) override;
  void OnDeactivated() override;

 private:
  void MoveStick(Vec2 position);

  Vec2 _stickPos;
  Vec2 _inputValue;
  bool _isPressed = false;
};

}  // namespace wd::Vantor::UI
