/*
 * Holds a track as a row of segments and finds the one at an index or a distance. The constructor
 * checks the segment length, cuts up the curves, then stores in each segment its differences to
 * the next. A distance is turned into an index, and an index past the end is answered by looping
 * or extrapolating.
 */
#include "track/path/path.h"

#include <fmt/format.h>

#include <stdexcept>

#include "track/path/racetrack_util.h"

namespace wd {

RacetrackPath::RacetrackPath(const CurveList& curves, const RacetrackPathParams& params) : _params(params) {
  // Written this way round so that NaN is refused as well.
  if (!(params.SegmentLength > 0)) {
    throw std::invalid_argument(fmt::format("SegmentLength must be positive, but is {}", params.SegmentLength));
  }
  _segments = GenerateSegmentsEnumerable(curves);
  JoinDeltas();
}

void RacetrackPath::JoinDeltas() {
  for (std::size_t i = 0; i + 1 < _segments.size(); ++i) {
    RacetrackSegment& segment = _segments[i];
    const RacetrackSegment& next = _segments[i + 1];
    segment.PositionDelta = next.Position - segment.Position;
    // Wrapped, so that from 350 to 10 the road turns by 20 and not by -340.
    segment.DirectionDelta = RacetrackUtil::LocalAngles(next.Direction - segment.Direction);
    segment.BankPivotXDelta = next.BankPivotX - segment.BankPivotX;
    segment.WideningDelta = next.Widening - segment.Widening;
  }
}

RacetrackSegment RacetrackPath::GetSegment(int index) const {
  if (index < std::ssize(_segments)) return _segments[std::max(index, 0)];
  switch (_params.Overrun) {
    case RacetrackMeshOverrunOption::Loop:
      // With a single segment, the modulo in Looped would divide by zero.
      return _segments.size() > 1 ? Looped(index) : Extrapolated(index);
    case RacetrackMeshOverrunOption::Extrapolate:
      return Extrapolated(index);
  }
  throw std::out_of_range(fmt::format("Unknown mesh overrun option {}", int(_params.Overrun)));
}

RacetrackSegment RacetrackPath::Looped(int index) const {
  // On a closed track the final segment lies on the first, so it is left out of the round.
  RacetrackSegment segment = _segments[index % (_segments.size() - 1)];
  segment.Position.y += _params.LoopYOffset;
  segment.Curve = _segments.back().Curve;
  return segment;
}

RacetrackSegment RacetrackPath::Extrapolated(int index) const {
  RacetrackSegment segment = _segments.back();
  // With 5 segments, index 5 lies 1 step past the last one and index 6 lies 2.
  const auto steps = float(index - std::ssize(_segments) + 1);
  segment.Position += RacetrackUtil::ForwardOf(segment.Direction) * segment.Length * steps;
  segment.DirectionDelta = {};
  segment.WideningDelta = {};
  return segment;
}

RacetrackPath::SegmentAndOffset RacetrackPath::GetSegmentAndOffset(float z) const {
  const int index = SegmentIndexAt(z);
  // With a segment length of 0.25, z = 0.6 gives index 2 and an offset of 0.1.
  return {GetSegment(index), z - _params.SegmentLength * float(index)};
}

void RacetrackPath::GetSegmentTransform(const RacetrackSegment& segment, Object& transform) const {
  const Mat4 toTrack = segment.GetSegmentToTrack();
  const Mat4 toWorld = _params.Transform * toTrack;
  Vec3 look = MultiplyVector(_params.Transform, Flattened(Vec3{toTrack[2]}));
  const bool isVertical = std::abs(look.x) < 0.0001f && std::abs(look.z) < 0.0001f;
  // A road that runs straight up or down has no horizontal heading, so one is taken at right
  // angles to its sideways axis.
  if (isVertical) look = glm::cross(Vec3{toWorld[0]}, Axis::Up);
  transform.SetWorldPose({Vec3{toWorld[3]}, LookRotation(look)});
}

}  // namespace wd
