#pragma once

#include <array>
#include <vector>

#include "content/cars/body/car_shape.h"

namespace wd {

/// The points of half a cross-section, from under the car up its right side to the middle of its top. Each also names
/// the band between it and the next.
namespace Row {
enum : int {
  Keel,
  WellFoot,
  WellTop,
  Skirt,
  LowerSide,
  Side,
  Flash,
  UpperSide,
  Shoulder,
  WindowFoot,
  Pillar,
  TopOuter,
  TopMiddle,
  Stripe,
  Spine,
  Centre,
  Count
};
}  // namespace Row

struct CarSection {
  float Z = 0;
  float Squeeze = 1;  // of the width; the nose and the tail are closed by sections that shrink to nothing
  std::array<Vec3, Row::Count> Points;
};

inline constexpr float PillarWidth = 0.09f;  // m
inline constexpr float PanelMargin = 0.14f;  // m of shell between a lid and the end of the car

/// From the tail to the nose, with one at each edge of a panel or a window.
std::vector<CarSection> CutSections(const CarShape& shape);

}  // namespace wd
