/*
 * Builds a fragment's model ahead of time and remembers its pose, so that a hit has only to
 * activate it and ResetFrag can put it back.
 */
#include "voxel/destruction/voxel_fragment.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "voxel/meshing/mesh_builders.h"
#include "voxel/model/model_child.h"

namespace wd::Krumbel {

void VoxelFragment::BuildObject(std::span<const FileVoxel> data, std::vector<int> indices, MaterialPtr material,
                                Component& origin) {
  fragment = std::move(indices);
  voxOrigin = origin;
  // The pose is read here, so the caller must place the object before it calls BuildObject.
  startPosition = Owner().Position();
  _startRotation = Owner().Rotation();
  Owner().SetActive(false);

  MeshBuilderSafe builder;
  builder.StartMeshDrawing(GridAround(data));
  const MeshPtr mesh = builder.GetVoxelObject(false);
  if (mesh->Vertices.empty()) {
    Log::Error("Meshbuilder returned invalid fragment Mesh!");
    return Owner().Destroy();
  }
  AddPieceModel(Owner(), mesh, std::move(material));
}

void VoxelFragment::ResetFrag() {
  Owner().SetActive(false);
  Owner().SetWorldPose({startPosition, _startRotation});
  // Without this the piece would resume its old flight when next activated. The body is optional,
  // as BuildObject itself adds none.
  if (auto* body = Owner().Get<RigidBody>()) body->Velocity = body->AngularVelocity = {};
}

}  // namespace wd::Krumbel
