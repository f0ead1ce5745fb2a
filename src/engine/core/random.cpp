/*
 * Generates repeatable random numbers with the PCG32 generator. Bits() advances the 64-bit state,
 * and the other draws are built on it, so the same seed and the same order of calls give the same
 * results.
 */
#include "engine/core/random.h"

#include <fmt/format.h>

#include <array>
#include <bit>

namespace wd {

RandomStream::RandomStream(std::uint64_t seed) {
  Bits();
  _state += seed;
  Bits();
}

std::uint32_t RandomStream::Bits() {
  const std::uint64_t old = _state;
  _state = old * 6364136223846793005u + 1442695040888963407u;
  return std::rotr(std::uint32_t((old >> 18 ^ old) >> 27), int(old >> 59));
}

// 24 bits fit a float exactly, so the largest value is just below 1.
float RandomStream::Value() { return float(Bits() >> 8) / float(1 << 24); }

float RandomStream::Range(float low, float high) { return low + (high - low) * Value(); }

int RandomStream::Range(int low, int high) {
  if (high <= low) return low;
  const auto span = std::uint64_t(std::int64_t(high) - low);
  // Scales 32 bits to the span without a division: in Range(0, 10), bits of 2^31 give 5, and
  // `high` is never reached.
  return int(low + std::int64_t(Bits() * span >> 32));
}

Vec3 RandomStream::OnUnitSphere() {
  // Equal bands of height hold equal areas of a sphere, so an even height spreads the points
  // evenly.
  const float height = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * Pi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
  // Volume grows with the cube of the radius; without the root, points would crowd the centre.
  const float radius = std::cbrt(Value());
  return OnUnitSphere() * radius;
}

Vec2 RandomStream::InsideUnitCircle() {
  const float radius = std::sqrt(Value());
  const float angle = Range(0.0f, 2 * Pi);
  return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

std::string RandomStream::Guid() {
  // Braces fix the order of the four draws.
  const std::array words{Bits(), Bits(), Bits(), Bits()};
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xffff,
                     words[2] >> 16, words[2] & 0xffff, words[3]);
}

RandomStream& Random() {
  static RandomStream stream;
  return stream;
}

}  // namespace wd
