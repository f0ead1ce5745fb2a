/*
 * Gives the library's solver one island at a time, with a lower cap on iterations where more than
 * half of its bodies are neither split-step solids nor held by a joint.
 */
#include "engine/physics/bullet/island_solver.h"

#include <span>

#include "engine/physics/bullet/solid.h"

namespace wd {
namespace {

/// Neither a car nor held by a joint.
bool IsLoose(const btCollisionObject* native) {
  const btRigidBody* body = btRigidBody::upcast(native);
  return !Solid::Of(*native).SplitsSteps() && (!body || body->getNumConstraintRefs() == 0);
}

}  // namespace

btScalar IslandSolver::solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                  int manifoldCount, btTypedConstraint** constraints, int constraintCount,
                                  const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                  btDispatcher* dispatcher) {
  btContactSolverInfo island = info;
  // Strictly more than half: 3 loose of 5 gives 6 > 5 and the cap, 2 of 4 gives 4 > 4 and keeps
  // the full count. The cap goes into a copy, so it ends with this group, and the minimum keeps it
  // from raising a lower count.
  if (std::ranges::count_if(std::span(bodies, bodyCount), IsLoose) * 2 > bodyCount)
    island.m_numIterations = std::min(info.m_numIterations, DebrisIterations);
  return btSequentialImpulseConstraintSolver::solveGroup(bodies, bodyCount, manifolds, manifoldCount, constraints,
                                                         constraintCount, island, debugDrawer, dispatcher);
}

}  // namespace wd
