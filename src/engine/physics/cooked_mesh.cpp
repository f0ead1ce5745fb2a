#include "engine/physics/cooked_mesh.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>

#include "engine/physics/bullet/triangle_shape.h"

namespace wd {
namespace {

/// A tree over the triangles in the order that they come, each node halving its run of them.
class OrderedTree : public btOptimizedBvh {
 public:
  OrderedTree(const std::vector<Vec3>& vertices, const std::vector<int>& indices, const btVector3& min,
              const btVector3& max)
      : _vertices(vertices), _indices(indices) {
    setQuantizationValues(min, max);
    const int triangles = int(indices.size() / 3);
    m_quantizedContiguousNodes.resize(2 * triangles - 1);
    m_curNodeIndex = 0;
    Add(0, triangles);
  }

 private:
  /// Writes the subtree of the triangles [first, end) from the next free node on, and returns its root.
  const btQuantizedBvhNode& Add(int first, int end) {
    const int root = m_curNodeIndex++;
    btQuantizedBvhNode& node = m_quantizedContiguousNodes[root];
    if (end - first == 1) {
      SetLeaf(node, first);
      return node;
    }
    const int middle = first + (end - first) / 2;
    const btQuantizedBvhNode& low = Add(first, middle);
    const btQuantizedBvhNode& high = Add(middle, end);
    for (int axis = 0; axis < 3; ++axis) {
      node.m_quantizedAabbMin[axis] = std::min(low.m_quantizedAabbMin[axis], high.m_quantizedAabbMin[axis]);
      node.m_quantizedAabbMax[axis] = std::max(low.m_quantizedAabbMax[axis], high.m_quantizedAabbMax[axis]);
    }
    node.m_escapeIndexOrTriangleIndex = root - m_curNodeIndex;  // minus the nodes of the subtree
    return node;
  }

  void SetLeaf(btQuantizedBvhNode& node, int triangle) const {
    const int* corner = &_indices[std::size_t(triangle) * 3];
    Vec3 min = _vertices[corner[0]], max = min;
    for (int i = 1; i < 3; ++i) {
      min = glm::min(min, _vertices[corner[i]]);
      max = glm::max(max, _vertices[corner[i]]);
    }
    // Rounded outward, so that a flat triangle's box keeps a thickness.
    quantizeWithClamp(node.m_quantizedAabbMin, ToBullet(min), 0);
    quantizeWithClamp(node.m_quantizedAabbMax, ToBullet(max), 1);
    node.m_escapeIndexOrTriangleIndex = triangle;  // of the mesh's only part
  }

  const std::vector<Vec3>& _vertices;
  const std::vector<int>& _indices;
};

class CookedShape : public TriangleShape {
 public:
  CookedShape(const Mesh& mesh, Vec3 scale, bool findsSharpEdges)
      : TriangleShape(mesh, scale, findsSharpEdges, false),
        _tree(Vertices, Indices, getLocalAabbMin(), getLocalAabbMax()) {
    setOptimizedBvh(&_tree);
  }

 private:
  OrderedTree _tree;
};

}  // namespace

CookedMesh::CookedMesh(const MeshPtr& mesh, Vec3 scale, bool findsSharpEdges)
    : _mesh(mesh), _revision(mesh->Revision()), _scale(scale), _findsSharpEdges(findsSharpEdges) {
  if (mesh->TriangleCount() > 0) _shape = std::make_unique<CookedShape>(*mesh, scale, findsSharpEdges);
}

std::shared_ptr<btCollisionShape> CookedMesh::ShapeFor(const Mesh& mesh, Vec3 scale, bool findsSharpEdges) const {
  const bool fits = _mesh.lock().get() == &mesh && mesh.Revision() == _revision && scale == _scale &&
                    findsSharpEdges == _findsSharpEdges;
  return fits ? _shape : nullptr;
}

}  // namespace wd
