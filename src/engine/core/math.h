#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>

// Space is left-handed: x right, y up, z forward, in metres. Angles are in degrees unless a name says otherwise.
namespace wd {

// Vectors start as zero, rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// Unlike std::clamp, it takes limits in the wrong order: `low` wins.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// 1 for zero too.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }
constexpr float Square(float value) { return value * value; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <glm::length_t N>
constexpr glm::vec<N, float> Lerp(const glm::vec<N, float>& from, const glm::vec<N, float>& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Along the shorter arc, normalised.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
/// In [0, 1]; 0 when the limits are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float t) { return Square(Clamp01(t)) * (3 - 2 * Clamp01(t)); }
/// The share of a gap that exponential smoothing closes in `seconds`, whatever the frame rate.
inline float DampingShare(float ratePerSecond, float seconds) { return 1 - std::exp(-ratePerSecond * seconds); }

bool Approximately(float a, float b);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

inline float LengthSquared(Vec2 v) { return glm::dot(v, v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
/// Zero for a vector no longer than 0.00001.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 ProjectOnPlane(Vec3 v, Vec3 unitNormal);
inline Vec3 Flattened(Vec3 v) { return {v.x, 0, v.z}; }
/// Some unit vector at right angles to a unit vector.
Vec3 Perpendicular(Vec3 unit);
bool IsFinite(Vec3 v);

float Angle(Vec3 from, Vec3 to);
/// Positive when AngleAxis() about `axis` turns `from` toward `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Positive counter-clockwise.
float SignedAngle(Vec2 from, Vec2 to);

Quat AngleAxis(float degrees, Vec3 axis);
/// Ry(y) * Rx(x) * Rz(z): positive pitch looks down, positive yaw turns right, positive bank raises the right side.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float bank) { return Euler(Vec3{pitch, yaw, bank}); }
/// Each in [0, 360).
Vec3 EulerAngles(const Quat& rotation);
/// The identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);

Mat4 Trs(Vec3 position, const Quat& rotation = {}, Vec3 scale = Vec3{1});
inline Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) { return Vec3{matrix * Vec4{point, 1}}; }
inline Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector) { return Vec3{matrix * Vec4{vector, 0}}; }

/// Smooth noise, in about [0, 1].
float PerlinNoise(float x, float y);

struct Pose {
  Vec3 Position;
  Quat Rotation;

  Vec3 TransformPoint(Vec3 local) const { return Position + Rotation * local; }
  Vec3 InverseTransformPoint(Vec3 point) const { return glm::conjugate(Rotation) * (point - Position); }
  bool operator==(const Pose&) const = default;
};

}  // namespace wd
