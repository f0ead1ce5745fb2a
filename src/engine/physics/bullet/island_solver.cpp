#include "engine/physics/bullet/island_solver.h"

#include <span>

#include "engine/physics/bullet/solid.h"

namespace wd {
namespace {

bool IsDebris(const btCollisionObject* native) { return !Solid::Of(*native).SplitsSteps(); }

}  // namespace

btScalar IslandSolver::solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                  int manifoldCount, btTypedConstraint** constraints, int constraintCount,
                                  const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                  btDispatcher* dispatcher) {
  btContactSolverInfo island = info;
  if (constraintCount == 0 && std::ranges::all_of(std::span(bodies, bodyCount), IsDebris))
    island.m_numIterations = std::min(info.m_numIterations, DebrisIterations);
  return btSequentialImpulseConstraintSolver::solveGroup(bodies, bodyCount, manifolds, manifoldCount, constraints,
                                                         constraintCount, island, debugDrawer, dispatcher);
}

}  // namespace wd
