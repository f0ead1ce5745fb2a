/*
 * Keeps two flags, finger over and held, in step with the pointer events. Each handler lets the
 * base button act first, then sets its flag, and raises its event last, so a listener reads the
 * new state.
 */
#include "vehicle/ui/button_custom.h"

namespace wd::Vantor::UI {

void ButtonCustom::OnPointerEntered(const PointerEvent& pointer) {
  Button::OnPointerEntered(pointer);
  _pointerEnter = true;
  OnPointerEnterAction();
}

void ButtonCustom::OnPointerExited(const PointerEvent& pointer) {
  Button::OnPointerExited(pointer);
  _pointerEnter = false;
  OnPointerExitAction();
}

void ButtonCustom::OnPointerPressed(const PointerEvent& pointer) {
  Button::OnPointerPressed(pointer);
  _pressed = true;
  OnPointerDownAction();
}

void ButtonCustom::OnPointerReleased(const PointerEvent& pointer) {
  Button::OnPointerReleased(pointer);
  _pressed = false;
  OnPointerUpAction();
}

void ButtonCustom::OnDeactivated() {
  Button::OnDeactivated();
  // The flag is cleared before its event, and up or exit is raised only for a down or enter still
  // open.
  if (std::exchange(_pressed, false)) OnPointerUpAction();
  if (std::exchange(_pointerEnter, false)) OnPointerExitAction();
}

}  // namespace wd::Vantor::UI
