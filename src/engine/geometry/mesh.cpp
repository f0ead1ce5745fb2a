/*
 * Derives bounds, normals and tangents from a mesh's vertices and triangles. Tangents need normals
 * and build them if there are none. Both recalculations end in MarkChanged, whose revision number
 * tells LocalBounds that its cached box is stale.
 */
#include "engine/geometry/mesh.h"

#include <utility>

namespace wd {
namespace {

template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
  for (const Mesh::Triangles& indices : mesh.SubMeshes) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) visit(indices[i], indices[i + 1], indices[i + 2]);
  }
}

// Vectors too short to have a direction, such as sums over no triangles, take the fallback instead
// of dividing by zero.
Vec3 UnitOr(Vec3 v, Vec3 fallback) { return LengthSquared(v) > 1e-30f ? glm::normalize(v) : fallback; }

}  // namespace

std::size_t Mesh::TriangleCount() const {
  std::size_t count = 0;
  for (const Triangles& indices : SubMeshes) count += indices.size() / 3;
  return count;
}

const Bounds& Mesh::LocalBounds() const {
  // Stores the current revision and compares the one before it. The two start at 1 and 0, so the
  // first call computes.
  if (std::exchange(_boundsRevision, _revision) != _revision) {
    _bounds = {};
    for (Vec3 vertex : Vertices) _bounds.Encapsulate(vertex);
  }
  return _bounds;
}

void Mesh::RecalculateNormals() {
  Normals.assign(Vertices.size(), {});
  ForEachTriangle(*this, [&](auto a, auto b, auto c) {
    // Left unnormalised: its length is twice the triangle's area, so large triangles count for
    // more.
    const Vec3 weighted = glm::cross(Vertices[b] - Vertices[a], Vertices[c] - Vertices[a]);
    for (auto corner : {a, b, c}) Normals[corner] += weighted;
  });
  for (Vec3& normal : Normals) normal = UnitOr(normal, Axis::Up);
  MarkChanged();
}

void Mesh::RecalculateTangents() {
  if (Normals.empty()) RecalculateNormals();
  std::vector<Vec3> alongU(Vertices.size()), alongV(Vertices.size());
  if (const std::vector<Vec2>& uv = Uvs[0]; !uv.empty()) {
    ForEachTriangle(*this, [&](auto a, auto b, auto c) {
      const Vec3 edge1 = Vertices[b] - Vertices[a], edge2 = Vertices[c] - Vertices[a];
      const Vec2 step1 = uv[b] - uv[a], step2 = uv[c] - uv[a];
      // Only the sign of the UV area is used, which corrects mirrored UVs and needs no division
      // when the area is zero.
      const float winding = Sign(step1.x * step2.y - step2.x * step1.y);
      for (auto corner : {a, b, c}) {
        alongU[corner] += (edge1 * step2.y - edge2 * step1.y) * winding;
        alongV[corner] += (edge2 * step1.x - edge1 * step2.x) * winding;
      }
    });
  }
  Tangents.resize(Vertices.size());
  for (std::size_t i = 0; i < Vertices.size(); ++i) {
    // Without UVs the sums are zero, and any direction across the normal serves.
    const Vec3 tangent = UnitOr(ProjectOnPlane(alongU[i], Normals[i]), Perpendicular(Normals[i]));
    Tangents[i] = {tangent, Sign(glm::dot(glm::cross(Normals[i], tangent), alongV[i]))};
  }
  MarkChanged();
}

MeshPtr Clone(const Mesh& mesh) { return std::make_shared<Mesh>(mesh); }

}  // namespace wd
