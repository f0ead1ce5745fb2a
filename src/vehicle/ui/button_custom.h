#pragma once

#include "engine/ui/button.h"

namespace wd::Vantor::UI {

/// A button that tells when it is held and when a finger is over it. Hidden under a finger, it lets go.
class ButtonCustom : public Button {
 public:
  Event<> OnPointerEnterAction;
  Event<> OnPointerExitAction;
  Event<> OnPointerDownAction;
  Event<> OnPointerUpAction;

  bool PointerEnter() const { return _pointerEnter; }
  bool Pressed() const { return _pressed; }

  void OnPointerEntered(const PointerEvent&) override;
  void OnPointerExited(const PointerEvent&) override;
  void OnPointerPressed(const PointerEvent&) override;
  void OnPointerReleased(const PointerEvent&) override;
  void OnDeactivated() override;

 private:
  bool _pointerEnter = false;
  bool _pressed = false;
};

}  // namespace wd::Vantor::UI
