/*
 * Builds the matrices that carry a template's cross-section into track space, and hashes a
 * segment's shape. Both transforms interpolate the angles at `segZ` and share `Place` for the
 * rest. `Length` must not be zero, as they divide by it.
 */
#include "track/path/segment.h"

#include "track/path/racetrack_util.h"

namespace wd {
namespace {

using glm::mat3;

// Columns are axes in glm, so positive degrees swing `from` towards `to`: `Yaw(90)` takes z to x.
mat3 Turn(float degrees, int from, int to) {
  const float sine = std::sin(degrees * DegToRad), cosine = std::cos(degrees * DegToRad);
  mat3 turn;
  turn[from][from] = turn[to][to] = cosine;
  turn[from][to] = sine;
  turn[to][from] = -sine;
  return turn;
}

mat3 Pitch(float degrees) { return Turn(degrees, 1, 2); }
mat3 Yaw(float degrees) { return Turn(degrees, 2, 0); }
mat3 Bank(float degrees) { return Turn(degrees, 0, 1); }

/// Raises y along another axis.
mat3 Shear(float degrees, int along) {
  mat3 shear;
  // The clamp keeps the slope finite: at 89 degrees it is about 57.
  shear[along].y = float(std::tan(RacetrackSegment::ClampShearAngle(degrees) * std::numbers::pi / 180));
  return shear;
}

Mat4 Place(const RacetrackSegment& segment, float segZ, const mat3& heading, const mat3& bank) {
  const float t = segZ / segment.Length;
  const Vec3 pivot{segment.BankPivotX + t * segment.BankPivotXDelta, 0, 0};
  // Swapping the banked pivot point for the unbanked one holds the pivot line still. Its `segZ`
  // cancels the template's own z, a distance that the position already covers.
  const Vec3 origin = heading * (pivot - bank * Vec3{pivot.x, 0, segZ});
  Mat4 matrix{heading * bank};
  matrix[3] = {segment.Position + t * segment.PositionDelta + origin, 1};
  return matrix;
}

}  // namespace

Mat4 RacetrackSegment::GetSegmentToTrack(float segZ) const {
  const Vec3 angles = Direction + segZ / Length * DirectionDelta;
  return Place(*this, segZ, Yaw(angles.y) * Pitch(angles.x), Bank(angles.z));
}

Mat4 RacetrackSegment::GetShearSegmentToTrack(float segZ) const {
  const Vec3 angles = Direction + segZ / Length * DirectionDelta;
  return Place(*this, segZ, Yaw(angles.y) * Shear(angles.x, 2), Shear(angles.z, 0));
}

void RacetrackSegment::CalcHash(IHasher& hasher) const {
  using RacetrackUtil::LocalAngle;
  // Wrapping makes 350 and -10 degrees hash alike.
  hasher.RoundedFloat(Length).RoundedFloat(LocalAngle(Direction.x)).RoundedFloat(LocalAngle(Direction.z));
  hasher.RoundedFloat(BankPivotX).RoundedFloat(BankPivotXDelta).Vector3(DirectionDelta);
  Widening.CalcHash(hasher);
  WideningDelta.CalcHash(hasher);
}

}  // namespace wd
