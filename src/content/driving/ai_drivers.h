#pragma once

#include <span>

#include "engine/scene/template.h"
#include "track/model/racetrack.h"
#include "vehicle/ai/ai_path.h"

/// Computer drivers, tuned for the game's cars. `car` names a car file.
namespace wd::AIDrivers {

/// A loop through the points, with `room` metres to each side for overtaking.
Vantor::AIPath& AddPath(Object& parent, std::span<const Vec3> points, float room, float speedLimit);
/// A loop along the middle of a road.
Vantor::AIPath& AddPath(Object& parent, const Racetrack& lap, float speedLimit);
Object& AddBoostZone(Object& parent, const Pose& pose, Vec3 size, float probability);

Template Racer(std::string car, Vantor::AIPath& path, float topSpeed);
Template Drifter(std::string car, Vantor::AIPath& path);
Template Pursuer(std::string car, Object& target);

}  // namespace wd::AIDrivers
