#pragma once

#include "engine/core/math.h"

namespace wd {

/// Positions are pixels from the bottom left.
struct PointerEvent {
  int FingerId = 0;
  Vec2 Position;
  Vec2 PressPosition;
  Vec2 Delta;  // since the previous frame
};

/// Whether a touch there would land on a UI element.
bool IsOverUi(Vec2 pixel);

}  // namespace wd
