#include "engine/physics/bullet/convex_triangles.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/physics/bullet/solid.h"
#include "engine/physics/bullet/triangle_shape.h"

namespace wd {
namespace {

constexpr int MinimumPoints = 3;        // the library's own, for the pairs that it searches
constexpr float Leeway = 0.01f;         // m beyond the contact distance, against rounding
constexpr int MostCorners = 64;         // a hull has at most 48
constexpr float LevelCorners = 0.005f;  // m of height within which the deepest corners are taken as one face
constexpr float SlowestBlow = 3;        // m/s of a piece that meets an edge, or that comes at the face

/// A corner of a piece, in the piece's axes, and how far it stands over a triangle's plane ([0]) and out of each of
/// the triangle's edges ([1] to [3]), in metres.
struct Corner {
  btVector3 Point;
  std::array<float, 4> Heights;

  bool IsOverFace() const { return Heights[1] <= 0 && Heights[2] <= 0 && Heights[3] <= 0; }
};

/// A piece's corners, measured against a triangle.
class Corners {
 public:
  Corners(const btConvexShape& piece, const btTransform& place, const std::array<btVector3, 3>& triangle) {
    std::array<btVector3, 4> axes;
    axes[0] = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]).normalized();
    for (int i = 0; i < 3; ++i) axes[i + 1] = (triangle[(i + 1) % 3] - triangle[i]).cross(axes[0]).normalized();
    for (int axis = 0; axis < 4; ++axis) {
      _inPiece[axis] = axes[axis] * place.getBasis();
      _offsets[axis] = (place.getOrigin() - triangle[std::max(axis - 1, 0)]).dot(axes[axis]);
    }
    Take(piece);
  }

  bool IsFull() const { return _count > MostCorners; }
  std::span<Corner> All() { return {_corners.data(), std::size_t(std::min(_count, MostCorners))}; }

  /// The point over the face nearest to a corner, at the corner's height, in the piece's axes.
  btVector3 OverFace(const Corner& corner) const {
    btVector3 point = corner.Point;
    std::array<float, 4> heights = corner.Heights;
    // Once in from each edge, and again for a corner beyond two, which the first pass leaves beyond one.
    for (int pass = 0; pass < 2; ++pass) {
      for (int edge = 1; edge < 4; ++edge) {
        const float out = heights[edge];
        if (out <= 0) continue;
        point -= _inPiece[edge] * out;
        for (int axis = 1; axis < 4; ++axis) heights[axis] -= out * _inPiece[edge].dot(_inPiece[axis]);
      }
    }
    return point;
  }

 private:
  void Take(const btConvexShape& piece) {
    if (piece.getShapeType() == BOX_SHAPE_PROXYTYPE) {
      const btVector3 half = static_cast<const btBoxShape&>(piece).getHalfExtentsWithoutMargin();
      for (int i = 0; i < 8; ++i)
        Add({i & 1 ? half.x() : -half.x(), i & 2 ? half.y() : -half.y(), i & 4 ? half.z() : -half.z()});
    } else {
      const auto& hull = static_cast<const btConvexHullShape&>(piece);
      for (int i = 0; i < hull.getNumPoints(); ++i) Add(hull.getUnscaledPoints()[i] * hull.getLocalScalingNV());
    }
  }

  void Add(const btVector3& point) {
    if (_count++ >= MostCorners) return;
    Corner& corner = _corners[std::size_t(_count - 1)];
    corner.Point = point;
    for (int axis = 0; axis < 4; ++axis) corner.Heights[axis] = point.dot(_inPiece[axis]) + _offsets[axis];
  }

  std::array<btVector3, 4> _inPiece;
  std::array<float, 4> _offsets{};
  std::array<Corner, MostCorners> _corners;
  int _count = 0;
};

