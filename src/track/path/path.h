#pragma once

#include <vector>

#include "track/path/segment.h"

namespace wd {

/// What lies past the end of a path: a straight line, or its start again.
enum class RacetrackMeshOverrunOption { Extrapolate, Loop };

struct RacetrackPathParams {
  Mat4 Transform;  // track space to world space
  float SegmentLength = 0.25f;
  Racetrack1DInterpolationType BankAngleInterpolation = Racetrack1DInterpolationType::Linear;
  Racetrack1DInterpolationType WideningInterpolation = Racetrack1DInterpolationType::Linear;
  Vec3 StartCurveAngles;
  Vec3 StartCurvePosition;
  float StartBankPivotX = 0;
  RacetrackWidening StartCurveWidening;
  RacetrackMeshOverrunOption Overrun = RacetrackMeshOverrunOption::Extrapolate;
  float LoopYOffset = 0;
};

/// A track's curves cut into segments of one length. It ends one segment beyond the last curve.
class RacetrackPath {
 public:
  struct SegmentAndOffset {
    RacetrackSegment Segment;
    float Offset;
  };

  /// Writes each arc's `EndPosition` and each Bezier curve's `Length`. Throws unless the segment length is positive.
  RacetrackPath(const CurveList& curves, const RacetrackPathParams& params);

  const RacetrackPathParams& Params() const { return _params; }
  const std::vector<RacetrackSegment>& Segments() const { return _segments; }
  float TotalLength() const { return _params.SegmentLength * float(_segments.size()); }

  /// The segments as the curves give them, before their deltas are joined up.
  std::vector<RacetrackSegment> GenerateSegmentsEnumerable(const CurveList& curves) const;

  int SegmentIndexAt(float z) const { return int(std::floor(z / _params.SegmentLength)); }
  /// Any index is good: before the start lies the first segment, and past the end what `Overrun` says.
  RacetrackSegment GetSegment(int index) const;
  RacetrackSegment GetSegmentAtZ(float z) const { return GetSegment(SegmentIndexAt(z)); }
  SegmentAndOffset GetSegmentAndOffset(float z) const;

  /// Stands an object upright at the segment's start, facing along it.
  void GetSegmentTransform(const RacetrackSegment& segment, Object& transform) const;

 private:
  void JoinDeltas();
  RacetrackSegment Looped(int index) const;
  RacetrackSegment Extrapolated(int index) const;

  RacetrackPathParams _params;
  std::vector<RacetrackSegment> _segments;
};

}  // namespace wd
