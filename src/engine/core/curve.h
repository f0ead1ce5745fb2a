#pragma once

#include <vector>

#include "engine/core/math.h"

namespace wd {

struct Keyframe {
  float Time = 0;
  float Value = 0;
  float InTangent = 0;  // value per unit of time; an infinite tangent holds the earlier key's value
  float OutTangent = 0;
  float InWeight = 1.0f / 3;  // how far the tangent's handle reaches, as a share of the span
  float OutWeight = 1.0f / 3;

  bool operator==(const Keyframe&) const = default;
};

/// A tuning curve: cubic spans between keys, level beyond the first and the last.
struct Curve {
  std::vector<Keyframe> Keys;  // by rising time

  static Curve Constant(float value);
  /// Straight lines through (time, value) points.
  static Curve Linear(const std::vector<Vec2>& points);
  /// A smooth line through (time, value) points that never overshoots them.
  static Curve Smooth(const std::vector<Vec2>& points);

  /// 0 without keys.
  float Evaluate(float time) const;
};

}  // namespace wd
