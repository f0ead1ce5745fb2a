#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "track/path/bezier.h"
#include "track/path/widening.h"

namespace wd {

class Racetrack;
class RacetrackMeshTemplate;

enum class RacetrackCurveType { Arc, Bezier };
enum class RemoveInternalFacesOption { Auto, Yes, No };

/// One stretch of a track, on a child of the track's object. It starts where the curve before it ends.
class RacetrackCurve : public Component {
 public:
  RacetrackCurveType Type = RacetrackCurveType::Arc;
  Vec3 EndPosition;                  // track space; given for a Bezier curve, worked out for an arc
  float StartControlPtDist = 0.35f;  // shares of the distance from start to end
  float EndControlPtDist = 0.35f;
  float Length = 50;  // given for an arc, worked out for a Bezier curve
  Vec3 Angles;        // pitch at the end, yaw turned on the way, bank at the end
  Racetrack1DInterpolationType BankAngleInterpolation = Racetrack1DInterpolationType::Inherit;
  RacetrackWidening Widening;  // at the end
  Racetrack1DInterpolationType WideningInterpolation = Racetrack1DInterpolationType::Inherit;
  float BankPivotX = 0;  // at the end
  bool IsJump = false;   // nothing is laid on it
  bool CanRespawn = true;
  bool AlignMeshesToEnd = false;        // squeezes the copies before its end so that the last one ends there
  Ref<RacetrackMeshTemplate> Template;  // laid from here on; without one, the one before goes on
  RemoveInternalFacesOption RemoveStartInternalFaces = RemoveInternalFacesOption::Auto;
  RemoveInternalFacesOption RemoveEndInternalFaces = RemoveInternalFacesOption::Auto;
  bool RaiseTerrain = false;
  bool LowerTerrain = true;
  int Index = 0;  // in its track's list

  /// Throws unless the parent is a track.
  Racetrack& Track() const;
  /// How much of the track it takes up: a negative length counts as none.
  float Extent() const { return std::max(Length, 0.0f); }
};

using CurveList = std::vector<Ref<RacetrackCurve>>;

}  // namespace wd
