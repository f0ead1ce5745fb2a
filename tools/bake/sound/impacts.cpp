/*
 * Builds the shared parts of impact sounds: a thump, a metallic clang, and a scatter that calls a
 * grain function such as Pebble many times. Scatter and its grains draw from one random stream, so
 * an added or reordered draw changes what follows it.
 */
#include "bake/sound/impacts.h"

namespace wd::Impacts {

// Eight half-lives leave 1/256 of the level at the cut. The decay comes after the mix, so it
// shapes tone and noise alike.
Signal Thump(float hertz, float halfLife) {
  return Tone(Wave::Sine, Glide(hertz * 2.5f, hertz, halfLife / 2), halfLife * 8)
      .Mix(Noise(halfLife * 8).Filter(Pass::Low, hertz * 6), 2.5f)
      .Times(Decay(halfLife));
}

Signal Clang(float lowestHertz, float halfLife, std::uint64_t seed) {
  RandomStream random(seed);
  Signal clang = Noise(halfLife * 4, seed).Filter(Pass::Band, lowestHertz * 6).Times(Decay(halfLife / 3));
  float hertz = lowestHertz;
  for (int partial = 0; partial < 10; ++partial) {
    const float ring = halfLife * random.Range(0.4f, 1.0f);
    clang.Mix(Tone(Wave::Sine, Glide(hertz * 1.05f, hertz, 0.03f), halfLife * 8).Times(Decay(ring)), 0.15f);
    hertz *= random.Range(1.15f, 1.5f);
  }
  return clang;
}

// Squaring the random value crowds the grains toward the start: 0.5 lands at a quarter of the
// time. Late grains are also quieter, down to 0.15 of their gain. The final peak is 1 whatever the
// count.
Signal Scatter(int count, float seconds, std::uint64_t seed, const std::function<Signal(RandomStream&)>& grain) {
  RandomStream random(seed);
  Signal scatter;
  for (int i = 0; i < count; ++i) {
    const float share = Square(random.Value());
    const float gain = random.Range(0.3f, 1.0f) * (1 - 0.85f * share);
    scatter.Mix(grain(random).Taper(), gain, share * seconds);
  }
  return scatter.Normalize(1);
}

// Lower pebbles ring longer, for about six cycles per halving: 44 ms at 150 Hz.
Signal Pebble(RandomStream& random) {
  const float hertz = 150 * std::exp2(random.Range(0.0f, 3.5f));
  return Noise(0.2f, random.Bits()).Filter(Pass::Band, hertz, 2).Times(Decay(6 / hertz + 0.004f)).Normalize(1);
}

Signal Splinter(RandomStream& random) {
  const float hertz = random.Range(2800.0f, 7500.0f);
  return Tone(Wave::Sine, hertz, 0.15f).Mix(Tone(Wave::Sine, hertz * 1.41f, 0.15f), 0.6f).Times(Decay(0.016f, 0.0005f));
}

Signal Bubble(RandomStream& random) {
  const float hertz = random.Range(250.0f, 1100.0f);
  return Tone(
             Wave::Sine, [hertz](float t) { return hertz * (1 + 9 * t); }, 0.12f)
      .Times(Decay(0.018f, 0.004f));
}

}  // namespace wd::Impacts
