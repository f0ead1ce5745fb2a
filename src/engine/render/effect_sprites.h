#pragma once

#include "engine/render/sprite_list.h"
#include "engine/render/view.h"

namespace wd {

/// Adds the trails, then the particles from far to near. They share one picture, and so one draw call.
void AddEffectSprites(SpriteList& sprites, const View& view);

}  // namespace wd
