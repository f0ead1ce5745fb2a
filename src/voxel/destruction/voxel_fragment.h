#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "voxel/model/vox_file.h"

namespace wd::Krumbel {

/// A ready-made piece of a voxel object, hidden until a hit releases it.
class VoxelFragment : public Component {
 public:
  Ref<Component> voxOrigin;
  std::vector<int> fragment;  // its cells in the origin's grid
  Vec3 startPosition;         // in the world, where it was built

  /// Leaves the object inactive.
  void BuildObject(std::span<const FileVoxel> data, std::vector<int> indices, MaterialPtr material, Component& origin);
  /// Back to where it was built, at rest and hidden.
  void ResetFrag();

 private:
  Quat _startRotation;
};

}  // namespace wd::Krumbel
