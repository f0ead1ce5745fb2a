/*
 * Starts meshing a clump's voxels, then collects the result at once or on a later activation and
 * hangs it on the owner as a model.
 */
#include "voxel/destruction/voxel_struct.h"

#include "voxel/model/model_child.h"

namespace wd::Krumbel {

void VoxelStruct::BuildObject(std::span<const FileVoxel> data, MaterialPtr material, bool useDelay, Component* origin) {
  voxOrigin = origin;
  _material = std::move(material);
  builder = std::make_unique<MeshBuilder>();
  builder->StartMeshDrawing(GridAround(data), false);
  useDelay ? Owner().SetActive(false) : TakeMesh();
}

void VoxelStruct::TakeMesh() {
  // The builder is dropped once its mesh is taken, so later activations stop here and add no
  // second model.
  if (!builder) return;
  const MeshPtr mesh = builder->GetVoxelObject(false);
  builder.reset();
  if (mesh->Vertices.empty()) return Owner().Destroy();
  AddPieceModel(Owner(), mesh, _material);
  if (!voxOrigin) Destroy();
}

}  // namespace wd::Krumbel
