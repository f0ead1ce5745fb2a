#pragma once

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

#include <array>
#include <memory>

#include "engine/physics/bullet/mesh_pairs.h"

namespace wd {

/// Boxes and hulls meet through a pair test of ours, which costs far less in a heap of rubble: most pairs there whose
/// bounds touch are in fact apart, which a projection on the axis that last parted them shows, and the others take one
/// closest-point search where the library's own test takes two. Rubble meets a mesh's triangles through a test of ours
/// too.
class ConvexPairs {
 public:
  /// The size of the largest pair object, which the dispatcher's pool must hold.
  static int LargestPair();

  ConvexPairs();
  ~ConvexPairs();
  void RegisterWith(btCollisionDispatcher& dispatcher);

 private:
  template <class Algorithm>
  struct Create;
  std::unique_ptr<btConvexPenetrationDepthSolver> _depth;
  std::unique_ptr<btCollisionAlgorithmCreateFunc> _createPair;
  std::array<std::unique_ptr<MeshPair::Create>, 2> _createMeshPair;  // the piece first, and the mesh first
};

}  // namespace wd
