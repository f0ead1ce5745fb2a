#pragma once

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <algorithm>
#include <array>
#include <span>

namespace wd {

class TriangleShape;

/// A box or hull of rubble where it stands, as its test against a mesh's triangles sees it: its corners in the
/// world, taken once for all the triangles near it.
class PieceOnMesh {
 public:
  PieceOnMesh(const btConvexShape& shape, const btTransform& place, const btVector3& velocity);

  static constexpr int MostCorners = 64;  // a hull has at most 48

  /// Whether a shape has corners to measure; those that have not are left to the library.
  static bool HasCorners(const btConvexShape& shape);
  std::span<const btVector3> Corners() const { return {_corners.data(), std::size_t(std::min(_count, MostCorners))}; }

  float Margin;
  btVector3 Velocity;

 private:
  void Add(const btTransform& place, const btVector3& point);

  std::array<btVector3, MostCorners> _corners;
  int _count = 0;
};

/// One triangle of a mesh, in the world.
struct TriangleOfMesh {
  std::array<btVector3, 3> Points;
  const TriangleShape& Mesh;
  int Index;
  float Margin;
};

enum class FaceMeeting { Apart, Held, LeftToLibrary };

/// The piece's corners are measured against the triangle's face and edges: a piece that stands clear of them is
/// apart, and the deepest corners over the face are the contact, where the library would run a closest-point search.
/// A piece that meets the triangle only at an edge is left to the library. `reach` is the contact distance beyond
/// the margins, in metres.
FaceMeeting MeetFace(const PieceOnMesh& piece, const TriangleOfMesh& triangle, float reach, btManifoldResult& result);

}  // namespace wd
