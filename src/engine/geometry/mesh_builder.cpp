/*
 * Collects vertices and indices for shapes and hands them over as one mesh. Every shape ends in
 * Vertex and Indices, which apply the current Placement, Paint and SubMesh, so a change to these
 * affects only what is added later. Box goes through Quad and Polygon, while Cylinder and
 * Ellipsoid describe a profile and leave it to Lathe under a temporary Placement.
 */
#include "engine/geometry/mesh_builder.h"

#include <utility>

namespace wd {
namespace {

/// By the cofactors, which keep a normal at right angles to its surface under uneven scale.
Vec3 PlacedNormal(const Mat4& placement, Vec3 normal) {
  // The columns are the placed axes. Doubling x turns the normal (1, 1, 0) toward (1, 2, 0), where
  // the plain matrix would give (2, 1, 0).
  const Vec3 x{placement[0]}, y{placement[1]}, z{placement[2]};
  const Vec3 placed = glm::cross(y, z) * normal.x + glm::cross(z, x) * normal.y + glm::cross(x, y) * normal.z;
  const float length = glm::length(placed);
  // Cofactors lose the sign of a mirroring, which the determinant's sign puts back. A scale that
  // flattens the normal to nothing yields up.
  return length > 0 ? placed * (Sign(glm::dot(glm::cross(x, y), z)) / length) : Axis::Up;
}

Vec3 Revolved(Vec2 point, float turns) {
  return {point.x * std::cos(turns * 2 * Pi), point.y, point.x * std::sin(turns * 2 * Pi)};
}

/// Neighbouring spans of a profile blend their normals unless they meet at a crease.
Vec2 ProfileNormal(std::span<const Vec2> profile, std::size_t span, std::size_t neighbour) {
  const auto normalOf = [&](std::size_t i) {
    // Turns the step a quarter to the right: a rising step (0, 1) gives (1, 0), away from the
    // axis.
    const Vec2 step = profile[i + 1] - profile[i];
    return Normalized(Vec2{step.y, -step.x});
  };
  const Vec2 own = normalOf(span);
  // Callers may pass a neighbour beyond either end, since `span - 1` wraps to a huge value at 0
  // and fails the comparison. The limit of 0.6 lets bends up to about 53 degrees look smooth.
  const bool blends = neighbour < profile.size() - 1 && glm::dot(own, normalOf(neighbour)) > 0.6f;
  return blends ? Normalized(own + normalOf(neighbour)) : own;
}

}  // namespace

MeshBuilder& MeshBuilder::Painted(Color paint) {
  Paint = paint;
  return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, const Quat& rotation, Vec3 scale) {
  Placement = Trs(position, rotation, scale);
  return *this;
}

// Fills normals, colours and the first UV set along with the position, which keeps these arrays
// equally long. The normal may have any length, as placing it normalises it.
std::uint32_t MeshBuilder::Vertex(Vec3 position, Vec3 normal, Vec2 uv) {
  _mesh.Vertices.push_back(MultiplyPoint(Placement, position));
  _mesh.Normals.push_back(PlacedNormal(Placement, normal));
  _mesh.Colors.push_back(Paint);
  _mesh.Uvs[0].push_back(uv);
  return std::uint32_t(_mesh.Vertices.size() - 1);
}

void MeshBuilder::Indices(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  if (_mesh.SubMeshes.size() <= SubMesh) _mesh.SubMeshes.resize(SubMesh + 1);
  // Mirroring turns a triangle inside out; swapping two corners turns it back.
  const bool isMirrored = glm::determinant(glm::mat3{Placement}) < 0;
  Mesh::Triangles& indices = _mesh.SubMeshes[SubMesh];
  indices.insert(indices.end(), {a, isMirrored ? c : b, isMirrored ? b : c});
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) { return Polygon(std::array{a, b, c}); }

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  Polygon(std::array{a, b, c, d});
  // Polygon has just added exactly four vertices, so their UVs are the last four.
  std::ranges::copy(std::array<Vec2, 4>{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, _mesh.Uvs[0].end() - 4);
  return *this;
}

// Sums the fan's cross products, so a few corners in line do not spoil the normal. The corners are
// new vertices, which keeps the edges to other faces hard. Fewer than three corners make no
// triangle.
MeshBuilder& MeshBuilder::Polygon(std::span<const Vec3> corners) {
  Vec3 normal;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  const auto first = std::uint32_t(_mesh.Vertices.size());
  for (Vec3 corner : corners) Vertex(corner, normal);
  for (std::uint32_t i = 2; i < corners.size(); ++i) Indices(first, first + i - 1, first + i);
  return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      Vec3 out, up;
      out[axis] = side;
      up[axis == 1 ? 2 : 1] = 1;
      // `right` flips together with `out`, so one corner order faces outward on both sides of the
      // box.
      const Vec3 right = glm::cross(out, up);
      const auto corner = [&](float x, float y) { return center + (out + right * x + up * y) * size / 2.0f; };
      Quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    }
  }
  return *this;
}

