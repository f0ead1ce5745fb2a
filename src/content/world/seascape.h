#pragma once

#include "content/world/palettes.h"

namespace wd {

struct SeascapeLayout {
  float SeaLevel = 0;
  Vec2 Middle;             // x and z
  float OpenWater = 1000;  // m round the middle in which no island lies
};

/// Adds the sky, the sea and a ring of islands to the scene. Returns the sea; the islands rise and fall with it.
Object& AddSeascape(const WorldPalette& palette, const SeascapeLayout& layout = {}, Object* parent = nullptr);

}  // namespace wd
