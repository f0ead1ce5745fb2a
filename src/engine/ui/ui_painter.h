#pragma once

#include "engine/render/sprite_list.h"

namespace wd {

/// Adds the triangles of every active canvas, in pixels from the bottom left.
void PaintUi(SpriteList& sprites);

}  // namespace wd
