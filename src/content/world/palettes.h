#pragma once

#include "engine/render/lighting.h"

namespace wd {

/// A time of day over the sea.
struct WorldPalette {
  Atmosphere Air;
  Color SeaDeep, SeaShallow;
  Color Sand, Grass, Rock;
};

namespace Palettes {

extern const WorldPalette Menu;        // a bright forenoon
extern const WorldPalette Crash;       // a tropical noon
extern const WorldPalette Dummy;       // a cool morning
extern const WorldPalette Demolition;  // a golden evening

}  // namespace Palettes
}  // namespace wd
