#pragma once

#include "engine/render/sprite_list.h"

namespace wd {

// What a frame shows while the programs that draw the scene are not ready, so that it compiles only those of plain
// panels and text, which the UI needs anyway.

/// The sky and the sea of the scene in a few flat bands of their colours, split where the main camera sees the horizon.
/// `screen` is in pixels.
void PaintStandInBackdrop(SpriteList& sprites, Vec2 screen);
/// The text and plain panels of `ui`, in their order. Its pictures wait for the frame that draws the scene: each kind
/// of them is one program more to compile.
void AddTextAndPanels(SpriteList& sprites, const SpriteList& ui);

}  // namespace wd
