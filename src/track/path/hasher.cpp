/*
 * Feeds values into a running 32-bit hash or into a byte buffer for MD5. Both depend on the order
 * of the values, so pieces to be compared must be fed in the same order.
 */
#include "track/path/hasher.h"

#include <bit>

#include "engine/core/md5.h"
#include "track/path/racetrack_util.h"

namespace wd {

IHasher& IHasher::RoundedFloat(float value) { return Float(RacetrackUtil::RoundedFloat(value)); }

IHasher& IHasher::Vector3(Vec3 value) { return RoundedFloat(value.x).RoundedFloat(value.y).RoundedFloat(value.z); }

IHasher& IHasher::RoundedMatrix4x4(const Mat4& value) {
  for (int column = 0; column < 4; ++column) Vector3(Vec3{value[column]}).RoundedFloat(value[column].w);
  return *this;
}

IHasher& SimpleHasher::Int(std::int32_t value) {
  // Unsigned, so overflow wraps; feeding 5 first gives 17 * 23 + 5 = 396.
  _hash = _hash * 23 + std::uint32_t(value);
  return *this;
}

IHasher& SimpleHasher::Float(float value) {
  constexpr std::int32_t NegativeMark = 7607;
  if (value < 0) Int(NegativeMark);
  // Gives every NaN the same hash, and 0 and -0 the same one.
  return Int(std::bit_cast<std::int32_t>(std::isnan(value) ? Infinity : std::abs(value)));
}

std::int32_t MD5Hasher::Hash() const {
  const auto digest = Md5(bytes);
  std::uint32_t folded = 0;
  // XORs the 16 bytes into four: bytes 0, 4, 8 and 12 share the lowest.
  for (std::size_t i = 0; i < digest.size(); ++i) folded ^= std::uint32_t(digest[i]) << i % 4 * 8;
  return std::int32_t(folded);
}

IHasher& MD5Hasher::Int(std::int32_t value) {
  // Lowest byte first, whatever the machine's own byte order.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(value >> shift));
  return *this;
}

IHasher& MD5Hasher::Float(float value) { return Int(std::bit_cast<std::int32_t>(value)); }

IHasher& MD5Hasher::Bool(bool value) {
  bytes.push_back(value);
  return *this;
}

std::unique_ptr<IHasher> Trackloom::CreateHasher(HashMethod method) {
  if (method == HashMethod::Simple) return std::make_unique<SimpleHasher>();
  return std::make_unique<MD5Hasher>();
}

}  // namespace wd
