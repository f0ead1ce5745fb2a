#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <array>
#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/physics/bullet/convert.h"

namespace wd {

/// Holds the arrays that the library's shape points into, so that they are made first.
struct TriangleArrays {
  TriangleArrays(const Mesh& mesh, Vec3 scale);

  std::vector<Vec3> Vertices;
  std::vector<int> Indices;
  btTriangleIndexVertexArray View;
};

/// A still mesh, over whose seams things slide without a kick.
class TriangleShape : protected TriangleArrays, public btBvhTriangleMeshShape {
 public:
  /// Without `buildsTree` its tree must be set before its first use.
  TriangleShape(const Mesh& mesh, Vec3 scale, bool findsSharpEdges, bool buildsTree = true);

  /// The normal that a contact on a triangle ought to have, all in the shape's space. Only a sharp edge may push
  /// in another direction than its faces do. An edge without a neighbour counts as a seam: the next mesh joins there.
  Vec3 SoundNormal(int triangle, Vec3 point, Vec3 normal, Vec3 towardOther) const;
  /// Whether the edge from a triangle's corner to the next joins a neighbour without a sharp bend, so that what lies
  /// beyond it lies over that neighbour. Not so for an edge without one, nor where sharp edges are not looked for.
  bool IsSeam(int triangle, int edge) const;

 private:
  std::array<Vec3, 3> Corners(int triangle) const;
  void FindSharpEdges() const;

  bool _findsSharpEdges;
  mutable std::vector<bool> _isSharp;  // for the edge that starts at each index; found at the first contact
  mutable std::vector<bool> _isSeam;   // likewise
};

/// Calls `visit(corners)` for the triangles that may reach into the bounds, in the shape's space.
template <class Visit>
void ForEachTriangle(const btCollisionShape& shape, const Bounds& bounds, Visit visit) {
  struct Callback : btTriangleCallback {
    Visit& Visitor;
    explicit Callback(Visit& visitor) : Visitor(visitor) {}
    void processTriangle(btVector3* corners, int, int) override {
      Visitor(std::array{FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }
  } callback{visit};
  static_cast<const btConcaveShape&>(shape).processAllTriangles(&callback, ToBullet(bounds.Min), ToBullet(bounds.Max));
}

inline Vec3 FaceNormal(const std::array<Vec3, 3>& corners) {
  const Vec3 cross = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  return LengthSquared(cross) > 1e-20f ? glm::normalize(cross) : Axis::Up;
}

}  // namespace wd
