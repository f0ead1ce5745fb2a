#include "engine/physics/bullet/convex_triangles.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/physics/bullet/triangle_shape.h"

namespace wd {
namespace {

constexpr float Leeway = 0.01f;         // m beyond the contact distance, against rounding
constexpr float LevelCorners = 0.005f;  // m of height within which the deepest corners are taken as one face
constexpr float SlowestBlow = 3;        // m/s of a piece that meets an edge, or that comes at the face

/// A corner of a piece, and how far it stands over a triangle's plane ([0]) and out of each of the triangle's edges
/// ([1] to [3]), in metres.
struct Corner {
  btVector3 Point;
  std::array<float, 4> Heights;

  bool IsOverFace() const { return Heights[1] <= 0 && Heights[2] <= 0 && Heights[3] <= 0; }
};

/// A piece's corners, measured against a triangle.
class Corners {
 public:
  Corners(std::span<const btVector3> points, const std::array<btVector3, 3>& triangle) : _triangle(triangle) {
    _axes[0] = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]).normalized();
    _offsets[0] = -triangle[0].dot(_axes[0]);
    for (const btVector3& point : points) Add(point);
  }

  /// The least and the greatest height over the plane.
  float Lowest() const { return _lowest; }
  float Highest() const { return _highest; }

  /// How far each corner stands out of the edges, which a piece beside the plane needs not know.
  void MeasureEdges() {
    for (int i = 0; i < 3; ++i) {
      _axes[i + 1] = (_triangle[(i + 1) % 3] - _triangle[i]).cross(_axes[0]).normalized();
      _offsets[i + 1] = -_triangle[i].dot(_axes[i + 1]);
    }
    for (Corner& corner : All()) {
      for (int axis = 1; axis < 4; ++axis) corner.Heights[axis] = corner.Point.dot(_axes[axis]) + _offsets[axis];
    }
  }

  std::span<Corner> All() { return {_corners.data(), std::size_t(_count)}; }

  /// The point over the face nearest to a corner, at the corner's height.
  btVector3 OverFace(const Corner& corner) const {
    btVector3 point = corner.Point;
    std::array<float, 4> heights = corner.Heights;
    // Once in from each edge, and again for a corner beyond two, which the first pass leaves beyond one.
    for (int pass = 0; pass < 2; ++pass) {
      for (int edge = 1; edge < 4; ++edge) {
        const float out = heights[edge];
        if (out <= 0) continue;
        point -= _axes[edge] * out;
        for (int axis = 1; axis < 4; ++axis) heights[axis] -= out * _axes[edge].dot(_axes[axis]);
      }
    }
    return point;
  }

 private:
  void Add(const btVector3& point) {
    Corner& corner = _corners[std::size_t(_count++)];
    corner.Point = point;
    corner.Heights[0] = point.dot(_axes[0]) + _offsets[0];
    _lowest = std::min(_lowest, corner.Heights[0]);
    _highest = std::max(_highest, corner.Heights[0]);
  }

  const std::array<btVector3, 3>& _triangle;
  float _lowest = Infinity, _highest = -Infinity;  // m
  std::array<btVector3, 4> _axes;
  std::array<float, 4> _offsets{};
  std::array<Corner, PieceOnMesh::MostCorners> _corners;
  int _count = 0;
};

/// Whether the points where a line from a corner within `reach` of the plane to one beyond it leaves the reach all
/// stand more than `reach` out of the edge. Only a line that comes nearer to the edge as it leaves can bring one in.
bool StandsBeyond(std::span<const Corner> corners, float reach, int edge) {
  for (const Corner& near : corners) {
    if (near.Heights[0] > reach) continue;
    for (const Corner& far : corners) {
      if (far.Heights[0] <= reach || far.Heights[edge + 1] >= near.Heights[edge + 1]) continue;
      const float share = (reach - near.Heights[0]) / (far.Heights[0] - near.Heights[0]);
      if (near.Heights[edge + 1] + (far.Heights[edge + 1] - near.Heights[edge + 1]) * share <= reach) return false;
    }
  }
  return true;
}

