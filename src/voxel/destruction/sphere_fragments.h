#pragma once

#include "engine/core/random.h"
#include "voxel/destruction/fragment_file.h"
#include "voxel/model/voxel_data.h"

namespace wd::Krumbel {

/// Divides a grid's active voxels among spheres of random radii, each round a voxel that the earlier ones left.
std::vector<FragmentCells> CutSpheres(VoxelData grid, float minRadius, float maxRadius, RandomStream& random);

}  // namespace wd::Krumbel