/// Whether the part of the piece within `reach` of the plane stands more than `reach` out of one of the edges. That
/// part is spanned by the corners within reach, and the points where a line from one of those to another corner
/// leaves the reach.
bool IsBesideFace(std::span<const Corner> corners, float reach) {
  std::array<float, 3> nearest{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
  for (const Corner& near : corners) {
    if (near.Heights[0] > reach) continue;
    for (int edge = 0; edge < 3; ++edge) nearest[edge] = std::min(nearest[edge], near.Heights[edge + 1]);
    for (const Corner& far : corners) {
      if (far.Heights[0] <= reach) continue;
      const float share = (reach - near.Heights[0]) / (far.Heights[0] - near.Heights[0]);
      for (int edge = 0; edge < 3; ++edge) {
        const float out = near.Heights[edge + 1] + (far.Heights[edge + 1] - near.Heights[edge + 1]) * share;
        nearest[edge] = std::min(nearest[edge], out);
      }
    }
  }
  return std::ranges::any_of(nearest, [&](float out) { return out > reach; });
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

std::array<bool, 3> SeamsOf(const btCollisionObjectWrapper& triangle) {
  const btCollisionShape& mesh = *triangle.getCollisionObject()->getCollisionShape();
  if (!mesh.isConcave()) return {};
  const auto& shape = static_cast<const TriangleShape&>(mesh);
  return {shape.IsSeam(triangle.m_index, 0), shape.IsSeam(triangle.m_index, 1), shape.IsSeam(triangle.m_index, 2)};
}

/// Where a piece touches a face: the middle of its deepest corners, so that a piece lying flat is held under its
/// middle as the library would hold it. Those of them that lie beyond an edge count where they come nearest to the
/// face, so that a piece lying across a seam is held on both sides of it, and one reaching out over the mesh's edge
/// is held at that edge. Where none of the deepest lies over the face, the triangle meets the piece at an edge.
struct FaceContact {
  btVector3 Middle;    // in the piece's axes
  float MiddleHeight;  // m over the plane
  float Depth;         // m, the deepest corner's height
};

/// The edges beyond which a piece's deepest corners may lie and still count where they come nearest to the face. A
/// slow piece is held at any edge, so that it stays on the mesh where it reaches out over it. A fast one that slides
/// along the face is held across seams alone, and a blow into it is left to the library's search, which finds the
/// way out of the deepest overlap.
std::array<bool, 3> EdgesToCountBeyond(const btCollisionObjectWrapper& convex, const btVector3& up,
                                       const std::array<bool, 3>& seams) {
  const btRigidBody* body = btRigidBody::upcast(convex.getCollisionObject());
  if (!body) return {true, true, true};
  const btVector3& velocity = body->getLinearVelocity();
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

TrianglePair::TrianglePair(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* convex,
                           const btCollisionObjectWrapper* triangle, btConvexPenetrationDepthSolver* depth)
    : btConvexConvexAlgorithm(info.m_manifold, info, convex, triangle, depth, 0, MinimumPoints) {}

void TrianglePair::processCollision(const btCollisionObjectWrapper* convex, const btCollisionObjectWrapper* triangle,
                                    const btDispatcherInfo& info, btManifoldResult* result) {
  if (!MeetFace(*convex, *triangle, *result)) btConvexConvexAlgorithm::processCollision(convex, triangle, info, result);
}

bool TrianglePair::MeetFace(const btCollisionObjectWrapper& convex, const btCollisionObjectWrapper& triangle,
                            btManifoldResult& result) {
  const btPersistentManifold* manifold = getManifold();
  if (!manifold || Solid::Of(*convex.getCollisionObject()).SplitsSteps()) return false;
  const auto& piece = static_cast<const btConvexShape&>(*convex.getCollisionShape());
  const auto& shape = static_cast<const btTriangleShape&>(*triangle.getCollisionShape());
  const btTransform& frame = triangle.getWorldTransform();
  const std::array<btVector3, 3> points{frame * shape.m_vertices1[0], frame * shape.m_vertices1[1],
                                        frame * shape.m_vertices1[2]};
  const btVector3 face = (points[1] - points[0]).cross(points[2] - points[0]);
  if (face.length2() < 1e-12f) return false;  // a sliver

  const btTransform& place = convex.getWorldTransform();
  Corners measured(piece, place, points);
  if (measured.IsFull()) return false;
  const std::span<Corner> corners = measured.All();

  // The piece meets the side of the plane where most of it is.
  const auto [lowest, highest] =
      std::ranges::minmax(corners, {}, [](const Corner& corner) { return corner.Heights[0]; });
  const float side = lowest.Heights[0] + highest.Heights[0] < 0 ? -1.0f : 1.0f;
  for (Corner& corner : corners) corner.Heights[0] *= side;
  const btVector3 up = face.normalized() * side;

  const float margins = piece.getMargin() + shape.getMargin();
  const float reach = manifold->getContactBreakingThreshold() + result.m_closestPointDistanceThreshold + margins;
  if ((side > 0 ? lowest.Heights[0] : -highest.Heights[0]) > reach + Leeway) return true;
  if (IsBesideFace(corners, reach + Leeway)) return true;
  const std::array<bool, 3> seams = SeamsOf(triangle);
  if (LiesBeyondSeams(corners, reach + Leeway, seams)) return true;

  const auto contact = ContactOver(measured, corners, reach, EdgesToCountBeyond(convex, up, seams));
  if (!contact) return false;
  const btVector3 onFace = place * contact->Middle - up * (contact->MiddleHeight - shape.getMargin());
  result.addContactPoint(up, onFace, contact->Depth - margins);
  return true;
}

}  // namespace wd
