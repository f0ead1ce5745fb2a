#pragma once

#include <string>

#include "engine/render/sprite_list.h"
#include "engine/render/text/text_style.h"
#include "engine/render/view.h"
#include "engine/scene/listed.h"

namespace wd {

/// Unlit text in its object's x-y plane. It reads rightly to one who looks along the object's forward axis.
class WorldLabel : public Listed<WorldLabel> {
 public:
  std::string Text;
  TextStyle Style{.Size = 1};
  Color Tint = Colors::White;
  float Width = 0;  // m at which lines wrap or shrink; 0 sets no limit

  void AddSprites(SpriteList& sprites, const View& view) const;
};

}  // namespace wd
