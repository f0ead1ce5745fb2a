#pragma once

#include <ranges>

#include "engine/scene/object.h"

namespace wd::RacetrackUtil {

inline constexpr float HashGranularity = 1.0f / 8192;

/// Wraps into (-180, 180].
inline float LocalAngle(float angle) {
  angle -= std::floor(angle / 360) * 360;
  return angle > 180 ? angle - 360 : angle;
}
inline Vec3 LocalAngles(Vec3 angles) { return {LocalAngle(angles.x), LocalAngle(angles.y), LocalAngle(angles.z)}; }

/// Ties go to the even multiple.
inline float RoundToNearest(float value, float granularity) { return std::rint(value / granularity) * granularity; }
inline float SnapToNearest(float value, float snap) { return RoundToNearest(value, snap); }
inline float RoundedFloat(float value) { return RoundToNearest(value, HashGranularity); }

inline bool AreSame(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }
inline bool AreSame(Vec3 a, Vec3 b, float tolerance) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3{tolerance}));
}
/// Tells a quaternion from its negation.
inline bool AreEqual(const Quat& a, const Quat& b) { return 1 - glm::dot(a, b) < 0.0001f; }

inline Vec3 ToVector3(Vec4 v) { return Vec3{v}; }
inline Vec4 ToVector4(Vec3 v, float w) { return {v, w}; }

/// The forward axis of Euler angles; the bank does not move it.
Vec3 ForwardOf(Vec3 angles);
Pose PoseOf(const Mat4& matrix);
Vec3 ScaleOf(const Mat4& matrix);
/// Stands a frame upright, keeping its heading and the lengths of its axes.
Mat4 AlignYAxisToWorldY(Mat4 matrix);
Mat4 ClearRotation(const Mat4& matrix);

Mat4 GetAncestorFromDescendentMatrix(const Object& ancestor, const Object& descendent);

/// The nearest `T` on the way up from one object to another, both included.
template <class T>
T* FindEffectiveComponent(const Object& searchFrom, const Object& searchTo) {
  for (const Object* object = &searchFrom; object; object = object->Parent()) {
    if (T* found = object->Get<T>()) return found;
    if (object == &searchTo) break;
  }
  return nullptr;
}

/// The position of the first element that equals `wanted`, or satisfies it when it is a predicate; -1 for none.
template <std::ranges::range Items, class Wanted>
int FindIndex(const Items& items, const Wanted& wanted) {
  int index = 0;
  for (const auto& item : items) {
    if constexpr (std::predicate<Wanted, decltype(item)>) {
      if (wanted(item)) return index;
    } else if (item == wanted) {
      return index;
    }
    ++index;
  }
  return -1;
}

}  // namespace wd::RacetrackUtil
