/*
 * Turns a path's curves into a list of short segments of equal length. One segment, `_next`, is
 * carried from curve to curve: a step completes it, copies it to the list and moves it on, so
 * curves must be added in path order. Bank and widening are blended separately, from the curves
 * around the current one. The curves are written to as well: an arc receives its end position, a
 * Bezier its length.
 */
#include "track/path/path.h"
#include "track/path/racetrack_util.h"

namespace wd {
namespace {

using RacetrackUtil::ForwardOf;

constexpr float BezierSampleStep = 0.0001f;

/// How bank and widening move over one curve, from 0 at its start to 1 at its end.
class CrossSectionBlend {
 public:
  CrossSectionBlend(const CurveList& curves, int index, const RacetrackPathParams& params) {
    std::array<float, 4> banks, lefts, rights;
    for (int i = 0; i < 4; ++i) {
      // A curve stores the values at its own end, so slots 1 and 2 hold this curve's start and
      // end. For the first curve, slots 0 and 1 both hold the path's start values.
      const int neighbour = index - 2 + i;
      const bool exists = neighbour >= 0 && neighbour < std::ssize(curves);
      const RacetrackWidening widening = exists ? curves[neighbour]->Widening : params.StartCurveWidening;
      banks[i] = exists ? curves[neighbour]->Angles.z : params.StartCurveAngles.z;
      lefts[i] = widening.Left;
      rights[i] = widening.Right;
    }
    const RacetrackCurve& curve = *curves[index];
    const auto wideningKind = Resolve(curve.WideningInterpolation, params.WideningInterpolation);
    _bank = Curve1DUtils::GetCurve1D(banks, Resolve(curve.BankAngleInterpolation, params.BankAngleInterpolation));
    _left = Curve1DUtils::GetCurve1D(lefts, wideningKind);
    _right = Curve1DUtils::GetCurve1D(rights, wideningKind);
  }

  void Apply(float t, RacetrackSegment& segment) const {
    segment.Direction.z = _bank->GetPt(t);
    segment.Widening = {_left->GetPt(t), _right->GetPt(t)};
  }

 private:
  using Kind = Racetrack1DInterpolationType;
  static Kind Resolve(Kind own, Kind inherited) { return own == Kind::Inherit ? inherited : own; }

  std::unique_ptr<ICurve1D> _bank, _left, _right;
};

/// Walks along the curves with the segment that comes next, and leaves a copy of it at every step.
class SegmentGenerator {
 public:
  SegmentGenerator(const RacetrackPathParams& params, float expectedLength)
      : _next{.Position = params.StartCurvePosition,
              .Direction = params.StartCurveAngles,
              .BankPivotX = params.StartBankPivotX,
              .Widening = params.StartCurveWidening,
              .Length = params.SegmentLength} {
    _segments.reserve(std::size_t(expectedLength / params.SegmentLength) + 1);
  }

  void Add(RacetrackCurve& curve, const CrossSectionBlend& blend) {
    _next.Curve = curve;
    if (curve.Type == RacetrackCurveType::Arc) {
      AddArc(curve, blend);
    } else if (curve.Type == RacetrackCurveType::Bezier) {
      AddBezier(curve, blend);
    } else {
      // Other types add no segments and leave position, direction and cross-section as they were.
      return;
    }
    // The end values are set outright, so that the next curve starts exactly on them, free of
    // rounding from the steps.
    _next.Direction.z = curve.Angles.z;
    _next.BankPivotX = curve.BankPivotX;
    _next.Widening = curve.Widening;
  }

  // Adds one closing segment at the path's end. The list is moved out, so the generator is spent
  // afterwards.
  std::vector<RacetrackSegment> Finish() {
    _next.DirectionDelta = _arcStep;
    _segments.push_back(_next);
    return std::move(_segments);
  }

