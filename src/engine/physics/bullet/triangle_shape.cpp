/*
 * Builds a scaled triangle mesh for the library and corrects the contact normals on it. The arrays
 * are filled first, since the library's shape reads them through raw pointers. On the first
 * contact that needs it, the edges are matched by welded corners and each matched pair is marked
 * as sharp or as a seam. SoundNormal then lets a contact lean away from the face only near a sharp
 * edge, while IsSeam answers from the same tables.
 */
#include "engine/physics/bullet/triangle_shape.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>

namespace wd {
namespace {

constexpr float SharpestSeam = 0.94f;  // cosine between two faces: 20 degrees
constexpr float EdgeReach = 0.05f;     // m

using GridPoint = std::array<long, 3>;

// Rounds to whole millimetres, so 0.9996 and 1.0004 both become 1000. Points on two sides of a
// rounding border stay apart however close they are: 0.5004 gives 500 and 0.5006 gives 501.
GridPoint Welded(Vec3 point) {
  return {std::lround(point.x * 1000), std::lround(point.y * 1000), std::lround(point.z * 1000)};
}

/// A number for each vertex, the same for those that weld together.
std::vector<int> WeldedIds(const std::vector<Vec3>& vertices) {
  std::vector<GridPoint> points(vertices.size());
  std::ranges::transform(vertices, points.begin(), Welded);
  std::vector<int> order(vertices.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&](int vertex) { return points[std::size_t(vertex)]; });
  std::vector<int> ids(vertices.size());
  int id = -1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Sorting has put equal grid points side by side, so a new number starts only where the point
    // changes.
    if (i == 0 || points[std::size_t(order[i])] != points[std::size_t(order[i - 1])]) ++id;
    ids[std::size_t(order[i])] = id;
  }
  return ids;
}

/// The latest edge of a triangle from one welded corner to another, for each such pair.
class EdgeTable {
 public:
  // The size must be a power of two for the mask in SlotOf. It is also more than twice the number
  // of edges (3 edges get 8 slots), so a free slot is always left to end the probing.
  explicit EdgeTable(std::size_t edges) : _slots(std::bit_ceil(2 * edges + 1)) {}

  static std::uint64_t Key(int from, int to) { return std::uint64_t(std::uint32_t(from)) << 32 | std::uint32_t(to); }

  void Put(std::uint64_t key, int edge) {
    Slot& slot = SlotOf(key);
    slot = {key, edge};
  }
  /// -1 where there is none.
  int Find(std::uint64_t key) { return SlotOf(key).Edge; }

 private:
  struct Slot {
    std::uint64_t Key = 0;
    int Edge = -1;
  };

  Slot& SlotOf(std::uint64_t key) {
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t at = std::size_t(key * 0x9E3779B97F4A7C15u >> 20) & mask;; at = (at + 1) & mask) {
      // A slot is free when its edge is negative, not when its key is 0, since 0 is also the key
      // from corner 0 to corner 0.
      if (_slots[at].Edge < 0 || _slots[at].Key == key) return _slots[at];
    }
  }

  std::vector<Slot> _slots;
};

}  // namespace

TriangleArrays::TriangleArrays(const Mesh& mesh, Vec3 scale) : Vertices(mesh.Vertices) {
  for (Vec3& vertex : Vertices) vertex *= scale;
  for (const Mesh::Triangles& indices : mesh.SubMeshes) Indices.insert(Indices.end(), indices.begin(), indices.end());
  // A mirroring scale such as (-1, 1, 1) turns the faces inside out; reading the indices
  // backwards, (0, 1, 2) as (2, 1, 0), turns them out again. The triangles change order too, so
  // their numbers refer to these arrays and not to the mesh's.
  if (scale.x * scale.y * scale.z < 0) std::ranges::reverse(Indices);

  btIndexedMesh indexed;
  indexed.m_numTriangles = int(Indices.size() / 3);
  indexed.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(Indices.data());
  indexed.m_triangleIndexStride = 3 * sizeof(int);
  indexed.m_numVertices = int(Vertices.size());
  indexed.m_vertexBase = reinterpret_cast<const unsigned char*>(Vertices.data());
  indexed.m_vertexStride = sizeof(Vec3);
  View.addIndexedMesh(indexed);

  Bounds bounds;
  for (Vec3 vertex : Vertices) bounds.Encapsulate(vertex);
  // Set before the library's shape is constructed, which then takes these bounds instead of
  // working them out.
  View.setPremadeAabb(ToBullet(bounds.Min), ToBullet(bounds.Max));
}

