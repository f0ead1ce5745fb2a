/*
 * Synthesizes the sounds of engines, from starter to backfire, with a running loop for each pair
 * of engine and layer. Running engines, start and stop are built from the same short bursts:
 * Firings spaces them evenly but for each cylinder's delay, Sputter by a changing rate. Both
 * results pass through ThroughExhaust, which adds the pipe's resonances.
 */
#include <fmt/format.h>

#include <algorithm>

#include "bake/sound/impacts.h"
#include "bake/sound/loops.h"

namespace wd {
namespace {

using namespace Loops;

constexpr float CyclesPerSecond = 30;  // 3600 rpm; in a cycle each cylinder fires once

struct EngineKind {
  std::vector<float> Pulses;  // how loud each cylinder reaches the tail pipe, in firing order; uneven ones burble
  float Lope;                 // share of the gap by which the weakest ones come late
  float PipeHertz;            // the exhaust's lowest resonance
  // Level of the hiss in a firing, scaled by 0.6 to 1.2 with the layer's load.
  float Rasp;
};

/// All layers fire at one rate, so that they blend. Each has its resonances right at the pitch where it is heard.
struct Layer {
  const char* Name;
  float HeardAtPitch;
  float Load;  // 0 to 1
  float Rms;
};

// The sound names contain the number of pulses, so no two engines may have the same number of
// cylinders.
const EngineKind Engines[]{
    {{1, 0.75f}, 0.9f, 150, 0.7f},
    {{1, 0.78f, 0.92f, 0.7f}, 0.12f, 175, 0.55f},
    {{1, 0.6f, 0.9f, 0.8f, 0.55f}, 0.2f, 190, 0.9f},
    {{1, 0.82f, 0.95f, 0.74f, 0.9f, 0.8f}, 0.1f, 160, 0.4f},
    {{1, 0.45f, 0.85f, 1, 0.4f, 0.9f, 0.35f, 0.55f}, 0.35f, 115, 0.5f},
    {{1, 0.7f, 0.92f, 0.62f, 0.96f, 0.72f, 0.85f, 0.6f, 0.98f, 0.68f}, 0.18f, 230, 0.75f},
};
constexpr Layer Layers[]{{"low", 0.5f, 0.15f, 0.15f}, {"medium", 1, 0.6f, 0.13f}, {"high", 1.5f, 1, 0.19f}};

/// A valve opens: a blow of pressure, with the hiss of the gas in it.
Signal Firing(float halfLife, float rasp, std::uint64_t seed) {
  const float seconds = halfLife * 12;
  // A burst lasts 15 ms at most, so the 1 Hz square wave stays within its first half cycle and
  // acts as a steady pressure that the decay shapes.
  return Noise(seconds, seed).Times(rasp).Mix(Tone(Wave::Square, 1, seconds)).Times(Decay(halfLife, halfLife / 3));
}

Signal Firings(const EngineKind& engine, const Layer& layer) {
  // Seeded by the cylinder count, so the layers of one engine draw the same delays and gains.
  RandomStream random(engine.Pulses.size());
  const float gap = 1 / CyclesPerSecond / float(engine.Pulses.size());
  // Grows with the pitch, as faster playback shortens it again. The cap keeps bursts apart: ten
  // cylinders leave a gap of 3.3 ms, so the medium layer gets 0.48 ms instead of 0.6.
  const float halfLife = std::min(0.0006f * layer.HeardAtPitch, gap / 7);
  Signal round(Round);
  for (int i = 0; i < int(std::lround(Round / gap)); ++i) {
    const float strength = engine.Pulses[i % engine.Pulses.size()];
    // With a Lope of 0.9, a cylinder of strength 0.75 comes 0.225 of a gap late, plus up to 0.04
    // at random. One of strength 1 gets only the random part.
    const float lateness = engine.Lope * (1 - strength) + random.Range(0.0f, 0.04f);
    const float gain = strength * random.Range(0.82f, 1.0f);
    round.MixAround(Firing(halfLife, engine.Rasp * Lerp(0.6f, 1.2f, layer.Load), random.Bits()), gain,
                    (float(i) + lateness) * gap);
  }
  return Twice(round);
}

Signal ThroughExhaust(const Signal& firings, float pipeHertz, float load) {
  constexpr Vec2 Resonances[]{{1, 0.8f}, {2.3f, 1.3f}, {4.1f, 1.8f}, {7.3f, 1.8f}, {12.7f, 1.3f}};  // ratio and gain
  Signal sound = Signal(firings).Filter(Pass::High, pipeHertz / 3).Times(0.12f);
  for (const Vec2& resonance : Resonances)
    sound.Mix(Signal(firings).Filter(Pass::Band, pipeHertz * resonance.x, 3), resonance.y);
  // The peak is brought to 1 first, so the load alone sets how hard the sound is driven: 0.6 gives
  // a drive of 2.28 and a cut-off at 23.6 times pipeHertz.
  return sound.Normalize(1).Saturate(Lerp(1.2f, 3, load)).Filter(Pass::Low, pipeHertz * Lerp(14, 30, load));
}

Signal Running(const EngineKind& engine, const Layer& layer) {
  // Playback at the layer's pitch scales the resonances too: 150 Hz is baked as 100 for the high
  // layer and heard at 1.5 times that, 150 again.
  return ThroughExhaust(Firings(engine, layer), engine.PipeHertz / layer.HeardAtPitch, layer.Load);
}

/// Firings at a rate that changes.
Signal Sputter(const Control& perSecond, float seconds) {
  RandomStream random(3);
  Signal firings(seconds);
  // The rate must stay above zero, or t would not move forward to the next firing.
  for (float t = 0; t < seconds; t += 1 / perSecond.At(t)) {
    const float gain = random.Range(0.6f, 1.0f);
    firings.Mix(Firing(0.0012f, 0.5f, random.Bits()), gain, t);
  }
  return ThroughExhaust(firings, 160, 0.4f);
}

Signal Start() {
  const auto strain = [](float t) { return std::sin(2 * Pi * 9 * t); };
  // The firing rate peaks at 34 + 75 = 109 a second at 0.2 s, then settles towards 34.
  const auto flare = [](float t) { return 34 + 75 * std::exp(-Square((t - 0.2f) / 0.18f)); };
  return Tone(
             Wave::Saw, [=](float t) { return 210 + 120 * t + 35 * strain(t); }, 0.6f)
      .Filter(Pass::Band, 1100, 1.2f)
      .Times([=](float t) { return 0.6f - 0.35f * strain(t); })
      .Times(Held(0.45f, 0.02f, 0.12f))
      .Mix(Sputter(9, 0.45f), 0.5f)
      .Mix(Sputter(flare, 0.9f).Times(Held(0.3f, 0.03f, 0.6f)), 1, 0.42f);
}

Signal Stop() {
  return Sputter(Glide(36, 6, 0.2f), 0.75f).Times(Decay(0.25f)).Mix(Impacts::Thump(70, 0.03f), 0.15f, 0.7f);
}

Signal Turbo() {
  return Tone(Wave::Sine, Waver(3100, 0.002f, 5, 1), Seconds)
      .Mix(Tone(Wave::Sine, 4650, Seconds), 0.25f)
      .Mix(Hiss(2).Filter(Pass::Band, 3100, 5), 3);
}

Signal BlowOff() {
  // The phase (26 - 12t)t means a frequency of 26 - 24t, so the flutter slows from 26 Hz to 14 at
  // 0.5 s. Its swing fades in over the first 0.125 s.
  const auto flutter = [](float t) { return 1 + 0.7f * Clamp01(t * 8) * std::sin(2 * Pi * (26 - 12 * t) * t); };
  return Noise(0.55f).Filter(Pass::Band, Glide(5200, 2100, 0.12f), 2).Times(flutter).Times(Decay(0.1f, 0.012f));
}

Signal Boost() {
  return Hiss(3)
      .Filter(Pass::Low, 420)
      .Times(Waver(3, 0.8f, 24, 4))
      .Mix(Hiss(5).Filter(Pass::Band, Waver(1500, 0.25f, 3, 6), 0.8f), 0.8f)
      .Mix(Grains(45, 7, Impacts::Pebble), 0.5f)
      .Saturate(1.2f);
}

Signal BackFire(std::uint64_t take) {
  const auto pop = [](float hertz, std::uint64_t seed) {
    return Noise(0.2f, seed)
        .Filter(Pass::Low, Glide(6000, 700, 0.012f))
        .Times(Decay(0.014f, 0.0004f))
        .Mix(Impacts::Thump(hertz, 0.018f), 0.7f);
  };
  Signal pops = pop(95 + 18 * float(take), take);
  // Take 1 stays a single pop; take 3 adds quieter ones at 65 and 130 ms, with seeds 10 and 17 so
  // that their noise differs.
  for (std::uint64_t i = 1; i < take; ++i) pops.Mix(pop(130, take + 7 * i), 0.45f, 0.065f * float(i));
  return pops.Saturate(2.5f).Reverberate(0.35f, 0.05f);
}

}  // namespace

std::vector<SoundRecipe> EngineSounds() {
  std::vector<SoundRecipe> sounds{OneShot("engine_start", 0.55f, Start), OneShot("engine_stop", 0.4f, Stop),
                                  Loop("engine_turbo", 0.035f, Turbo), OneShot("engine_blow_off", 0.6f, BlowOff),
                                  Loop("engine_boost", 0.19f, Boost)};
  for (const int take : {1, 2, 3}) {
    sounds.push_back(OneShot(fmt::format("engine_backfire_{}", take), 0.6f, [take] { return BackFire(take); }));
  }
  for (const EngineKind& engine : Engines) {
    for (const Layer& layer : Layers) {
      // The recipe runs after this function has returned, so it may refer only to elements of
      // Engines and Layers, which last as long as the program. A copy made in the loop would be
      // gone by then.
      sounds.push_back(Loop(fmt::format("engine_{}_{}", engine.Pulses.size(), layer.Name), layer.Rms,
                            [&] { return Running(engine, layer); }));
    }
  }
  return sounds;
}

}  // namespace wd
