#pragma once

#include <vector>

#include "content/tracks/road_look.h"

namespace wd {

enum class RoadStyle { Open, Barriers, HalfPipe, Plank };

/// Every style is drawn up this wide between its edges, so that one widening gives them all the same width.
inline constexpr float BaseRoadWidth = 4;
inline constexpr float MinRoadWidth = 2.5f;
inline constexpr float KerbWidth = 0.6f;
inline constexpr float RoadThickness = 0.55f;  // at its edges
/// The band on each side that stretches: between the lane marks and the edge line.
inline constexpr float WidenBandInner = 0.12f;
inline constexpr float WidenBandOuter = 1.15f;

/// The right half of a road's cross-section, clockwise from the middle of its top round to the middle of its bottom.
struct RoadProfile {
  /// Runs from the end of the strip before it, or from the origin.
  struct Strip {
    Vec2 To;
    Color Paint;
    Color Alternate = Paint;
    int Period = 1;  // rows of each colour
    bool IsGrained = false;
  };

  std::vector<Strip> Strips;
  std::vector<Vec2> Solid;  // the simpler outline that collides, in the same way
  Vec2 Mount;               // where lamps, flags and signs stand
};

RoadProfile ProfileOf(RoadStyle style, const RoadPalette& palette);

}  // namespace wd
