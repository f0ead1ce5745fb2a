#pragma once

#include "track/build/mesh_template.h"

namespace wd {

/// The two bands of a template that stretch when the track widens. What lies outside them moves rigidly.
class RacetrackWidenRanges : public Component {
 public:
  struct Range {
    float X0 = 0;  // at most X1
    float X1 = 0;
    float MinWidth = 0;

    static const Range zero;

    float AdjustLeft(float x, float adjustment) const { return -Range{-X1, -X0, MinWidth}.AdjustRight(-x, adjustment); }
    float AdjustRight(float x, float adjustment) const;

    Range Transform(const Mat4& matrix) const {
      return {TransformX(X0, matrix), TransformX(X1, matrix), TransformWidth(MinWidth, matrix)};
    }
    static float TransformX(float x, const Mat4& matrix) { return MultiplyPoint(matrix, {x, 0, 0}).x; }
    static float TransformWidth(float width, const Mat4& matrix) { return MultiplyVector(matrix, {width, 0, 0}).x; }
  };

  struct Ranges {
    Range Left;
    Range Right;

    static const Ranges zero;

    float Apply(float x, RacetrackWidening widening) const {
      return Right.AdjustRight(Left.AdjustLeft(x, widening.Left), widening.Right);
    }
    Ranges Transform(const Mat4& matrix) const { return {Left.Transform(matrix), Right.Transform(matrix)}; }
  };

  // In the local x of its object.
  Range Left;
  Range Right;

  Ranges GetRanges() const { return {Left, Right}; }
};

inline constexpr RacetrackWidenRanges::Range RacetrackWidenRanges::Range::zero{};
inline constexpr RacetrackWidenRanges::Ranges RacetrackWidenRanges::Ranges::zero{};

namespace Trackloom {

/// Both give the nearest bands at or above an object, in template space.
RacetrackWidenRanges::Ranges GetWidenRangeForMesh(const RacetrackMeshTemplate& meshTemplate, const Object& part,
                                                  const Object& copiedPart, const Object& copiedHolder);
RacetrackWidenRanges::Ranges GetWidenRangeForSubtree(const RacetrackMeshTemplate& meshTemplate, const Object& subtree);

}  // namespace Trackloom
}  // namespace wd
