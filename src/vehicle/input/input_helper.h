#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"

namespace wd::Vantor::InputHelper {

inline constexpr bool InputSupportSplitScreen = false;

/// In g.
inline Vec3 GetAccelerometerData() { return Input::Acceleration(); }
/// The host keeps the sensor running.
inline void EnableAccelerometer() {}
inline void DisableAccelerometer() {}
/// Zero when no finger is down; where there is no touch screen, the mouse.
Vec2 GetNearestTouchPosition(Vec2 point);
inline bool EscapeWasPresed() { return Input::WentDown(Key::Escape); }
inline int GetGamepadNames(std::vector<std::string>& names) {
  names.clear();
  return 0;
}

}  // namespace wd::Vantor::InputHelper
