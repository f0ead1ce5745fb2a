#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/geometry/mesh.h"

namespace wd::Vantor {

/// Keeps the normals of a dented mesh as a recount of the whole mesh would leave them, to the bit, while it works out
/// only those round the vertices that moved. A normal is the sum of the area-weighted faces round its vertex, taken
/// in the mesh's order of triangles; each face is kept until one of its corners moves.
class DentNormals {
 public:
  DentNormals() = default;
  /// At the mesh's initial shape.
  explicit DentNormals(const Mesh& mesh);

  /// `vertex` is one of the mesh's.
  void Moved(std::uint32_t vertex) {
    if (std::exchange(_movedRounds.at(vertex), _round) != _round) _moved.push_back(vertex);
  }
  /// The normals of the vertices that moved and of those that share a triangle with one.
  void Refresh(Mesh& mesh);
  /// The mesh is back at its initial shape, with its own normals.
  void Restored() { _state = State::Initial; }
  /// Its vertices moved, and their normals were left as they were.
  void Forget();

 private:
  enum class State { Initial, Kept, Stale };

  std::size_t VertexCount() const { return _movedRounds.size(); }
  Vec3 Face(const std::vector<Vec3>& vertices, std::size_t triangle) const {
    const std::uint32_t* corners = &_corners[3 * triangle];
    const Vec3 a = vertices[corners[0]];
    return glm::cross(vertices[corners[1]] - a, vertices[corners[2]] - a);
  }
  static Vec3 UnitOrUp(Vec3 sum) { return LengthSquared(sum) > 1e-30f ? glm::normalize(sum) : Axis::Up; }
  Vec3 NormalAt(std::uint32_t vertex) const;
  void RecountAll(Mesh& mesh);
  void RefreshAroundMoved(Mesh& mesh);

  std::vector<std::uint32_t> _corners;    // three for each triangle, in the mesh's order
  std::vector<std::uint32_t> _fanStarts;  // of each vertex's triangles in `_fans`, and the end
  std::vector<std::uint32_t> _fans;       // each vertex's triangles in rising order, once for each corner it is
  std::vector<Vec3> _initialFaces, _initialNormals;
  std::vector<Vec3> _faces;
  State _state = State::Initial;

  std::vector<std::uint32_t> _moved;
  std::uint32_t _round = 1;  // of refreshing; a vertex or triangle marked with it was seen in this one
  std::vector<std::uint32_t> _vertexRounds, _triangleRounds, _movedRounds;
};

}  // namespace wd::Vantor
