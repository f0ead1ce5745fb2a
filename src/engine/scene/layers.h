#pragma once

#include <cstdint>
#include <initializer_list>

namespace wd {

inline constexpr int LayerCount = 32;

/// A set of layers. What each layer means is up to the content.
struct LayerMask {
  std::uint32_t Bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask mask;
    for (int layer : layers) mask.Bits |= 1u << layer;
    return mask;
  }

  constexpr bool Contains(int layer) const { return (Bits >> layer & 1) != 0; }
  constexpr LayerMask operator~() const { return {~Bits}; }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace wd
