#pragma once

#include "engine/scene/object.h"

namespace wd {

enum class VoxelShape { Wall, Tower, Statue };

/// A voxel model across the root's x axis that cars smash through. It is a zone and not a solid, because a solid
/// would stop a car in the step before it could break.
void AddVoxelBarrier(Object& root, VoxelShape shape, float width);

}  // namespace wd
