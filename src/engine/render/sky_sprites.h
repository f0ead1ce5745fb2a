#pragma once

#include "engine/render/lighting.h"
#include "engine/render/sprite_list.h"

namespace wd {

/// Adds the sun and the drifting clouds, placed by their direction from the eye.
void AddSkySprites(SpriteList& sprites, const Atmosphere& atmosphere, float seconds);
/// A tile of the sea's ripples: their slope in red and green, and their height in blue.
const TexturePtr& RippleMap();

}  // namespace wd