TriangleShape::TriangleShape(const Mesh& mesh, Vec3 scale, bool findsSharpEdges, bool buildsTree)
    : TriangleArrays(mesh, scale), btBvhTriangleMeshShape(&View, true, buildsTree), _findsSharpEdges(findsSharpEdges) {}

std::array<Vec3, 3> TriangleShape::Corners(int triangle) const {
  const int* index = &Indices[std::size_t(triangle) * 3];
  return {Vertices[index[0]], Vertices[index[1]], Vertices[index[2]]};
}

void TriangleShape::FindSharpEdges() const {
  // Filled even when no sharp edges are wanted: an empty table means "not looked for yet", and one
  // of all false makes every edge smooth.
  _isSharp.assign(Indices.size(), false);
  _isSeam.assign(Indices.size(), false);
  if (!_findsSharpEdges) return;
  const std::vector<int> ids = WeldedIds(Vertices);
  EdgeTable edges(Indices.size());
  for (int edge = 0; edge < int(Indices.size()); ++edge) {
    const int from = ids[std::size_t(Indices[std::size_t(edge)])];
    // The next corner within the same triangle: edge 5 starts at index 5 and ends at index 3.
    const int to = ids[std::size_t(Indices[std::size_t(edge - edge % 3 + (edge + 1) % 3)])];
    edges.Put(EdgeTable::Key(from, to), edge);
    // A neighbour wound the same way runs along the shared edge in the opposite direction.
    // Whichever of the two comes second finds the first and settles both.
    const int twin = edges.Find(EdgeTable::Key(to, from));
    if (twin < 0) continue;

    const auto corners = Corners(edge / 3), neighbour = Corners(twin / 3);
    const Vec3 normal = FaceNormal(corners);
    // The neighbour's third corner must lie below this face's plane, give or take 0.1 mm. A fold
    // that rises is a seam however steep it is, since its edge lies in a hollow.
    const bool fallsAway = glm::dot(neighbour[(twin + 2) % 3] - corners[edge % 3], normal) < 1e-4f;
    _isSharp[edge] = _isSharp[twin] = fallsAway && glm::dot(normal, FaceNormal(neighbour)) < SharpestSeam;
    _isSeam[edge] = _isSeam[twin] = !_isSharp[edge];
  }
}

bool TriangleShape::IsSeam(int triangle, int edge) const {
  if (_isSharp.empty()) FindSharpEdges();
  return _isSeam[std::size_t(triangle) * 3 + std::size_t(edge)];
}

Vec3 TriangleShape::SoundNormal(int triangle, Vec3 point, Vec3 normal, Vec3 towardOther) const {
  const auto corners = Corners(triangle);
  const Vec3 face = FaceNormal(corners);
  if (glm::dot(normal, face) > 0.9999f) return face;
  if (_isSharp.empty()) FindSharpEdges();

  Vec3 alongEdge, offEdge;
  for (int i = 0; i < 3; ++i) {
    const Vec3 along = Normalized(corners[(i + 1) % 3] - corners[i]);
    const Vec3 outward = glm::cross(along, face);
    // `outward` points away from the triangle, so points beyond the edge, or up to 5 cm inside it,
    // count as near.
    if (!_isSharp[triangle * 3 + i] || glm::dot(point - corners[i], outward) < -EdgeReach) continue;
    if (alongEdge != Vec3{}) return normal;  // at a sharp corner every direction is fair
    alongEdge = along;
    offEdge = outward;
  }
  if (alongEdge == Vec3{}) return face * Sign(glm::dot(towardOther, face));

  // Contact along the edge itself has no meaning, so that part is removed. If little is left, the
  // direction is unreliable, and the nearer of the face and the edge's outward side is taken
  // instead.
  const Vec3 acrossEdge = ProjectOnPlane(normal, alongEdge);
  if (glm::length(acrossEdge) > 0.3f) return Normalized(acrossEdge);
  return glm::dot(towardOther, face) > glm::dot(towardOther, offEdge) ? face : offEdge;
}

}  // namespace wd
