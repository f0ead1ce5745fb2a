/*
 * Raises OnClick for a click that arrives while Interactable is true.
 */
#include "engine/ui/button.h"

namespace wd {

void Button::OnPointerClicked(const PointerEvent&) {
  if (Interactable) OnClick();
}

}  // namespace wd
