/*
 * Places an object on the road from its stored offsets, measured from the start of its curve or,
 * failing that, of its track.
 */
#include "track/model/racetrack_relative.h"

namespace wd {

void RacetrackRelative::PositionOnRacetrack() {
  if (const auto* curve = Owner().GetInParents<RacetrackCurve>()) {
    position.z = Clamp(position.z, 0, curve->Extent());
    const Racetrack& track = curve->Track();
    if (curve->Index < 0 || curve->Index >= std::ssize(track.Curves())) return;
    // At z = 10 on a curve that starts at 50, this lies 60 along the track.
    const Vec3 onTrack = position + Axis::Forward * track.CurveStart(curve->Index);
    RacetrackUtil::PositionObjectOnRacetrack(Owner(), track, onTrack, rotation);
  } else if (const auto* track = Owner().GetInParents<Racetrack>()) {
    position.z = Clamp(position.z, 0, track->RacetrackLength());
    RacetrackUtil::PositionObjectOnRacetrack(Owner(), *track, position, rotation);
  }
}

void RacetrackUtil::PositionObjectOnRacetrack(Object& object, const Racetrack& track, Vec3 position,
                                              const Quat& rotation) {
  const Pose road = track.PoseAt(position.z, {position.x, position.y});
  // The road's rotation stands on the left, so the object's own is relative to the road.
  object.SetWorldPose({road.Position, road.Rotation * rotation});
}

}  // namespace wd
