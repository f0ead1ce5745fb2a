#pragma once

#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace wd {

/// Turns the fingers on the screen into the pointer events of UI elements. A mouse that only hovers is no finger.
class PointerRouter {
 public:
  void Dispatch();

 private:
  struct Finger {
    PointerEvent Event;
    Ref<Object> Pressed;
    Ref<Object> Draggable;
    std::vector<Ref<Object>> Hovered;  // innermost first
    bool HasTravelled = false;         // further than a wobble
    bool IsDragging = false;
  };

  void Route(const Touch& touch);
  void Press(Finger& finger, Object* hit);
  void Drag(Finger& finger);
  void Lift(Finger& finger, Object* hit, bool mayClick);
  void Hover(Finger& finger, Object* hit);
  void Release(Finger& finger);
  bool IsHoveredByAnother(const Finger& finger, const Ref<Object>& element) const;

  std::map<int, Finger> _fingers;
};

}  // namespace wd
