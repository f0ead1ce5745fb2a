#pragma once

#include <memory>

#include "engine/geometry/mesh.h"

class btCollisionShape;

namespace wd {

/// The still shape of a mesh collider, made ahead on any thread so that the step that takes it in has nothing left
/// to build. Its tree follows the mesh's own order of triangles and is made in one pass, which suits meshes that
/// list their triangles in spatial order, such as a voxel mesh's, slice by slice.
class CookedMesh {
 public:
  CookedMesh(const MeshPtr& mesh, Vec3 scale, bool findsSharpEdges);

  /// Its shape, when it was made for this very mesh at that scale; else null.
  std::shared_ptr<btCollisionShape> ShapeFor(const Mesh& mesh, Vec3 scale, bool findsSharpEdges) const;

 private:
  std::weak_ptr<const Mesh> _mesh;
  std::uint32_t _revision;
  Vec3 _scale;
  bool _findsSharpEdges;
  std::shared_ptr<btCollisionShape> _shape;
};

}  // namespace wd
