/*
 * Off mobile platforms the mouse stands in for a finger; on them the touches are ranked by squared
 * distance, which gives the same nearest one without a square root.
 */
#include "vehicle/input/input_helper.h"

#include "vehicle/base/settings.h"

namespace wd::Vantor {

Vec2 InputHelper::GetNearestTouchPosition(Vec2 point) {
  if (!GameSettings::IsMobilePlatform()) return Input::MousePosition();
  const std::vector<Touch>& touches = Input::Touches();
  const auto distance = [point](const Touch& touch) { return LengthSquared(touch.Position - point); };
  return touches.empty() ? Vec2{} : std::ranges::min(touches, {}, distance).Position;
}

}  // namespace wd::Vantor
