#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "voxel/meshing/mesh_builders.h"

namespace wd::Krumbel {

/// Meshes a clump that a hit cut out. It stays on the clump only where a reset may have to find it.
class VoxelStruct : public Component {
 public:
  Ref<Component> voxOrigin;

  /// With `useDelay` the clump is hidden, and takes its mesh when it is shown.
  void BuildObject(std::span<const FileVoxel> data, MaterialPtr material, bool useDelay, Component* origin);

  void OnActivated() override { TakeMesh(); }
  void OnAppQuit() override { builder.reset(); }

 private:
  void TakeMesh();

  Transient<std::unique_ptr<MeshBuilder>> builder;
  MaterialPtr _material;
};

}  // namespace wd::Krumbel
