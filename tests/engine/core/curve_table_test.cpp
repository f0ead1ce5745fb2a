/*
 * Compares a table made from a curve with the curve itself, over a dense row of times and at the
 * keys, for curves of very different shape. It also checks that a table can tell whether it still
 * belongs to a curve.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/curve_table.h"

namespace wd {
namespace {

constexpr float Infinite = std::numeric_limits<float>::infinity();

struct Case {
  const char* Name;
  Curve Exact;
  float Bound;  // of the difference anywhere
};

/// What a falloff, a repair's progress, a ramp and a switch look like.
std::vector<Case> Curves() {
  return {{"falloff", Curve::Smooth({{0, 1}, {0.12f, 0.62f}, {0.45f, 0.2f}, {1, 0}}), 5e-7f},
          {"weighted", Curve{{{0, 0, -0.8f, -0.8f, 0, 0.8f}, {1, 1, -1.4f, -1.4f, 0.7f, -0.1f}}}, 1e-5f},
          {"kinked", Curve::Linear({{-2, 3}, {0.5f, -1}, {0.75f, 4}, {10, 4.5f}}), 2e-6f},
          {"stepped", Curve{{{0, 1, 0, Infinite}, {0.5f, 2, Infinite, 0}, {1, 0}}}, 2e-6f},
          {"constant", Curve::Constant(0.7f), 0},
          {"empty", Curve{}, 0}};
}

TEST(CurveTable, ReadsAsTheCurveDoesEverywhere) {
  for (const auto& [name, exact, bound] : Curves()) {
    const CurveTable table(exact);
    EXPECT_TRUE(table.IsOf(exact)) << name;
    // Sampling begins one unit before the first key and ends one after the last, so the held ends
    // are compared too. An empty curve has no keys to ask, hence the fixed range from 0 to 1.
    const float start = exact.Keys.empty() ? 0 : exact.Keys.front().Time - 1;
    const float end = exact.Keys.empty() ? 1 : exact.Keys.back().Time + 1;
    float worst = 0;
    for (int i = 0; i <= 100000; ++i) {
      const float time = start + (end - start) * float(i) / 100000;
      worst = std::max(worst, std::abs(table.Evaluate(time) - exact.Evaluate(time)));
    }
    EXPECT_LE(worst, bound) << name;
    // At the keys the table must give the exact value, with no tolerance.
    for (const Keyframe& key : exact.Keys) EXPECT_EQ(table.Evaluate(key.Time), key.Value) << name;
  }
}

TEST(CurveTable, KnowsTheCurveItWasMadeFrom) {
  Curve curve = Curve::Smooth({{0, 1}, {1, 0}});
  const CurveTable table(curve);
  // Changing one value after the table was made is enough for it to no longer match.
  curve.Keys[1].Value = 0.5f;
  EXPECT_FALSE(table.IsOf(curve));
  EXPECT_FALSE(CurveTable{}.IsOf(curve));
}

}  // namespace
}  // namespace wd
