#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace wd {

/// The library's solver, handed one island at a time. An island of debris alone, without a joint or a guarded body
/// such as a car, is solved in fewer iterations: a heap of rubble looks no different, and costs far less.
class IslandSolver : public btSequentialImpulseConstraintSolver {
 public:
  static constexpr int DebrisIterations = 6;

  btScalar solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                      btTypedConstraint** constraints, int constraintCount, const btContactSolverInfo& info,
                      btIDebugDraw* debugDrawer, btDispatcher* dispatcher) override;
};

}  // namespace wd
