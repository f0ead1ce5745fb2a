/*
 * Finds the contacts between a convex piece and a triangle mesh, and gathers them in one manifold
 * that the pair holds for its whole life. At each step a short-lived walk takes the piece's bounds
 * into the mesh's space and visits the triangles near them. Each triangle goes through up to three
 * stages, from cheap to costly: the face test, our own closest-point search, then the library's
 * convex pair. A later stage runs only when the one before gives no answer, and all of them report
 * through the same result, which must hold the manifold before the walk starts.
 */
#include "engine/physics/bullet/mesh_pairs.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btAabbUtil2.h>

#include <optional>

#include "engine/physics/bullet/closest_points.h"
#include "engine/physics/bullet/convex_triangles.h"
#include "engine/physics/bullet/solid.h"
#include "engine/physics/bullet/triangle_shape.h"

namespace wd {
namespace {

constexpr int MinimumPoints = 3;  // the library's own, for the triangles that it searches

// An object that is no rigid body has no velocity of its own to ask for, so it counts as still.
btVector3 VelocityOf(const btCollisionObject& object) {
  const btRigidBody* body = btRigidBody::upcast(&object);
  return body ? body->getLinearVelocity() : btVector3{0, 0, 0};
}

}  // namespace

/// Visits the triangles whose bounds meet the piece's, in the mesh's space.
class MeshPair::Walk : public btTriangleCallback {
 public:
  Walk(MeshPair& pair, const btCollisionObjectWrapper& convex, const btCollisionObjectWrapper& mesh,
       const btDispatcherInfo& info, btManifoldResult& result)
      : _pair(pair),
        _convex(convex),
        _mesh(mesh),
        _shape(static_cast<const TriangleShape&>(*mesh.getCollisionShape())),
        _info(info),
        _result(result),
        _isForLibrary(!PieceOnMesh::HasCorners(static_cast<const btConvexShape&>(*convex.getCollisionShape())) ||
                      Solid::Of(*convex.getCollisionObject()).SplitsSteps()),
        _reach(pair._manifold->getContactBreakingThreshold() + result.m_closestPointDistanceThreshold),
        _meshIsFirst(result.getBody0Internal() == mesh.getCollisionObject()) {
    // The piece is brought to the mesh, not the mesh to the piece: one transform here saves one
    // for each triangle that the bounds rule out.
    const btTransform inMesh = mesh.getWorldTransform().inverseTimes(convex.getWorldTransform());
    convex.getCollisionShape()->getAabb(inMesh, _min, _max);
    // The piece's box already holds the piece's own margin, so only the mesh's margin and the
    // extra contact distance are added.
    const float extra = _shape.getMargin() + result.m_closestPointDistanceThreshold;
    _min -= btVector3{extra, extra, extra};
    _max += btVector3{extra, extra, extra};
  }

  void Run() { _shape.processAllTriangles(this, _min, _max); }

  void processTriangle(btVector3* corners, int part, int index) override {
    // Only a triangle whose own bounds meet the box goes on, whatever the shape's traversal hands
    // over.
    if (!TestTriangleAgainstAabb2(corners, _min, _max)) return;
    // The result stamps these numbers on each contact as it is added, so they must be set before
    // any of the stages below, and on the side where the result holds the mesh.
    if (_meshIsFirst) {
      _result.setShapeIdentifiersA(part, index);
    } else {
      _result.setShapeIdentifiersB(part, index);
    }
    if (!_isForLibrary) {
      const btTransform& frame = _mesh.getWorldTransform();
      const TriangleOfMesh triangle{
          {frame * corners[0], frame * corners[1], frame * corners[2]}, _shape, index, _shape.getMargin()};
      // Apart and Held both settle the triangle; only LeftToLibrary goes on to the search.
      if (MeetFace(Piece(), triangle, _reach, _result) != FaceMeeting::LeftToLibrary) return;
    }
    Search(corners, part, index);
  }

 private:
  // Call this only when `_isForLibrary` is false: the shape must have corners to take.
  const PieceOnMesh& Piece() {
    if (!_piece) {
      _piece.emplace(static_cast<const btConvexShape&>(*_convex.getCollisionShape()), _convex.getWorldTransform(),
                     VelocityOf(*_convex.getCollisionObject()));
    }
    return *_piece;
  }

