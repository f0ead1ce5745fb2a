/*
 * Finds the track and junction that a connector belongs to, and moves a whole junction so that one
 * of its connectors meets a track's end.
 */
#include "track/model/connector.h"

#include "track/path/racetrack_util.h"

namespace wd {

Racetrack* RacetrackConnector::GetConnectedRacetrack() const {
  for (Racetrack* track : Racetrack::AllRacetracks()) {
    if (track->StartConnector.Get() == this || track->EndConnector.Get() == this) return track;
  }
  return nullptr;
}

RacetrackJunction* RacetrackConnector::Junction() const { return Owner().GetInParents<RacetrackJunction>(); }

// At the start the frame is turned about, because the connector's z axis points into the junction
// while the track leads away from it. The track must have at least one segment.
void RacetrackJunction::AlignConnectorToRacetrack(const RacetrackConnector& connector, const Racetrack& track,
                                                  bool start) {
  const RacetrackSegment &first = track.Segments().front(), &last = track.Segments().back();
  // The end frame has the final segment's last heading, and its origin where the last curve ends.
  const Mat4 frame =
      start ? first.GetSegmentToTrack() * RacetrackConnector::AboutTurn() : last.GetSegmentToTrack(last.Length);
  AlignConnector(connector, track.Owner().LocalToWorld() * frame);
}

void RacetrackJunction::AlignConnector(const RacetrackConnector& connector, const Mat4& frame) {
  // Swaps the frame's scale for the connector's own, which WorldToLocal then cancels: scale 2 on a
  // frame of scale 1 gives a factor of 2 against a half.
  const Mat4 rescale = Trs({}, {}, connector.Owner().WorldScale() / RacetrackUtil::ScaleOf(frame));
  const Mat4 connectorFromJunction = connector.Owner().WorldToLocal() * Owner().LocalToWorld();
  // Only the pose is set, so the junction keeps its scale.
  Owner().SetWorldPose(RacetrackUtil::PoseOf(frame * rescale * connectorFromJunction));
}

}  // namespace wd
