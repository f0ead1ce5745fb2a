#pragma once

#include <cstdint>
#include <iterator>
#include <string>

#include "engine/core/math.h"

namespace wd {

/// Random numbers that depend on nothing but their seed (PCG32).
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1);

  std::uint32_t Bits();
  /// In [0, 1).
  float Value();
  float Range(float low, float high);
  /// In [low, high); `low` when the range is empty.
  int Range(int low, int high);
  bool Chance(float probability) { return Value() < probability; }
  Vec3 OnUnitSphere();
  Vec3 InsideUnitSphere();
  Vec2 InsideUnitCircle();
  /// A 128-bit identifier in lowercase hexadecimal, grouped 8-4-4-4-12.
  std::string Guid();

  template <class Items>
  auto& Pick(Items& items) {
    return items[Range(0, int(std::size(items)))];
  }

 private:
  std::uint64_t _state = 0;
};

/// The game's stream, seeded by the host. Main thread only.
RandomStream& Random();

}  // namespace wd
