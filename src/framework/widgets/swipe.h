#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace wd {

/// Tells of each drag across its element that is long enough to be a swipe.
class UI_Swipe : public Component {
 public:
  enum class Direction { Left, Up, Right, Down, None };

  Direction direction = Direction::None;
  Vec2 startPos;
  Vec2 endPos;
  float swipeThreshold = 100;  // pixels
  bool draggingStarted = false;
  Callback<Direction> SwipeCallback;

  void OnCreated() override;
  void OnDragBegan(const PointerEvent& pointer) override;
  void OnDragged(const PointerEvent& pointer) override;
  void OnDragEnded(const PointerEvent&) override;

 private:
  Direction DirectionOf(Vec2 drag) const;
};

}  // namespace wd