 private:
  void AddArc(RacetrackCurve& curve, const CrossSectionBlend& blend) {
    if (curve.Length > 0) {
      // Pitch is a target, reached the short way round, while yaw is a turn relative to the
      // current heading. From pitch 350 to 10 the change is 20, not -340.
      const Vec3 turn{RacetrackUtil::LocalAngle(curve.Angles.x - _next.Direction.x), curve.Angles.y, 0};
      const Vec3 start = _next.Direction;
      // An arc of length 50 that yaws by 90 in segments of 0.5 turns 0.9 per segment.
      _next.DirectionDelta = _arcStep = turn / curve.Length * _next.Length;
      _next.BankPivotXDelta = (curve.BankPivotX - _next.BankPivotX) / curve.Length * _next.Length;
      for (int step = 0; float(step) * _next.Length < curve.Length; ++step) {
        _next.PositionDelta = ForwardOf(_next.Direction) * _next.Length;
        Emit(blend, float(step) * _next.Length / curve.Length);
        _next.Position += _next.PositionDelta;
        // Multiplied out from the start rather than summed, which keeps rounding from building up.
        _next.Direction = start + _arcStep * float(step + 1);
      }
    }
    curve.EndPosition = _next.Position;
  }

  void AddBezier(RacetrackCurve& curve, const CrossSectionBlend& blend) {
    const Vec3 start = _next.Position, end = curve.EndPosition;
    // Worked out before the loop, because `Face` overwrites the direction that the yaw is added
    // to.
    const Vec3 endDirection{curve.Angles.x, _next.Direction.y + curve.Angles.y, curve.Angles.z};
    const float span = glm::distance(start, end);
    const Bezier bezier{start, start + ForwardOf(_next.Direction) * span * curve.StartControlPtDist,
                        end - ForwardOf(endDirection) * span * curve.EndControlPtDist, end};
    // When both ends coincide there is nothing to walk along, so the curve gets no segments and
    // length 0.
    const auto lookup = span > 0 ? bezier.BuildDistanceLookup(BezierSampleStep, _next.Length) : std::vector<float>{};
    curve.Length = _next.Length * float(lookup.size());

    // `Emit` moves the pivot on, so the start value is held to keep the steps equal.
    const float startPivot = _next.BankPivotX;
    for (const float t : lookup) {
      _next.Position = bezier.GetPt(t);
      _next.DirectionDelta = {};
      _next.BankPivotXDelta = (curve.BankPivotX - startPivot) / float(lookup.size());
      Face(bezier.GetTangent(t));
      Emit(blend, t);
    }
    _next.Position = end;
    _next.Direction = endDirection;
  }

  void Face(Vec3 tangent) {
    if (tangent == Vec3{}) tangent = ForwardOf(_next.Direction);
    _next.PositionDelta = tangent * _next.Length;
    // Negated because positive pitch points down.
    _next.Direction.x = -std::atan2(tangent.y, std::hypot(tangent.x, tangent.z)) * RadToDeg;
    _next.Direction.y = std::atan2(tangent.x, tangent.z) * RadToDeg;
  }

  void Emit(const CrossSectionBlend& blend, float t) {
    // Bank and widening go in before the copy, and the pivot moves on after it, so the copy keeps
    // the pivot at its own start.
    blend.Apply(t, _next);
    _segments.push_back(_next);
    _next.BankPivotX += _next.BankPivotXDelta;
  }

  RacetrackSegment _next;
  Vec3 _arcStep;  // of the most recent arc
  std::vector<RacetrackSegment> _segments;
};

}  // namespace

std::vector<RacetrackSegment> RacetrackPath::GenerateSegmentsEnumerable(const CurveList& curves) const {
  float length = 0;
  for (const auto& curve : curves) length += curve->Extent();
  SegmentGenerator generator(_params, length);
  for (int i = 0; i < std::ssize(curves); ++i) generator.Add(*curves[i], CrossSectionBlend(curves, i, _params));
  return generator.Finish();
}

}  // namespace wd
