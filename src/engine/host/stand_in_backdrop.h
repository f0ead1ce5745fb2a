#pragma once

#include "engine/render/sprite_list.h"

namespace wd {

/// The sky and the sea of the scene in a few flat bands of their colours, split where the main camera sees the horizon.
/// A frame shows it in place of the scene while the programs that draw the scene are not ready: it takes only the one
/// of plain panels, which the UI needs anyway. `screen` is in pixels.
void PaintStandInBackdrop(SpriteList& sprites, Vec2 screen);

}  // namespace wd
