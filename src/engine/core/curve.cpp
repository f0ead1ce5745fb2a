/*
 * Evaluates keyed curves as cubic Bezier spans, and builds such curves from points. Evaluate()
 * finds the keys on either side of a time, ParameterAt() turns the time into a Bezier parameter,
 * and EvaluateSpan() applies that to the values. Smooth() starts from the slopes of Linear() and
 * blends them at the inner keys.
 */
#include "engine/core/curve.h"

namespace wd {
namespace {

float Bezier(float a, float b, float c, float d, float t) {
  const float s = 1 - t;
  return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

/// The Bezier parameter at which a span reaches a share of its time. Weights of a third make the two equal.
float ParameterAt(float share, float outWeight, float inWeight) {
  if (outWeight == Keyframe{}.OutWeight && inWeight == Keyframe{}.InWeight) return share;
  float low = 0, high = 1;
  // Time rises with the parameter for weights in [0, 1], so halving closes in on it; 24 rounds
  // leave a gap of 2^-24.
  for (int i = 0; i < 24; ++i) {
    const float middle = (low + high) / 2;
    (Bezier(0, outWeight, 1 - inWeight, 1, middle) < share ? low : high) = middle;
  }
  return (low + high) / 2;
}

float EvaluateSpan(const Keyframe& from, const Keyframe& to, float time) {
  // Tested first, as an infinite tangent would turn the cubic into infinities or NaN.
  if (!std::isfinite(from.OutTangent) || !std::isfinite(to.InTangent)) return from.Value;
  const float span = to.Time - from.Time;
  const float t = ParameterAt((time - from.Time) / span, from.OutWeight, to.InWeight);
  // From 0 to 3 over 3 units of time, with slopes of 1 and default weights, the control values are
  // 0, 1, 2 and 3: a straight line.
  return Bezier(from.Value, from.Value + from.OutTangent * from.OutWeight * span,
                to.Value - to.InTangent * to.InWeight * span, to.Value, t);
}

}  // namespace

Curve Curve::Constant(float value) { return {{{0, value}}}; }

Curve Curve::Linear(const std::vector<Vec2>& points) {
  Curve curve;
  for (Vec2 point : points) curve.Keys.push_back({point.x, point.y});
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 step = points[i] - points[i - 1];
    curve.Keys[i - 1].OutTangent = curve.Keys[i].InTangent = step.y / step.x;
  }
  return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
  Curve curve = Linear(points);
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    Keyframe& key = curve.Keys[i];
    // The harmonic mean of the slopes on either side, level at a peak, keeps each span monotonic.
    const float product = key.InTangent * key.OutTangent;
    // Slopes of 1 and 3 give 1.5; slopes of 2 and -1 give 0.
    key.InTangent = key.OutTangent = product > 0 ? 2 * product / (key.InTangent + key.OutTangent) : 0;
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (Keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Keyframe::Time);
  if (next == Keys.begin()) return Keys.front().Value;
  if (next == Keys.end()) return Keys.back().Value;
  return EvaluateSpan(next[-1], *next, time);
}

}  // namespace wd
