#pragma once

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

#include <memory>

namespace wd {

/// The library's convex pair test, with a shortcut: a pair remembers the axis that last kept it apart, and while the
/// two still stand apart along it by more than the contact distance, the full closest-point search is skipped. In a
/// heap of rubble most pairs whose bounds touch are in fact apart, and a projection costs far less than that search.
class ConvexPairs {
 public:
  /// The size of the largest pair object, which the dispatcher's pool must hold.
  static int LargestPair();

  ConvexPairs();
  ~ConvexPairs();
  void RegisterWith(btCollisionDispatcher& dispatcher);

 private:
  struct Create;
  std::unique_ptr<btConvexPenetrationDepthSolver> _depth;
  std::unique_ptr<Create> _create;
};

}  // namespace wd
