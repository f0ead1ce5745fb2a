#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/curve.h"

namespace wd {

/// A curve sampled at even steps within each of its spans, and read back along straight lines between the samples:
/// for a curve that is read at thousands of points a frame. It meets the curve at every key, and holds a stepped
/// span level as the curve does.
class CurveTable {
 public:
  static constexpr int SamplesPerSpan = 1024;

  CurveTable() = default;
  explicit CurveTable(const Curve& curve);

  /// Whether it was made from a curve with these keys.
  bool IsOf(const Curve& curve) const { return curve.Keys == _keys; }
  /// 0 without keys. Inline, as its callers read it in their innermost loops.
  float Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (!(time > _keys.front().Time)) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;
    const Span& span = _spans[std::size_t(std::ranges::upper_bound(_ends, time) - _ends.begin())];
    const float at = (time - span.Start) * span.SamplesPerTime;
    const auto below = std::min(std::size_t(at), std::size_t(SamplesPerSpan - 1));
    const float low = _samples[span.First + below], high = _samples[span.First + below + 1];
    return low + (high - low) * (at - float(below));
  }

 private:
  struct Span {
    float Start = 0;
    float SamplesPerTime = 0;
    std::size_t First = 0;  // of its samples in `_samples`
  };

  std::vector<Keyframe> _keys;
  std::vector<float> _ends;  // of the spans, by rising time
  std::vector<Span> _spans;
  std::vector<float> _samples;
};

}  // namespace wd
