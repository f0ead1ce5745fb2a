/*
 * Follows a drag from press to release and reports its direction at the end, if it was long
 * enough.
 */
#include "framework/widgets/swipe.h"

#include "engine/core/log.h"

namespace wd {
namespace {

// Indexed by Direction, so the order must match the enum. None has no entry and must be ruled out
// first.
constexpr std::array DirectionNames{"Left", "Up", "Right", "Down"};

}  // namespace

void UI_Swipe::OnCreated() {
  draggingStarted = false;
  direction = Direction::None;
}

void UI_Swipe::OnDragBegan(const PointerEvent& pointer) {
  draggingStarted = true;
  startPos = pointer.PressPosition;
}

void UI_Swipe::OnDragged(const PointerEvent& pointer) {
  if (!draggingStarted) return;
  endPos = pointer.Position;
  // Each move decides anew, so a finger that returns to within the threshold cancels the swipe.
  direction = DirectionOf(endPos - startPos);
}

void UI_Swipe::OnDragEnded(const PointerEvent&) {
  if (draggingStarted && direction != Direction::None) {
    SwipeCallback(direction);
    Log::Info("Swipe direction: {}", DirectionNames[int(direction)]);
  }
  startPos = endPos = {};
  draggingStarted = false;
}

UI_Swipe::Direction UI_Swipe::DirectionOf(Vec2 drag) const {
  if (glm::length(drag) <= swipeThreshold) return Direction::None;
  // The longer axis wins, and a tie counts as vertical: (120, -80) has a length of about 144 and
  // goes Right.
  if (std::abs(drag.x) > std::abs(drag.y)) return drag.x > 0 ? Direction::Right : Direction::Left;
  return drag.y > 0 ? Direction::Up : Direction::Down;
}

}  // namespace wd
