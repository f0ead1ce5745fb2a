#pragma once

#include "engine/core/bounds.h"

/// Where the two ad views lie, for screens to keep clear of: canvas units from the bottom left of a 1280 x 720 canvas.
/// On a screen of another shape they keep their size and hold to the same edge.
namespace wd::AdAreas {

inline constexpr Vec2 BannerSize{320, 50};
inline constexpr Vec2 MediumRectangleSize{300, 250};

/// In the middle of the bottom edge.
inline constexpr Rect Banner{{640 - BannerSize.x / 2, 0}, {640 + BannerSize.x / 2, BannerSize.y}};
/// In the middle of the left edge.
inline constexpr Rect MediumRectangle{{0, 360 - MediumRectangleSize.y / 2},
                                      {MediumRectangleSize.x, 360 + MediumRectangleSize.y / 2}};

}  // namespace wd::AdAreas
