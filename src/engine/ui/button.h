#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace wd {

/// Needs a graphic that catches the pointer, on its object or below.
class Button : public Component {
 public:
  Event<> OnClick;
  bool Interactable = true;

  void OnPointerClicked(const PointerEvent&) override;
};

}  // namespace wd
