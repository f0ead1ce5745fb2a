/*
 * Blends between the two gradient stops around a time, and holds the end colours beyond them.
 */
#include "engine/core/color.h"

namespace wd {

Color Gradient::Evaluate(float time) const {
  if (Stops.empty()) return Colors::White;
  // At a time that two stops share, the later one wins.
  const auto next = std::ranges::upper_bound(Stops, time, {}, &Stop::Time);
  if (next == Stops.begin()) return Stops.front().Value;
  if (next == Stops.end()) return Stops.back().Value;
  const Stop& previous = next[-1];
  return Lerp(previous.Value, next->Value, InverseLerp(previous.Time, next->Time, time));
}

}  // namespace wd
