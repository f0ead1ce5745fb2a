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
    std::size_t index = 0;
    while (time >= _ends[index]) ++index;  // a curve has few spans, and the last ends beyond `time`
    const Span& span = _spans[index];
    const float at = (time - span.Start) * span.SamplesPerTime;
    const int below = std::min(int(at), SamplesPerSpan - 1);
    const float* samples = &_samples[span.First + std::size_t(below)];
    return samples[0] + (samples[1] - samples[0]) * (at - float(below));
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
