#pragma once

#include "track/model/racetrack.h"

namespace wd {

/// A place on the curve, or else the track, that is on or above its object.
class RacetrackRelative : public Component {
 public:
  Vec3 position;  // x to the right, y up, z along the road
  Quat rotation;

  void PositionOnRacetrack();
};

namespace RacetrackUtil {
void PositionObjectOnRacetrack(Object& object, const Racetrack& track, Vec3 position, const Quat& rotation);
}

}  // namespace wd
