#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace wd {

/// The library's solver, handed one island at a time. The contacts of an island that is mostly loose debris, such as
/// a heap of rubble with perhaps a car in it, are solved in fewer iterations: the heap looks no different, and costs
/// far less. Joints keep their own count of iterations wherever they are.
class IslandSolver : public btSequentialImpulseConstraintSolver {
 public:
  static constexpr int DebrisIterations = 4;

  btScalar solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                      btTypedConstraint** constraints, int constraintCount, const btContactSolverInfo& info,
                      btIDebugDraw* debugDrawer, btDispatcher* dispatcher) override;
};

}  // namespace wd
