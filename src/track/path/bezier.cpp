/*
 * Evaluates cubic Bezier curves in space and in one dimension, samples a curve at nearly equal
 * distances, and picks the blend between two values. Both kinds of curve share one cubic formula.
 */
#include "track/path/bezier.h"

namespace wd {
namespace {

template <class T>
T Cubic(T p0, T p1, T p2, T p3, float t) {
  const float s = 1 - t;
  return s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
}

float ClampToSpan(float value, std::initializer_list<float> span) {
  return Clamp(value, std::min(span), std::max(span));
}

}  // namespace

Vec3 Bezier::GetPt(float t) const { return Cubic(p0, p1, p2, p3, t); }

Vec3 Bezier::GetDerivative(float t) const {
  const float s = 1 - t;
  return 3 * s * s * (p1 - p0) + 6 * s * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

std::vector<float> Bezier::BuildDistanceLookup(float step, float interval) const {
  // Far from the origin, rounding noise would add to the length of so many tiny steps.
  const Bezier atOrigin{{}, p1 - p0, p2 - p0, p3 - p0};
  std::vector<float> lookup{0};
  Vec3 previous;
  float distance = 0, target = interval;
  for (float t = step; t < 1; t += step) {
    const Vec3 point = atOrigin.GetPt(t);
    distance += glm::distance(previous, point);
    previous = point;
    // A sample adds at most one entry, so the step must be fine enough to move less than the
    // interval at a time.
    if (distance < target) continue;
    lookup.push_back(t);
    // Counted from the old target, so that overshoot does not pile up.
    target += interval;
  }
  // A curve shorter than the interval has just the entry 0, by which the scale below would divide.
  if (lookup.size() == 1) return lookup;

  // Spreads the remainder, so that the last step is about as long as the others.
  const auto count = float(lookup.size());
  const float scale = count / (count + 1) / lookup.back();
  for (float& t : lookup) t *= scale;
  return lookup;
}

float Bezier1D::GetPt(float t) const { return Cubic(_points[0], _points[1], _points[2], _points[3], t); }

std::unique_ptr<ICurve1D> Curve1DUtils::GetCurve1D(const std::array<float, 4>& z,
                                                   Racetrack1DInterpolationType interpolation) {
  const bool isClamped = interpolation == Racetrack1DInterpolationType::Bezier;
  // Inherit ends up here too, as a straight blend.
  if (!isClamped && interpolation != Racetrack1DInterpolationType::BezierUnclamped) {
    return std::make_unique<Linear1D>(z[1], z[2]);
  }
  float c1 = z[1] + (z[2] - z[0]) * 0.5f * 0.3333f;
  float c2 = z[2] - (z[3] - z[1]) * 0.5f * 0.3333f;
  if (isClamped) {
    // With z = {0, 10, 10, 20}, c1 would be about 11.67 and c2 about 8.33; both are clamped to 10,
    // so the blend stays flat.
    c1 = ClampToSpan(c1, {z[0], z[1], z[2]});
    c2 = ClampToSpan(c2, {z[1], z[2], z[3]});
  }
  return std::make_unique<Bezier1D>(z[1], c1, c2, z[2]);
}

}  // namespace wd
