/*
 * Stretches x coordinates within a band as the track widens, and finds the bands that apply to an
 * object, or zero ranges where there are none.
 */
#include "track/build/widen_ranges.h"

#include "track/path/racetrack_util.h"

namespace wd {

using Ranges = RacetrackWidenRanges::Ranges;
using RacetrackUtil::FindEffectiveComponent;

float RacetrackWidenRanges::Range::AdjustRight(float x, float adjustment) const {
  if (x <= X0) return x;
  const float width = X1 - X0;
  // The band shrinks no further than MinWidth, and not at all if it is already narrower. From 2 to
  // 4 with a MinWidth of 1, an adjustment of -3 becomes -1, so x = 3 moves to 2.5 and x = 5 to 4.
  const float growth = std::max(std::min(width, MinWidth) - width, adjustment);
  // Equal X0 and X1 do not reach the division, as an x beyond X0 is then also beyond X1.
  return x >= X1 ? x + growth : X0 + (x - X0) * (width + growth) / width;
}

Ranges Trackloom::GetWidenRangeForMesh(const RacetrackMeshTemplate& meshTemplate, const Object& part,
                                       const Object& copiedPart, const Object& copiedHolder) {
  const auto* bands = FindEffectiveComponent<RacetrackWidenRanges>(copiedHolder, copiedPart);
  if (!bands) return GetWidenRangeForSubtree(meshTemplate, part);
  // These bands sit in the copy, so their matrix leads up to the copied part, and from there on
  // through the original part's place in the template.
  return bands->GetRanges().Transform(meshTemplate.GetTemplateFromSubtreeMatrix(part) *
                                      RacetrackUtil::GetAncestorFromDescendentMatrix(copiedPart, bands->Owner()));
}

Ranges Trackloom::GetWidenRangeForSubtree(const RacetrackMeshTemplate& meshTemplate, const Object& subtree) {
  const auto* bands = FindEffectiveComponent<RacetrackWidenRanges>(subtree, meshTemplate.Owner());
  return bands ? bands->GetRanges().Transform(meshTemplate.GetTemplateFromSubtreeMatrix(bands->Owner())) : Ranges::zero;
}

}  // namespace wd
