#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace wd::Krumbel {

/// Stands a grid, whose z is up, upright.
inline const Quat GridToObject = Euler(-90, 0, 0);

/// The child that shows a grid. Its local space is the grid's.
inline MeshRenderer& AddModelChild(Object& parent, int number, Vec3 position, MaterialPtr material) {
  return parent.AddChild("VoxelModel " + std::to_string(number), position, GridToObject)
      .Add<MeshRenderer>(nullptr, std::move(material));
}

/// Makes a loose piece look like the mesh, and collide as its hull.
inline void AddPieceModel(Object& piece, const MeshPtr& mesh, MaterialPtr material) {
  MeshRenderer& renderer = AddModelChild(piece, 1, {}, std::move(material));
  auto& collider = renderer.Owner().Add<MeshCollider>();
  collider.Convex = true;
  collider.SharedMesh = renderer.SharedMesh = mesh;
}

}  // namespace wd::Krumbel
