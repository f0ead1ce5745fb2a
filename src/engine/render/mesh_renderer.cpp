/*
 * Finds a renderer's world bounds and visibility from its mesh's box, and parts it from a shared
 * mesh before changes.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"

namespace wd {

const MeshPtr& MeshRenderer::OwnMesh() {
  // A null mesh has a use count of 0 and is returned as it is.
  if (SharedMesh.use_count() > 1) SharedMesh = Clone(*SharedMesh);
  return SharedMesh;
}

Bounds MeshRenderer::WorldBounds() const {
  return SharedMesh ? SharedMesh->LocalBounds().Transformed(Owner().LocalToWorld()) : Bounds{};
}

bool MeshRenderer::IsVisible() const {
  return IsActive() && std::ranges::any_of(Camera::AllActive(), [&](const Camera* camera) {
           return camera->CullingMask.Contains(Owner().Layer) && camera->Sees(WorldBounds());
         });
}

}  // namespace wd
