#pragma once

#include "track/path/path.h"

namespace wd {

/// The stretch of a path that one template copy covers. It must not outlive the path.
struct RacetrackPathSection {
  struct SegmentRange {
    int Start;
    int End;  // not included
  };

  const RacetrackPath* Path = nullptr;
  float StartZ = 0;
  float EndZ = 0;

  SegmentRange GetSegmentRange() const { return {Path->SegmentIndexAt(StartZ), Path->SegmentIndexAt(EndZ)}; }
  std::vector<RacetrackSegment> GetSegments() const;
  /// Equal for sections onto which a template warps alike, wherever they lie and whichever way they head.
  void CalcHash(IHasher& hasher) const;
};

}  // namespace wd
