/*
 * Passes the frame's calls on to the Simulation it owns; a share of 1 shows the true poses.
 */
#include "engine/physics/physics_system.h"

#include "engine/physics/bullet/simulation.h"

namespace wd {

PhysicsSystem::PhysicsSystem() : _simulation(std::make_unique<Simulation>()) {}
// Defaulted here because the unique_ptr can delete only a complete type.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::ShowTruePoses() { _simulation->ShowPoses(1); }
void PhysicsSystem::Step() { _simulation->Step(); }
void PhysicsSystem::Interpolate(float share) { _simulation->ShowPoses(share); }

}  // namespace wd
