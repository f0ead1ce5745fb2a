/*
 * Builds transform matrices and takes them apart, reading glm's columns as the x, y and z axes and
 * the position.
 */
#include "track/path/racetrack_util.h"

namespace wd::RacetrackUtil {

Vec3 ForwardOf(Vec3 angles) {
  const float pitch = angles.x * DegToRad, yaw = angles.y * DegToRad;
  // Positive pitch points down: a pitch of 90 gives (0, -1, 0).
  return {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

Pose PoseOf(const Mat4& matrix) { return {Vec3{matrix[3]}, LookRotation(Vec3{matrix[2]}, Vec3{matrix[1]})}; }

Vec3 ScaleOf(const Mat4& matrix) {
  // Lengths alone cannot show mirroring, so its sign goes to x: a scale of (1, -1, 1) comes back
  // as (-1, 1, 1).
  const float handedness = Sign(glm::determinant(glm::mat3{matrix}));
  return {handedness * glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

Mat4 AlignYAxisToWorldY(Mat4 matrix) {
  Vec3 x{matrix[0]}, z{matrix[2]};
  const Vec3 y{0, glm::length(Vec3{matrix[1]}), 0};
  const float xLength = glm::length(x), zLength = glm::length(z);
  // The old z gives the heading. When z is almost vertical this cross product vanishes, and the
  // old x has to give it instead.
  if (const Vec3 across = glm::cross(y, z); glm::length(across) > 0.001f) {
    x = Normalized(across) * xLength;
    z = Normalized(glm::cross(x, y)) * zLength;
  } else {
    z = Normalized(glm::cross(x, y)) * zLength;
    x = Normalized(glm::cross(y, z)) * xLength;
  }
  return {Vec4{x, 0}, Vec4{y, 0}, Vec4{z, 0}, matrix[3]};
}

Mat4 ClearRotation(const Mat4& matrix) {
  Mat4 cleared;
  for (int axis = 0; axis < 3; ++axis) cleared[axis][axis] = glm::length(matrix[axis]);
  cleared[3] = matrix[3];
  return cleared;
}

Mat4 GetAncestorFromDescendentMatrix(const Object& ancestor, const Object& descendent) {
  if (!descendent.IsWithin(ancestor)) return ancestor.WorldToLocal() * descendent.LocalToWorld();
  // Staying clear of world space keeps the result exact wherever the two stand, as hashes and copy lengths need.
  Mat4 matrix;
  for (const Object* object = &descendent; object != &ancestor; object = object->Parent()) {
    // A parent acts after its child, so it multiplies from the left.
    matrix = Trs(object->LocalPosition(), object->LocalRotation(), object->LocalScale()) * matrix;
  }
  return matrix;
}

}  // namespace wd::RacetrackUtil
