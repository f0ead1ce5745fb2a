#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/geometry/mesh.h"

namespace wd {

enum class Shading { Flat, Smooth };

/// Builds a mesh with normals and vertex colours, shape by shape. Corners go clockwise as seen from outside.
class MeshBuilder {
 public:
  // These hold for the shapes that follow.
  Color Paint = Colors::White;
  Mat4 Placement;
  std::size_t SubMesh = 0;

  MeshBuilder& Painted(Color paint);
  MeshBuilder& At(Vec3 position, const Quat& rotation = {}, Vec3 scale = Vec3{1});

  std::uint32_t Vertex(Vec3 position, Vec3 normal, Vec2 uv = {});
  void Indices(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
  /// With UVs (0, 0), (0, 1), (1, 1), (1, 0).
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  /// A flat, convex face.
  MeshBuilder& Polygon(std::span<const Vec3> corners);
  MeshBuilder& Box(Vec3 center, Vec3 size);
  /// Turns a profile of (radius, height) points about the y axis; a rising profile faces outward.
  MeshBuilder& Lathe(std::span<const Vec2> profile, int sides, Shading shading = Shading::Smooth);
  /// A capped cylinder or cone between two points.
  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 12,
                        Shading shading = Shading::Smooth);
  MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 12, Shading shading = Shading::Smooth);
  /// Another mesh, its colours multiplied by `Paint` and its sub-meshes counted from `SubMesh`.
  MeshBuilder& Append(const Mesh& mesh);

  bool IsEmpty() const { return _mesh.Vertices.empty(); }
  /// Hands the mesh over and starts an empty one.
  MeshPtr Build(std::string name = {});

 private:
  Mesh _mesh;
};

/// The unit cube round the origin, shared by all.
const MeshPtr& CubeMesh();

}  // namespace wd