  /// The closest points of a piece with corners and the triangle, searched as those of two pieces of rubble are; the
  /// library's own search takes the other pieces, and those that this one gives up.
  void Search(btVector3* corners, int part, int index) {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    triangle.setMargin(_shape.getMargin());
    if (_isForLibrary) return LibrarySearch(triangle, part, index);
    const btTransform &frame = _mesh.getWorldTransform(), &place = _convex.getWorldTransform();
    // The corners are in the mesh's space, so their centroid goes through the mesh's frame before
    // the piece's origin is taken from it.
    const btVector3 middle = frame * ((corners[0] + corners[1] + corners[2]) / 3);
    const auto& piece = static_cast<const btConvexShape&>(*_convex.getCollisionShape());
    const auto touch = SearchTouch(piece, place, triangle, frame, middle - place.getOrigin());
    if (!touch) return LibrarySearch(triangle, part, index);
    // A touch at `_reach` or beyond is still an answer: it adds no contact, and the library is not
    // asked again.
    if (touch->Distance < _reach) _result.addContactPoint(touch->NormalOnB, touch->PointOnB, touch->Distance);
  }

  /// As the library's own pair of a convex shape and a mesh runs it.
  void LibrarySearch(btTriangleShape& triangle, int part, int index) {
    // The wrapper keeps the mesh's collision object and transform, so the triangle stands where
    // the mesh does and the result still knows which of the manifold's bodies it belongs to.
    const btCollisionObjectWrapper wrapper(&_mesh, &triangle, _mesh.getCollisionObject(), _mesh.getWorldTransform(),
                                           part, index);
    btCollisionAlgorithmConstructionInfo info(_pair.m_dispatcher, 0);
    // Given a manifold, the library's algorithm adds to it without owning it: its end here neither
    // releases the manifold nor loses the contacts, and refreshing them is left to
    // `processCollision`.
    btConvexConvexAlgorithm search(_pair._manifold, info, &_convex, &wrapper, _pair._depth, 0, MinimumPoints);
    const btCollisionObjectWrapper* kept = _meshIsFirst ? _result.getBody0Wrap() : _result.getBody1Wrap();
    if (_meshIsFirst) {
      _result.setBody0Wrap(&wrapper);
    } else {
      _result.setBody1Wrap(&wrapper);
    }
    search.processCollision(&_convex, &wrapper, _info, &_result);
    // The triangle's wrapper lives on this stack frame, so the result must get its former one back
    // before the return, or the next triangle would find a dangling pointer.
    if (_meshIsFirst) {
      _result.setBody0Wrap(kept);
    } else {
      _result.setBody1Wrap(kept);
    }
  }

  // The references are borrowed from one call of `processCollision`, so a walk must not outlive
  // it.
  MeshPair& _pair;
  const btCollisionObjectWrapper& _convex;
  const btCollisionObjectWrapper& _mesh;
  const TriangleShape& _shape;
  const btDispatcherInfo& _info;
  btManifoldResult& _result;
  std::optional<PieceOnMesh> _piece;  // taken at the first triangle near it
  const bool _isForLibrary;
  const float _reach;  // m of contact distance beyond the margins
  const bool _meshIsFirst;
  btVector3 _min, _max;
};

btCollisionAlgorithm* MeshPair::Create::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                 const btCollisionObjectWrapper* a,
                                                                 const btCollisionObjectWrapper* b) {
  const btCollisionObjectWrapper* convex = m_swapped ? b : a;
  // A car is turned over to the other maker before anything is allocated here.
  if (Solid::Of(*convex->getCollisionObject()).SplitsSteps()) return ForCar->CreateCollisionAlgorithm(info, a, b);
  // The dispatcher owns this memory and takes it back itself, hence the placement new.
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(MeshPair));
  return new (memory) MeshPair(info, a, b, m_swapped, Depth);
}

MeshPair::MeshPair(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                   const btCollisionObjectWrapper* b, bool isSwapped, btConvexPenetrationDepthSolver* depth)
    : btActivatingCollisionAlgorithm(info, a, b), _isSwapped(isSwapped), _depth(depth) {
  const btCollisionObjectWrapper* convex = isSwapped ? b : a;
  const btCollisionObjectWrapper* mesh = isSwapped ? a : b;
  // The convex object comes first in the manifold however the pair was ordered; `processCollision`
  // sets the bodies in the same order.
  _manifold = m_dispatcher->getNewManifold(convex->getCollisionObject(), mesh->getCollisionObject());
}

MeshPair::~MeshPair() {
  // The contacts are cleared while the manifold is still ours, then it goes back to the dispatcher
  // that lent it.
  m_dispatcher->clearManifold(_manifold);
  m_dispatcher->releaseManifold(_manifold);
}

void MeshPair::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                const btDispatcherInfo& info, btManifoldResult* result) {
  const btCollisionObjectWrapper& convex = _isSwapped ? *b : *a;
  const btCollisionObjectWrapper& mesh = _isSwapped ? *a : *b;
  result->setPersistentManifold(_manifold);
  _manifold->setBodies(convex.getCollisionObject(), mesh.getCollisionObject());
  Walk(*this, convex, mesh, info, *result).Run();
  // Once, after all the triangles: old contacts that have drifted apart are dropped here, and the
  // new ones are kept for the next step.
  result->refreshContactPoints();
}

}  // namespace wd
