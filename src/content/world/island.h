#pragma once

#include "content/world/palettes.h"
#include "engine/core/random.h"
#include "engine/geometry/mesh.h"

namespace wd {

/// A faceted island with a beach, green slopes and cliffs. Its shore lies at y = 0, about `radius` from the origin.
MeshPtr BuildIsland(const WorldPalette& palette, float radius, float height, RandomStream& random);

}  // namespace wd