// Each span of the profile gets its own vertices; smoothness between spans comes from matching
// normals alone.
MeshBuilder& MeshBuilder::Lathe(std::span<const Vec2> profile, int sides, Shading shading) {
  const float step = 1.0f / float(sides);
  for (std::size_t span = 0; span + 1 < profile.size(); ++span) {
    const Vec2 low = profile[span], high = profile[span + 1];
    const bool isFlat = shading == Shading::Flat;
    const Vec2 lowNormal = ProfileNormal(profile, span, isFlat ? span : span - 1);
    const Vec2 highNormal = ProfileNormal(profile, span, isFlat ? span : span + 1);
    // Adds the low and then the high vertex and returns the low one's index, so the high one is
    // always that plus 1.
    const auto addEdge = [&](float turns, float normalTurns) {
      const std::uint32_t first = Vertex(Revolved(low, turns), Revolved(lowNormal, normalTurns), {turns, low.y});
      Vertex(Revolved(high, turns), Revolved(highNormal, normalTurns), {turns, high.y});
      return first;
    };

    std::uint32_t right = 0;
    for (int side = 0; side < sides; ++side) {
      const float from = float(side) * step, middle = from + step / 2, to = from + step;
      // Flat sides need their own edges, with the normal of their middle. Smooth ones reuse the
      // previous edge, yet the last is not joined to the first, because u is 1 there and not 0.
      // With 12 sides a span takes 26 vertices smooth and 48 flat.
      const std::uint32_t left = isFlat || side == 0 ? addEdge(from, isFlat ? middle : from) : right;
      right = addEdge(to, isFlat ? middle : to);
      // Where an end of the span lies on the axis, one of the two triangles has no area and is
      // left out.
      if (high.x != 0) Indices(left, left + 1, right + 1);
      if (low.x != 0) Indices(left, right + 1, right);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Shading shading) {
  const float length = glm::distance(from, to);
  const Mat4 outer = std::exchange(Placement, Placement * Trs(from, FromToRotation(Axis::Up, to - from)));
  // Bottom cap, wall and top cap. Each is lathed alone, so no normals blend round the rims, and a
  // radius of 0 leaves a cap without length, which is skipped.
  const std::array<Vec2, 4> profile{{{0, 0}, {fromRadius, 0}, {toRadius, length}, {0, length}}};
  for (std::size_t span = 0; span < 3; ++span) {
    if (profile[span] != profile[span + 1]) Lathe(std::span(profile).subspan(span, 2), sides, shading);
  }
  Placement = outer;
  return *this;
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides, Shading shading) {
  // Twelve sides give 6 rings, and so 7 profile points from pole to pole.
  const int rings = std::max(2, (sides + 1) / 2);
  std::vector<Vec2> profile{{0, -1}};
  for (int ring = 1; ring < rings; ++ring) {
    const float angle = Pi * float(ring) / float(rings);
    profile.emplace_back(std::sin(angle), -std::cos(angle));
  }
  profile.emplace_back(0, 1);
  const Mat4 outer = std::exchange(Placement, Placement * Trs(center, {}, radii));
  Lathe(profile, sides, shading);
  Placement = outer;
  return *this;
}

// Carries over positions, normals, colours and the first UV set, with up, white and (0, 0) for
// those the mesh lacks. Indices move up by the number of vertices already here.
MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
  const auto first = std::uint32_t(_mesh.Vertices.size());
  for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
    Vertex(mesh.Vertices[i], mesh.Normals.empty() ? Axis::Up : mesh.Normals[i],
           mesh.Uvs[0].empty() ? Vec2{} : mesh.Uvs[0][i]);
    if (!mesh.Colors.empty()) _mesh.Colors.back() *= mesh.Colors[i];
  }
  const std::size_t firstSubMesh = SubMesh;
  for (const Mesh::Triangles& indices : mesh.SubMeshes) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      Indices(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
    ++SubMesh;
  }
  // Restored so that the caller's next shape goes where it would have gone before.
  SubMesh = firstSubMesh;
  return *this;
}

MeshPtr MeshBuilder::Build(std::string name) {
  _mesh.Name = std::move(name);
  _mesh.Format = _mesh.DrawnFormat();
  // Paint, Placement and SubMesh stay as they are for the next mesh.
  return std::make_shared<Mesh>(std::exchange(_mesh, {}));
}

// Built on the first call. Callers share one mesh, so clone it before changing it.
const MeshPtr& CubeMesh() {
  static const MeshPtr cube = MeshBuilder().Box({}, Vec3{1}).Build("Cube");
  return cube;
}

}  // namespace wd
