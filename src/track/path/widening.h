/*
 * Holds a pair of side widths with the componentwise arithmetic that interpolation needs: {1, 2} +
 * {4, -2} * 0.5 gives {3, 1}.
 */
#pragma once

#include "track/path/hasher.h"

namespace wd {

/// Extra width on each side of the track, in metres.
struct RacetrackWidening {
  float Left = 0;
  float Right = 0;

  static const RacetrackWidening zero;

  RacetrackWidening operator+(RacetrackWidening other) const { return {Left + other.Left, Right + other.Right}; }
  RacetrackWidening operator-(RacetrackWidening other) const { return {Left - other.Left, Right - other.Right}; }
  RacetrackWidening operator*(float factor) const { return {Left * factor, Right * factor}; }
  RacetrackWidening operator/(float divisor) const { return {Left / divisor, Right / divisor}; }
  bool operator==(const RacetrackWidening&) const = default;

  void CalcHash(IHasher& hasher) const { hasher.RoundedFloat(Left).RoundedFloat(Right); }
};

// Defined out here because the type is still incomplete inside its own body, where a constexpr
// member of that type is not allowed.
inline constexpr RacetrackWidening RacetrackWidening::zero{};

}  // namespace wd
