#pragma once

#include "bake/sound/catalogue.h"
#include "engine/core/random.h"

/// Sounds that repeat without a seam. Each is made for two rounds from ingredients that repeat with the round: noise
/// and grains from here, and tones of whole hertz. The first round only lets the filters settle.
namespace wd::Loops {

inline constexpr float Round = 2;  // s
inline constexpr float Seconds = 2 * Round;

/// The second round of what `make` gives, brought to the given loudness.
SoundRecipe Loop(std::string name, float rms, std::function<Signal()> make);

Signal Twice(Signal round);
inline Signal Hiss(std::uint64_t seed) { return Twice(Noise(Round, seed)); }
/// Small sounds at random moments.
Signal Grains(int perSecond, std::uint64_t seed, const std::function<Signal(RandomStream&)>& grain);
/// Strays from `middle` by up to `share` of it, at about `hertz`.
Control Waver(float middle, float share, float hertz, std::uint64_t seed);

}  // namespace wd::Loops
