#pragma once

#include "voxel/model/voxel_object.h"

namespace wd {

struct PlacedModel {
  Krumbel::VoxelObject& Voxels;
  Vec3 Size;  // m
};

/// A destructible "models/<name>.vox" of that width, with the middle of its base at `pose`.
PlacedModel AddVoxelModel(const std::string& name, float width, const Pose& pose, Object* parent = nullptr);

/// The player of the voxel objects' hit sounds, unless there is one. It obeys the stored sound switch.
void AddVoxelSounds();

/// Chips and dust in one colour, for where voxels break.
Template VoxelDustEffect();

}  // namespace wd
