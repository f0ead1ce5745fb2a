/*
 * Converts vectors and poses between the engine's types and Bullet's, whose quaternions take w
 * last where the engine's take it first.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/bounds.h"

namespace wd {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const Pose& pose) {
  const Quat& q = pose.Rotation;
  return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, ToBullet(pose.Position)};
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose FromBullet(const btTransform& transform) {
  // Bullet keeps the rotation as a matrix, so the quaternion is worked out anew and may come back
  // with all its signs flipped, which is the same rotation.
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), glm::normalize(Quat{q.w(), q.x(), q.y(), q.z()})};
}

inline btTransform Translation(Vec3 offset) { return ToBullet(Pose{offset}); }

inline Pose PoseBetween(const Pose& from, const Pose& to, float share) {
  return {Lerp(from.Position, to.Position, share), Lerp(from.Rotation, to.Rotation, share)};
}

}  // namespace wd
