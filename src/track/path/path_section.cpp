#include "track/path/path_section.h"

#include "track/path/racetrack_util.h"

namespace wd {
namespace {

using RacetrackUtil::RoundedFloat;

/// A section that starts or ends inside a segment is shifted against its copy, and reaches into one more segment.
void HashOffsets(const RacetrackPathSection& section, IHasher& hasher) {
  const float startOffset = section.Path->GetSegmentAndOffset(section.StartZ).Offset;
  const auto [reached, endOffset] = section.Path->GetSegmentAndOffset(section.EndZ);
  if (RoundedFloat(startOffset) == 0 && RoundedFloat(endOffset) == 0) return;
  hasher.RoundedFloat(startOffset);
  reached.CalcHash(hasher);
}

/// Only along arcs, and short of the path's end, do the segments' positions follow from their angles.
bool IsCourseInAngles(const RacetrackPathSection& section, const std::vector<RacetrackSegment>& segments) {
  return section.EndZ < section.Path->TotalLength() && std::ranges::all_of(segments, &RacetrackSegment::IsOnArc);
}

/// Where the section ends, seen from its start.
void HashReach(const RacetrackPathSection& section, IHasher& hasher) {
  const RacetrackSegment first = section.Path->GetSegmentAtZ(section.StartZ);
  const Vec3 reach = section.Path->GetSegmentAtZ(section.EndZ).Position - first.Position;
  hasher.Vector3(Euler(0, -first.Direction.y, 0) * reach);
}

/// Copies stand upright in the world, so on a tilted or scaled track their heading is part of their shape.
bool IsUprightAndUnscaled(const Mat4& toWorld) {
  return RacetrackUtil::AreSame(Vec3{toWorld[1]}, Axis::Up, 1e-5f) &&
         RacetrackUtil::AreSame(RacetrackUtil::ScaleOf(toWorld), Vec3{1}, 1e-5f);
}

void HashHeading(const RacetrackPathSection& section, IHasher& hasher) {
  const Quat heading = Euler(0, section.Path->GetSegmentAtZ(section.StartZ).Direction.y, 0);
  hasher.RoundedMatrix4x4(Mat4{glm::mat3{section.Path->Params().Transform} * glm::mat3_cast(heading)});
}

}  // namespace

std::vector<RacetrackSegment> RacetrackPathSection::GetSegments() const {
  const auto [start, end] = GetSegmentRange();
  std::vector<RacetrackSegment> segments;
  segments.reserve(std::max(end - start, 0));
  for (int i = start; i < end; ++i) segments.push_back(Path->GetSegment(i));
  return segments;
}

void RacetrackPathSection::CalcHash(IHasher& hasher) const {
  const auto [start, end] = GetSegmentRange();
  const std::vector<RacetrackSegment> segments = GetSegments();
  hasher.RoundedFloat(EndZ - StartZ).Int(end - start);
  for (const RacetrackSegment& segment : segments) segment.CalcHash(hasher);

  // Sections whose whole segments are alike may still warp apart.
  HashOffsets(*this, hasher);
  if (!IsCourseInAngles(*this, segments)) HashReach(*this, hasher);
  if (!IsUprightAndUnscaled(Path->Params().Transform)) HashHeading(*this, hasher);
}

}  // namespace wd
