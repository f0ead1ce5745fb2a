/*
 * Does the engine's arithmetic on angles, vectors, rotations and noise, with defined results for
 * many degenerate inputs. Direction code goes through Normalized(), which returns zero for a
 * vector too short to point anywhere; AngleAxis() and LookRotation() test for that zero and fall
 * back. EulerAngles() reads back what Euler() builds, up to an equivalent set of angles.
 * PerlinNoise() reads a lattice that is built once, and leaves points far from the origin to glm.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <array>
#include <glm/gtc/noise.hpp>
#include <vector>

namespace wd {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
  const float length = glm::length(v);
  return length > ShortestDirection ? v / length : Vector{};
}

/// glm's classic two-dimensional noise hashes a cell's corners by a permutation of 289 entries and turns each hash
/// into a unit gradient. Both steps depend on whole numbers alone, so they are tabulated here, made by glm's own
/// operations; within `Reach` the cells are whole numbers that ints hold exactly, and the noise stays the same to
/// the last bit for a quarter of the work.
class PerlinLattice {
 public:
  static constexpr int Size = 289;
  static constexpr float Reach = 1 << 20;

  // Built on the first call; the language guards a local static, so threads may ask for it at
  // once.
  static const PerlinLattice& Get() {
    static const PerlinLattice lattice;
    return lattice;
  }
  static bool Covers(float x, float y) { return std::abs(x) < Reach && std::abs(y) < Reach; }

  /// The noise at a point from its cell's corner, both within `Reach`. glm's sums and products, in glm's order.
  float At(int cellX, int cellY, float fromX, float fromY) const {
    const int x0 = Wrapped(cellX), y0 = Wrapped(cellY);
    // A column's hash is looked up once and serves both of its corners; the last column, 288, is
    // followed by column 0.
    const int row0 = _permuted[std::size_t(x0)], row1 = _permuted[std::size_t(x0 + 1 == Size ? 0 : x0 + 1)];
    const int y1 = y0 + 1 == Size ? 0 : y0 + 1;
    const auto slope = [&](int row, int y, float dx, float dy) {
      const Vec2 gradient = _gradients[std::size_t(row + y)];
      return gradient.x * dx + gradient.y * dy;
    };
    // Offsets from the far corners, one cell further on.
    const float toX = fromX - 1, toY = fromY - 1;
    const float fadeX = Fade(fromX), fadeY = Fade(fromY);
    const float near = Mix(slope(row0, y0, fromX, fromY), slope(row1, y0, toX, fromY), fadeX);
    const float far = Mix(slope(row0, y1, fromX, toY), slope(row1, y1, toX, toY), fadeX);
    return 2.3f * Mix(near, far, fadeY);
  }

 private:
  PerlinLattice() {
    for (int cell = 0; cell < Size; ++cell) _permuted[std::size_t(cell)] = int(glm::detail::permute(float(cell)));
    // At() adds a row of at most 288 to a permuted column, so the largest index is the largest
    // entry plus 288.
    _gradients.resize(std::size_t(*std::ranges::max_element(_permuted) + Size));
    for (std::size_t hash = 0; hash < _gradients.size(); ++hash) {
      const float mixed = glm::detail::permute(float(hash));
      const float slope = 2.0f * glm::fract(mixed / 41.0f) - 1.0f;
      const Vec2 gradient{slope - glm::floor(slope + 0.5f), glm::abs(slope) - 0.5f};
      _gradients[hash] = gradient * glm::detail::taylorInvSqrt(glm::dot(gradient, gradient));
    }
  }
  static int Wrapped(int cell) {
    // The remainder keeps the sign of the cell: -1 gives -1, which becomes 288.
    const int wrapped = cell % Size;
    return wrapped < 0 ? wrapped + Size : wrapped;
  }
  static float Fade(float t) { return (t * t * t) * (t * (t * 6.0f - 15.0f) + 10.0f); }
  static float Mix(float from, float to, float share) { return from * (1.0f - share) + to * share; }

  std::array<int, Size> _permuted{};
  std::vector<Vec2> _gradients;
};

/// floor(x) for |x| within `PerlinLattice::Reach`, without a call.
int FloorWithin(float x) {
  // The cast drops the fraction toward zero: -1.5 gives -1, which lies above it and so becomes -2,
  // while -2.0 stays -2.
  const int whole = int(x);
  return float(whole) > x ? whole - 1 : whole;
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
  // A quaternion and its negative are the same rotation; the one with a positive dot product lies
  // on the shorter arc.
  const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(from * (1 - Clamp01(t)) + nearer * Clamp01(t));
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

bool Approximately(float a, float b) {
  // The tolerance is relative: near 1000 it is about 0.001, while 0 and 1e-10 count as different.
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land on the length itself: -1e-9 wrapped to 360 comes out as 360, and so becomes
  // 0. A length of zero makes NaN, which fails both tests and gives 0 too.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 10 to 350 the wrapped turn is 340, which becomes -20; exactly 180 stays positive.
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = glm::distance(current, target);
  // The test for zero matters when the step is negative, which moves away from the target: at the
  // target there is no direction to take.
  return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }
Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }

Vec3 ClampLength(Vec3 v, float maxLength) {
  const float length = glm::length(v);
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 unitNormal) { return v - unitNormal * glm::dot(v, unitNormal); }

// The helper axis is never close to parallel, so the cross product stays well above the length
// that Normalized() turns to zero.
Vec3 Perpendicular(Vec3 unit) { return Normalized(glm::cross(std::abs(unit.y) < 0.9f ? Axis::Up : Axis::Right, unit)); }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float Angle(Vec3 from, Vec3 to) {
  // Unlike an arc cosine, this stays precise near 0 and 180 degrees and needs no unit vectors.
  // Adding 0 turns a negative zero positive, so that a zero vector gives 0 and not 180.
  return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0f) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  // Opposite vectors have no cross product, and Sign() makes their angle +180.
  return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float SignedAngle(Vec2 from, Vec2 to) { return SignedAngle(Vec3{from, 0}, Vec3{to, 0}, Axis::Forward); }

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * DegToRad, unit);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * DegToRad;
  // The rightmost turn applies first: bank, then pitch, then yaw.
  return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
         glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 EulerAngles(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  // As `level` is never negative, pitch stays within 90 degrees of level: a pitch of 120 comes
  // back as 60, with yaw and bank both at 180.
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
  // With `up` along the view there is no right side to derive, so the direct turn from forward
  // decides the bank.
  if (x == Vec3{}) return FromToRotation(Axis::Forward, z);
  // The up axis is rebuilt at right angles to the other two, so `up` need not be square to
  // `forward`.
  return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  const float cosine = glm::dot(a, b);
  // For opposite directions both parts of the quaternion below vanish, so take a half turn about
  // some perpendicular.
  if (cosine < -0.999999f) return AngleAxis(180, Perpendicular(a));
  // The parts 1 + cos and sin stand in the ratio of the half angle's cosine and sine, so
  // normalising is enough. At 90 degrees they are 1 and 1, and become 0.707 each.
  return glm::normalize(Quat{1 + cosine, glm::cross(a, b)});
}

Mat4 Trs(Vec3 position, const Quat& rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the rotated axes applies scale first, then rotation, then position.
  return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

float PerlinNoise(float x, float y) {
  // NaN and infinity fail this test too, and so never reach the cast to int.
  if (!PerlinLattice::Covers(x, y)) return 0.5f + 0.5f * glm::perlin(Vec2{x, y});
  const int cellX = FloorWithin(x), cellY = FloorWithin(y);
  const float fromX = x - float(cellX), fromY = y - float(cellY);
  return 0.5f + 0.5f * PerlinLattice::Get().At(cellX, cellY, fromX, fromY);
}

}  // namespace wd
