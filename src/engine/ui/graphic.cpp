/*
 * Tweens the alpha of a graphic's Tint and leaves its red, green and blue alone.
 */
#include "engine/ui/graphic.h"

namespace wd {

Tween Graphic::FadeTo(Component& owner, float alpha, float seconds) {
  return Tween::Of(
      owner, *this, [](const Graphic& graphic) { return graphic.Tint.a; },
      [](Graphic& graphic, float value) { graphic.Tint.a = value; }, alpha, seconds);
}

}  // namespace wd
