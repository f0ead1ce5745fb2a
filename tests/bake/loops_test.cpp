/*
 * Checks that the looped sounds join their end to their start without a kink and stay below full
 * scale.
 */
#include <algorithm>

#include "bake/sound/catalogue.h"
#include "support/engine_test.h"

namespace wd {
namespace {

// An engine sound counts only with a digit behind the underscore: std::size("engine") is 7, as it
// includes the terminator.
bool IsLoop(std::string_view name) {
  return name.starts_with("roll_") || name.starts_with("skid_") || name.starts_with("scrape_") ||
         name.ends_with("_wind") || name.ends_with("_turbo") || name.ends_with("_boost") ||
         (name.starts_with("engine_") && std::isdigit(name[std::size("engine")]));
}

TEST(VehicleLoops, HaveHeadroomAndBendNoMoreAtTheSeamThanElsewhere) {
  int loops = 0;
  for (const SoundRecipe& recipe : AllSounds()) {
    if (!IsLoop(recipe.Name)) continue;
    ++loops;
    const auto& samples = AudioClip::Load(recipe.Name)->Samples;
    const std::size_t count = samples.size();
    // The second difference is 0 on a straight line and large at a kink. At i = count it takes the
    // last, the first and the second sample, and so measures the seam.
    const auto bend = [&](std::size_t i) {
      return std::abs(samples[i - 1] - 2 * samples[i % count] + samples[(i + 1) % count]);
    };
    int sharpest = 0, peak = 0;
    for (std::size_t i = 1; i + 1 < count; ++i) {
      sharpest = std::max(sharpest, bend(i));
      peak = std::max(peak, std::abs(samples[i]));
    }
    EXPECT_LE(bend(count), sharpest) << recipe.Name;
    EXPECT_LT(peak, 32000) << recipe.Name;
  }
  // Keeps the test from passing because no name matched.
  EXPECT_GT(loops, 18);
}

}  // namespace
}  // namespace wd
