#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/color.h"

namespace wd {

enum class IndexFormat { UInt16, UInt32 };

/// Triangles over shared vertices. Each vertex array is empty or as long as `Vertices`. A triangle a, b, c faces
/// the way that (b - a) x (c - a) points. After changing a mesh that is in use, call MarkChanged.
struct Mesh {
  using Triangles = std::vector<std::uint32_t>;
  static constexpr std::size_t MaxShortIndexVertices = 65536;

  std::string Name;
  std::vector<Vec3> Vertices;
  std::vector<Vec3> Normals;
  std::vector<Vec4> Tangents;
  std::vector<Color> Colors;
  std::array<std::vector<Vec2>, 8> Uvs;
  std::vector<Triangles> SubMeshes;  // each is drawn with the renderer's material of the same index
  IndexFormat Format = IndexFormat::UInt16;

  /// `Format`, widened when the vertices would not fit it.
  IndexFormat DrawnFormat() const { return Vertices.size() > MaxShortIndexVertices ? IndexFormat::UInt32 : Format; }
  std::size_t TriangleCount() const;
  /// The box round the vertices, worked out again after each MarkChanged.
  const Bounds& LocalBounds() const;

  void RecalculateNormals();
  void RecalculateTangents();
  void MarkChanged() { ++_revision; }
  std::uint32_t Revision() const { return _revision; }

 private:
  std::uint32_t _revision = 1;
  mutable std::uint32_t _boundsRevision = 0;
  mutable Bounds _bounds;
};

using MeshPtr = std::shared_ptr<Mesh>;

/// A copy that can be changed without touching the original.
MeshPtr Clone(const Mesh& mesh);

}  // namespace wd
