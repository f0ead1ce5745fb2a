/*
 * Enters a joint in the simulation on activation and takes it out on deactivation.
 */
#include "engine/physics/joint.h"

#include "engine/physics/bullet/simulation.h"

namespace wd {

void Joint::OnActivated() { Simulation::Get().AddJoint(*this); }

void Joint::OnDeactivated() { Simulation::Get().RemoveJoint(*this); }

}  // namespace wd
