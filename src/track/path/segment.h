#pragma once

#include "track/model/racetrack_curve.h"

namespace wd {

/// How a template follows pitch and bank. Shearing keeps its vertical lines vertical.
enum class RacetrackTransformType { Rotate, Shear };

/// One short, straight step of a path, in track space. Each delta leads to the next segment's value.
struct RacetrackSegment {
  Vec3 Position;
  Vec3 PositionDelta;
  Vec3 Direction;  // pitch, yaw, bank
  Vec3 DirectionDelta;
  float BankPivotX = 0;  // the bank turns about this line
  float BankPivotXDelta = 0;
  RacetrackWidening Widening;
  RacetrackWidening WideningDelta;
  float Length = 0;
  Ref<RacetrackCurve> Curve;

  /// Puts the cross-section of a template at z = `segZ` in its place, that far into the segment.
  Mat4 GetSegmentToTrack(float segZ = 0) const;
  Mat4 GetShearSegmentToTrack(float segZ) const;
  Mat4 GetSegmentToTrack(float segZ, RacetrackTransformType type) const {
    return type == RacetrackTransformType::Shear ? GetShearSegmentToTrack(segZ) : GetSegmentToTrack(segZ);
  }
  static float ClampShearAngle(float angle) { return Clamp(angle, -89, 89); }

  bool IsOnArc() const { return Curve && Curve->Type == RacetrackCurveType::Arc; }
  RacetrackWidening GetWidening(float segZ) const { return Widening + WideningDelta * (segZ / Length); }
  /// Leaves out position and yaw, so that equal shapes hash alike wherever they lie.
  void CalcHash(IHasher& hasher) const;
};

}  // namespace wd
