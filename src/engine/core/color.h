#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace wd {

/// Red, green, blue and alpha in [0, 1], as they appear on the screen.
using Color = Vec4;

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}
constexpr Color WithAlpha(Color color, float alpha) { return {color.x, color.y, color.z, alpha}; }
/// Darker below 1, brighter above.
constexpr Color Shaded(Color color, float factor) {
  return {color.x * factor, color.y * factor, color.z * factor, color.w};
}

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

struct Gradient {
  struct Stop {
    float Time;
    Color Value;
  };
  std::vector<Stop> Stops;  // by rising time; white when there are none

  Color Evaluate(float time) const;
};

}  // namespace wd
