#include "engine/core/curve_table.h"

#include <algorithm>
#include <cmath>

namespace wd {

CurveTable::CurveTable(const Curve& curve) : _keys(curve.Keys) {
  for (std::size_t i = 1; i < _keys.size(); ++i) {
    const float start = _keys[i - 1].Time, end = _keys[i].Time, length = end - start;
    _ends.push_back(end);
    _spans.push_back({start, length > 0 ? SamplesPerSpan / length : 0, _samples.size()});
    for (int step = 0; step < SamplesPerSpan; ++step) {
      _samples.push_back(curve.Evaluate(start + length * float(step) / SamplesPerSpan));
    }
    // The end itself belongs to the next span, which may start elsewhere after a step.
    _samples.push_back(curve.Evaluate(std::nextafter(end, start)));
  }
}

}  // namespace wd
