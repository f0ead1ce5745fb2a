#pragma once

#include "engine/core/color.h"

namespace wd {

enum class Font { Regular, Bold, Icons };

struct TextStyle {
  Font Face = Font::Bold;
  float Size = 32;         // the em, in canvas units (metres for text in the world)
  Vec2 Alignment{0.5f};    // 0 left or bottom, 1 right or top
  float OutlineWidth = 0;  // at most an eighth of the size shows
  Color Outline = Colors::Black;
  bool Wraps = false;     // otherwise a line that is too wide shrinks to fit
  float OutlineDrop = 0;  // how far the outline is drawn out downward, which gives the letters depth
  float Thickening = 0;   // added round every stroke

  bool operator==(const TextStyle&) const = default;
};

}  // namespace wd