/// Whether the part of the piece within `reach` of the plane stands more than `reach` out of one of the edges. That
/// part is spanned by the corners within reach, and the points where a line from one of those to another corner
/// leaves the reach. The corners within reach come first, as they alone show most pieces over the face.
bool IsBesideFace(std::span<const Corner> corners, float reach) {
  std::array<float, 3> nearest{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
  for (const Corner& near : corners) {
    if (near.Heights[0] > reach) continue;
    for (int edge = 0; edge < 3; ++edge) nearest[edge] = std::min(nearest[edge], near.Heights[edge + 1]);
  }
  for (int edge = 0; edge < 3; ++edge) {
    if (nearest[edge] > reach && StandsBeyond(corners, reach, edge)) return true;
  }
  return false;
}

/// Whether all of the piece within `reach` of the plane lies beyond seams, over the neighbours that meet it there.
bool LiesBeyondSeams(std::span<const Corner> corners, float reach, const std::array<bool, 3>& seams) {
  for (const Corner& corner : corners) {
    if (corner.Heights[0] > reach) continue;
    if (corner.IsOverFace()) return false;
    for (int edge = 0; edge < 3; ++edge) {
      if (corner.Heights[edge + 1] > 0 && !seams[edge]) return false;
    }
  }
  return true;
}

std::array<bool, 3> SeamsOf(const TriangleOfMesh& triangle) {
  return {triangle.Mesh.IsSeam(triangle.Index, 0), triangle.Mesh.IsSeam(triangle.Index, 1),
          triangle.Mesh.IsSeam(triangle.Index, 2)};
}

/// Where a piece touches a face: the middle of its deepest corners, so that a piece lying flat is held under its
/// middle as the library would hold it. Those of them that lie beyond an edge count where they come nearest to the
/// face, so that a piece lying across a seam is held on both sides of it, and one reaching out over the mesh's edge
/// is held at that edge. Where none of the deepest lies over the face, the triangle meets the piece at an edge.
struct FaceContact {
  btVector3 Middle;
  float MiddleHeight;  // m over the plane
  float Depth;         // m, the deepest corner's height
};

/// The edges beyond which a piece's deepest corners may lie and still count where they come nearest to the face. A
/// slow piece is held at any edge, so that it stays on the mesh where it reaches out over it. A fast one that slides
/// along the face is held across seams alone, and a blow into it is left to the library's search, which finds the
/// way out of the deepest overlap.
std::array<bool, 3> EdgesToCountBeyond(const btVector3& velocity, const btVector3& up,
                                       const std::array<bool, 3>& seams) {
  if (velocity.length2() < Square(SlowestBlow)) return {true, true, true};
  return -velocity.dot(up) < SlowestBlow ? seams : std::array<bool, 3>{};
}

bool MayCountBeyond(const Corner& corner, const std::array<bool, 3>& countsBeyond) {
  for (int edge = 0; edge < 3; ++edge) {
    if (corner.Heights[edge + 1] > 0 && !countsBeyond[edge]) return false;
  }
  return true;
}

std::optional<FaceContact> ContactOver(const Corners& measured, std::span<const Corner> corners, float reach,
                                       const std::array<bool, 3>& countsBeyond) {
  const auto deepest = std::ranges::min_element(corners, {}, [](const Corner& corner) { return corner.Heights[0]; });
  if (deepest == corners.end() || deepest->Heights[0] >= reach) return std::nullopt;
  FaceContact contact{{0, 0, 0}, 0, deepest->Heights[0]};
  float count = 0;
  bool isOverFace = false;
  for (const Corner& corner : corners) {
    if (corner.Heights[0] > contact.Depth + LevelCorners) continue;
    if (!corner.IsOverFace() && !MayCountBeyond(corner, countsBeyond)) return std::nullopt;
    isOverFace = isOverFace || corner.IsOverFace();
    contact.Middle += corner.IsOverFace() ? corner.Point : measured.OverFace(corner);
    contact.MiddleHeight += corner.Heights[0];
    ++count;
  }
  if (!isOverFace) return std::nullopt;
  contact.Middle /= count;
  contact.MiddleHeight /= count;
  return contact;
}

}  // namespace

PieceOnMesh::PieceOnMesh(const btConvexShape& shape, const btTransform& place, const btVector3& velocity)
    : Margin(shape.getMargin()), Velocity(velocity) {
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
    for (int i = 0; i < 8; ++i)
      Add(place, {i & 1 ? half.x() : -half.x(), i & 2 ? half.y() : -half.y(), i & 4 ? half.z() : -half.z()});
  } else if (shape.getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE) {
    const auto& hull = static_cast<const btConvexHullShape&>(shape);
    for (int i = 0; i < hull.getNumPoints(); ++i) Add(place, hull.getUnscaledPoints()[i] * hull.getLocalScalingNV());
  }
}

bool PieceOnMesh::HasCorners(const btConvexShape& shape) {
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) return true;
  if (shape.getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE) return false;
  const int count = static_cast<const btConvexHullShape&>(shape).getNumPoints();
  return count > 0 && count <= MostCorners;
}

void PieceOnMesh::Add(const btTransform& place, const btVector3& point) {
  if (_count++ < MostCorners) _corners[std::size_t(_count - 1)] = place * point;
}

FaceMeeting MeetFace(const PieceOnMesh& piece, const TriangleOfMesh& triangle, float reach, btManifoldResult& result) {
  const std::array<btVector3, 3>& points = triangle.Points;
  const btVector3 face = (points[1] - points[0]).cross(points[2] - points[0]);
  if (face.length2() < 1e-12f) return FaceMeeting::LeftToLibrary;  // a sliver

  Corners measured(piece.Corners(), points);
  const std::span<Corner> corners = measured.All();

  // The piece meets the side of the plane where most of it is.
  const float lowest = measured.Lowest(), highest = measured.Highest();
  const float side = lowest + highest < 0 ? -1.0f : 1.0f;
  if (side < 0) {
    for (Corner& corner : corners) corner.Heights[0] = -corner.Heights[0];
  }
  const btVector3 up = face.normalized() * side;

  const float margins = piece.Margin + triangle.Margin;
  reach += margins;
  if ((side > 0 ? lowest : -highest) > reach + Leeway) return FaceMeeting::Apart;
  measured.MeasureEdges();
  if (IsBesideFace(corners, reach + Leeway)) return FaceMeeting::Apart;
  const std::array<bool, 3> seams = SeamsOf(triangle);
  if (LiesBeyondSeams(corners, reach + Leeway, seams)) return FaceMeeting::Apart;

  const auto contact = ContactOver(measured, corners, reach, EdgesToCountBeyond(piece.Velocity, up, seams));
  if (!contact) return FaceMeeting::LeftToLibrary;
  const btVector3 onFace = contact->Middle - up * (contact->MiddleHeight - triangle.Margin);
  result.addContactPoint(up, onFace, contact->Depth - margins);
  return FaceMeeting::Held;
}

}  // namespace wd
