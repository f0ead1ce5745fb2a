/*
 * Turns sounds of two rounds into seamless clips of one round. Twice repeats a round, Grains wraps
 * its tails within one, and Waver sways in whole cycles, so the material joins up with itself.
 * Loop then lets filters settle through the first round and keeps the second.
 */
#include "bake/sound/loops.h"

#include <algorithm>
#include <array>
#include <utility>

namespace wd::Loops {
namespace {

constexpr float HighestPeak = 0.95f;  // sparse pulses would clip before they were as loud as asked

}  // namespace

// The peak is brought to 1 first, so the last gain is also the final peak. Asking for 0.17 of a
// loop whose RMS is 0.1 would need 1.7, and is held to 0.95.
SoundRecipe Loop(std::string name, float rms, std::function<Signal()> make) {
  return {std::move(name), [=] {
            Signal loop = make().Filter(Pass::High, 25);
            loop.Samples.resize(Signal::IndexAt(Seconds));
            loop.Samples.erase(loop.Samples.begin(), loop.Samples.end() - std::ptrdiff_t(Signal::IndexAt(Round)));
            loop.Normalize(1);
            return ToClip(loop.Times(std::min(rms / loop.Rms(), HighestPeak)));
          }};
}

Signal Twice(Signal round) { return Signal(round).Mix(round, 1, Round); }

Signal Grains(int perSecond, std::uint64_t seed, const std::function<Signal(RandomStream&)>& grain) {
  RandomStream random(seed);
  Signal round(Round);
  for (int i = 0; i < int(float(perSecond) * Round); ++i) {
    const float gain = Square(random.Value()), moment = random.Range(0.0f, Round);
    round.MixAround(grain(random).Taper(), gain, moment);
  }
  return Twice(round.Normalize(1));
}

Control Waver(float middle, float share, float hertz, std::uint64_t seed) {
  constexpr int Sways = 4;
  RandomStream random(seed);
  std::array<Vec2, Sways> sways;  // hertz and phase
  // Rounding up to a multiple of 1 / Round gives each sway whole cycles in a round: 0.8 cycles
  // become 1, which is 0.5 Hz.
  for (Vec2& sway : sways) sway = {std::ceil(hertz * Round * random.Range(0.4f, 1.8f)) / Round, random.Value()};
  return [=](float t) {
    float sum = 0;
    for (const Vec2& sway : sways) sum += std::sin(2 * Pi * (sway.x * t + sway.y));
    return middle * (1 + share * sum / Sways);
  };
}

}  // namespace wd::Loops
