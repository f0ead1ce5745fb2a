#pragma once

#include <vector>

#include "content/cars/car_rig.h"
#include "engine/physics/collider.h"

namespace wd {

/// Stows the parts that an explosion throws out of a car; each appears when it is taken off the car. The panels
/// spring open when `fire` is switched on.
std::vector<Ref<MeshCollider>> AddWreckage(CarRig& rig, Object& fire);

}  // namespace wd
