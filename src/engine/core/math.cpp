#include "engine/core/math.h"

#include <glm/gtc/noise.hpp>

namespace wd {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
  const float length = glm::length(v);
  return length > ShortestDirection ? v / length : Vector{};
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
  const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(from * (1 - Clamp01(t)) + nearer * Clamp01(t));
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = glm::distance(current, target);
  return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }
Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }

Vec3 ClampLength(Vec3 v, float maxLength) {
  const float length = glm::length(v);
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 unitNormal) { return v - unitNormal * glm::dot(v, unitNormal); }

Vec3 Perpendicular(Vec3 unit) { return Normalized(glm::cross(std::abs(unit.y) < 0.9f ? Axis::Up : Axis::Right, unit)); }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float Angle(Vec3 from, Vec3 to) {
  return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0f) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float SignedAngle(Vec2 from, Vec2 to) { return SignedAngle(Vec3{from, 0}, Vec3{to, 0}, Axis::Forward); }

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * DegToRad, unit);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * DegToRad;
  return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
         glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 EulerAngles(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = std::atan2(-forward.y, level);
  // Looking straight up or down, yaw and bank turn about the same axis: call all of it yaw.
  const bool isVertical = level < 1e-4f;
  const float yaw = isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
  const float bank = isVertical ? 0 : std::atan2(right.y, up.y);
  return {Repeat(pitch * RadToDeg, 360), Repeat(yaw * RadToDeg, 360), Repeat(bank * RadToDeg, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3{}) return {};
  const Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3{}) return FromToRotation(Axis::Forward, z);
  return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  const float cosine = glm::dot(a, b);
  if (cosine < -0.999999f) return AngleAxis(180, Perpendicular(a));
  return glm::normalize(Quat{1 + cosine, glm::cross(a, b)});
}

Mat4 Trs(Vec3 position, const Quat& rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

float PerlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(Vec2{x, y}); }

}  // namespace wd
