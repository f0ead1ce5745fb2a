/*
 * Finds tracks and curves by name and turns places written in a level file into distances and
 * world poses. SpotOf resolves the name and the distance, and Locate builds on it to add sideways,
 * forward and turning offsets. Distances within a curve are shifted by the curve's start, so that
 * poses are always asked of the whole track.
 */
#include "content/tracks/track_set.h"

#include "content/tracks/road_profile.h"

namespace wd {
namespace {

/// Metres from the start of a stretch; a file may count back from its end, or name a point.
float ReadDistance(const DataNode& place, float length) {
  const auto at = place.Find("at");
  if (!at) return 0;
  if (at->IsText()) return length * at->OneOf<float>({{"start", 0}, {"middle", 0.5f}, {"end", 1}});
  const float distance = at->Within(-length, length);
  // On a stretch of 30 m, -2 gives 28.
  return distance < 0 ? length + distance : distance;
}

}  // namespace

Racetrack* TrackSet::FindTrack(std::string_view name) const {
  for (const auto& track : Tracks) {
    if (track->Owner().Name == name) return track.Get();
  }
  return nullptr;
}

RacetrackCurve* TrackSet::FindCurve(std::string_view name) const {
  for (const auto& track : Tracks) {
    for (const auto& curve : track->Curves()) {
      if (curve->Owner().Name == name) return curve.Get();
    }
  }
  return nullptr;
}

TrackSpot TrackSet::SpotOf(const DataNode& place) const {
  const auto name = place["on"].As<std::string>();
  // Curves are searched first, so a curve wins over a track of the same name.
  const RacetrackCurve* curve = FindCurve(name);
  const Racetrack* track = curve ? &curve->Track() : FindTrack(name);
  if (!track) place["on"].Fail("no track or curve has this name");

  const float start = curve ? track->CurveStart(curve->Index) : 0;
  return {track, start + ReadDistance(place, curve ? curve->Extent() : track->RoadLength())};
}

Pose TrackSet::Locate(const DataNode& place, float further) const {
  const auto [track, distance] = SpotOf(place);
  const Pose road = track->PoseAt(distance + further, {place.Get("x", 0.0f), place.Get("y", 0.0f)});
  // The forward direction is flattened, so "ahead" moves level even on a slope, while the turn is
  // about the road's own up axis.
  return {road.Position + Normalized(Flattened(road.Rotation * Axis::Forward)) * place.Get("ahead", 0.0f),
          road.Rotation * Euler(0, place.Get("turn", 0.0f), 0)};
}

Pose PoseOnCurve(const RacetrackCurve& curve, float distance, Vec2 offset) {
  const Racetrack& track = curve.Track();
  return track.PoseAt(track.CurveStart(curve.Index) + distance, offset);
}

float RoadWidthAt(const Racetrack& track, float distance) {
  // Clamped, so a distance off either end gives the width at that end.
  const auto [segment, offset] = track.Path().GetSegmentAndOffset(Clamp(distance, 0, track.RacetrackLength()));
  const RacetrackWidening widening = segment.GetWidening(offset);
  return BaseRoadWidth + widening.Left + widening.Right;
}

}  // namespace wd
