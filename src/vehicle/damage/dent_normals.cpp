/*
 * Keeps a mesh's normals in step with its dented vertices without recounting them all each time.
 * The constructor lists the triangles round each vertex, its fan, and saves the undented faces and
 * normals. Refresh then either recounts everything or updates only the fans of the vertices in
 * _moved, depending on _state and on how many moved. Forget drops the saved progress, so the next
 * Refresh is a full recount.
 */
#include "vehicle/damage/dent_normals.h"

#include <stdexcept>

namespace wd::Vantor {
namespace {

// Walking the fans round the moved vertices costs more than a recount once about a quarter of them moved.
constexpr std::size_t MostMovedForAFanWalk = 4;  // one in this many vertices

}  // namespace

DentNormals::DentNormals(const Mesh& mesh)
    : _fanStarts(mesh.Vertices.size() + 1), _vertexRounds(mesh.Vertices.size()), _movedRounds(mesh.Vertices.size()) {
  for (const Mesh::Triangles& indices : mesh.SubMeshes) {
    // Indices left over after the last whole triangle are dropped: of 8, the first 6 are kept.
    _corners.insert(_corners.end(), indices.begin(), indices.begin() + std::ptrdiff_t(indices.size() / 3 * 3));
  }
  // Counting one place further on lets the running sum below turn counts into starts: fans of 2, 1
  // and 3 triangles give 0, 2, 3, 6. A vertex's fan then runs from its own start up to the next
  // one's.
  for (const std::uint32_t corner : _corners) ++_fanStarts[corner + 1];
  for (std::size_t vertex = 1; vertex < _fanStarts.size(); ++vertex) _fanStarts[vertex] += _fanStarts[vertex - 1];
  _fans.resize(_corners.size());
  // This copy advances as each fan fills, while _fanStarts keeps the starts.
  std::vector<std::uint32_t> filled(_fanStarts.begin(), _fanStarts.end() - 1);
  for (std::size_t i = 0; i < _corners.size(); ++i) _fans[filled[_corners[i]]++] = std::uint32_t(i / 3);

  _triangleRounds.resize(_corners.size() / 3);
  for (std::size_t triangle = 0; triangle < _triangleRounds.size(); ++triangle) {
    _initialFaces.push_back(Face(mesh.Vertices, triangle));
  }
  _faces = _initialFaces;
  _initialNormals.resize(VertexCount());
  for (std::uint32_t vertex = 0; vertex < VertexCount(); ++vertex) _initialNormals[vertex] = NormalAt(vertex);
}

void DentNormals::Refresh(Mesh& mesh) {
  if (VertexCount() != mesh.Vertices.size()) throw std::logic_error("Dent normals refreshed on a mesh of another size");
  // A walk needs faces and normals that match the mesh before the move. Stale faces or a normal
  // list of another size rule it out, and so do too many moved vertices: with 1000, 250 may still
  // be walked and 251 are recounted.
  if (_state == State::Stale || _moved.size() > VertexCount() / MostMovedForAFanWalk ||
      (_state == State::Kept && mesh.Normals.size() != VertexCount())) {
    RecountAll(mesh);
  } else {
    if (_state == State::Initial) {
      // The walk leaves normals away from the dents alone, so the first one starts from the set
      // worked out here, not from whatever the mesh came with.
      mesh.Normals = _initialNormals;
      _faces = _initialFaces;
    }
    RefreshAroundMoved(mesh);
  }
  _state = State::Kept;
  _moved.clear();
  // A new round number makes the marks of the last one void without clearing the arrays.
  ++_round;
}

void DentNormals::Forget() {
  _state = State::Stale;
  _moved.clear();
  ++_round;
}

/// Each face added to its corners in turn, as a recount does: cheaper than gathering each fan once most moved.
void DentNormals::RecountAll(Mesh& mesh) {
  mesh.Normals.assign(VertexCount(), {});
  for (std::size_t triangle = 0; triangle < _faces.size(); ++triangle) {
    // The faces are stored as well as summed, so that a later walk can build on them.
    const Vec3 face = _faces[triangle] = Face(mesh.Vertices, triangle);
    for (std::size_t k = 0; k < 3; ++k) mesh.Normals[_corners[3 * triangle + k]] += face;
  }
  for (Vec3& normal : mesh.Normals) normal = UnitOrUp(normal);
}

void DentNormals::RefreshAroundMoved(Mesh& mesh) {
  std::vector<std::uint32_t> touched;
  for (const std::uint32_t vertex : _moved) {
    for (std::uint32_t i = _fanStarts[vertex]; i < _fanStarts[vertex + 1]; ++i) {
      const std::uint32_t triangle = _fans[i];
      // A triangle shared by several moved vertices is worked out once a round.
      if (std::exchange(_triangleRounds[triangle], _round) == _round) continue;
      _faces[triangle] = Face(mesh.Vertices, triangle);
      touched.push_back(triangle);
    }
    // One on no triangle points up, as a recount leaves it.
    if (_fanStarts[vertex] == _fanStarts[vertex + 1]) mesh.Normals[vertex] = Axis::Up;
  }
  // The normals wait until all the faces are renewed, because a corner's fan can hold triangles
  // changed by different moved vertices. Corners that did not move are included, since a face
  // beside them did.
  for (const std::uint32_t triangle : touched) {
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t corner = _corners[3 * std::size_t(triangle) + k];
      if (std::exchange(_vertexRounds[corner], _round) != _round) mesh.Normals[corner] = NormalAt(corner);
    }
  }
}

Vec3 DentNormals::NormalAt(std::uint32_t vertex) const {
  Vec3 sum{};
  for (std::uint32_t i = _fanStarts[vertex]; i < _fanStarts[vertex + 1]; ++i) sum += _faces[_fans[i]];
  return UnitOrUp(sum);
}

}  // namespace wd::Vantor
