#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace wd {

enum class Racetrack1DInterpolationType { Linear, Bezier, BezierUnclamped, Inherit };

struct Bezier {
  Vec3 p0, p1, p2, p3;

  Vec3 GetPt(float t) const;
  Vec3 GetDerivative(float t) const;
  Vec3 GetTangent(float t) const { return Normalized(GetDerivative(t)); }
  /// The values of t, from 0, at which the points lie about `interval` apart, found by sampling t every `step`.
  std::vector<float> BuildDistanceLookup(float step, float interval) const;
};

class ICurve1D {
 public:
  virtual ~ICurve1D() = default;
  virtual float GetPt(float t) const = 0;
};

class Bezier1D final : public ICurve1D {
 public:
  Bezier1D(float p0, float p1, float p2, float p3) : _points{p0, p1, p2, p3} {}
  float GetPt(float t) const override;

 private:
  std::array<float, 4> _points;
};

class Linear1D final : public ICurve1D {
 public:
  Linear1D(float p0, float p1) : _p0(p0), _p1(p1) {}
  float GetPt(float t) const override { return (1 - t) * _p0 + t * _p1; }

 private:
  float _p0, _p1;
};

namespace Curve1DUtils {
/// Runs from z[1] to z[2]; the outer two values give the slopes at its ends.
std::unique_ptr<ICurve1D> GetCurve1D(const std::array<float, 4>& z, Racetrack1DInterpolationType interpolation);
}  // namespace Curve1DUtils

}  // namespace wd
