/*
 * Makes the sounds of a moving vehicle: endless loops for wind, rolling, skidding and scraping,
 * and single knocks, hits and breaking glass. The loops are built over two rounds from Hiss,
 * Grains, Waver and tones that fit a round, and Loop cuts them to one. The hits combine thumps,
 * clangs and scatters, with more layers and longer decays as they get heavier. VehicleSounds
 * collects both kinds as recipes.
 */
#include "bake/sound/impacts.h"
#include "bake/sound/loops.h"

namespace wd {
namespace {

using namespace Impacts;
using namespace Loops;

// What sets one surface apart in OverLooseGround: the cutoff of the low rumble, the centre of the
// hiss band, and how many stones are heard and how loudly.
struct LooseGround {
  const char* Name;
  float RumbleHertz;
  float HissHertz;
  int StonesPerSecond;
  float StoneGain;
};

constexpr LooseGround LooseGrounds[]{{"grass", 220, 2600, 25, 0.3f},
                                     {"sand", 160, 3800, 10, 0.1f},
                                     {"gravel", 300, 1900, 420, 1.4f},
                                     {"dirt", 260, 1100, 110, 0.7f}};

// Three layers of noise with separate seeds: a wandering body, a low buffeting whose level sways
// between 0.3 and 1.7, and a narrow whistle. Each sway repeats with the round, so the sweeps meet
// at the seam.
Signal Wind() {
  return Hiss(1)
      .Filter(Pass::Band, Waver(800, 0.35f, 1, 2), 0.7f)
      .Mix(Hiss(3).Filter(Pass::Low, 200).Times(Waver(1, 0.7f, 7, 4)), 1.5f)
      .Mix(Hiss(5).Filter(Pass::Band, Waver(2300, 0.15f, 1, 6), 6), 0.5f);
}

Signal RollOnAsphalt() { return Hiss(7).Filter(Pass::Low, 240).Mix(Hiss(8).Filter(Pass::Band, 850, 1.2f), 0.4f); }

/// Rubber that sticks and slips: two unsteady notes, with their overtones, over the scrubbing.
Signal Squeal() {
  Signal squeal = Hiss(9).Filter(Pass::Band, 700, 0.6f).Times(0.55f);
  // Whole hertz complete whole cycles in a round, 1720 for 860 Hz, and the sways cancel out over
  // it, so the saw meets itself at the seam. The same numbers serve as seeds, which keeps the two
  // notes independent.
  for (const int hertz : {860, 1130}) {
    const Signal note = Tone(Wave::Saw, Waver(float(hertz), 0.05f, 9, hertz), Seconds).Filter(Pass::Low, 2000);
    squeal.Mix(Signal(note).Times(Waver(1, 0.9f, 17, hertz + 1)), 0.2f);
    squeal.Mix(Hiss(hertz).Filter(Pass::Band, float(hertz), 14), 1.6f);
  }
  return squeal;
}

// Sliding raises the hiss and doubles the stones: gravel goes from 420 to 840 a second. Grains
// normalises its result, so the peak of the stones is set by StoneGain and not by their number.
Signal OverLooseGround(const LooseGround& ground, bool slides) {
  return Hiss(10)
      .Filter(Pass::Low, ground.RumbleHertz)
      .Times(Waver(1.6f, 0.6f, 11, 11))
      .Mix(Hiss(12).Filter(Pass::Band, ground.HissHertz).Times(Waver(1, 0.5f, 19, 13)), slides ? 0.55f : 0.14f)
      .Mix(Grains(ground.StonesPerSecond * (slides ? 2 : 1), 14, Pebble), ground.StoneGain)
      .Saturate(1.5f);
}

/// Sheet metal that rings at its own notes while it is dragged.
Signal Scrape(float lowestHertz, float grit) {
  // One friction signal drives all the bands, so they flare up and fade together. Its level sways
  // between 0 and 2. It is copied for each use, because Filter works in place.
  const Signal friction = Hiss(15).Times(Waver(1, 1, 33, 16));
  Signal scrape = Grains(160, 17, Pebble).Times(grit).Mix(Signal(friction).Filter(Pass::Band, lowestHertz * 5), 0.25f);
  // Ratios that are not whole multiples sound like metal, not like a musical note, and the high
  // resonance makes each band ring.
  for (const float ratio : {1.0f, 1.83f, 2.9f, 4.37f, 6.6f}) {
    scrape.Mix(Signal(friction).Filter(Pass::Band, Waver(lowestHertz * ratio, 0.03f, 4, int(ratio * 10)), 22), 1.8f);
  }
  return scrape.Saturate(2);
}

// Weight runs from 0 to 1. Heavier is lower, longer, more metallic and more distorted: 0.5 gives a
// thump of 97.5 Hz with a half-life of 28 ms.
Signal Knock(float weight) {
  return Thump(Lerp(125, 70, weight), Lerp(0.016f, 0.04f, weight))
      .Mix(Clang(Lerp(340, 220, weight), 0.02f, 18), 0.2f + 0.5f * weight, 0.008f)
      .Saturate(1 + weight);
}

Signal LightHit() { return Thump(120, 0.025f).Mix(Clang(310, 0.035f, 19), 0.8f).Reverberate(0.2f, 0.03f); }

/// Panels that fold one after another.
Signal Crumple(int folds, float seconds, std::uint64_t seed) {
  return Scatter(folds, seconds, seed, [](RandomStream& random) {
    const float hertz = random.Range(160.0f, 620.0f);
    return Clang(hertz, 0.022f, random.Bits());
  });
}

Signal MediumHit() {
  return Thump(85, 0.05f)
      .Mix(Clang(210, 0.07f, 20), 0.9f)
      .Mix(Crumple(10, 0.18f, 21), 0.9f)
      .Saturate(1.8f)
      .Reverberate(0.3f, 0.05f);
}

// The stones that fall afterwards are mixed in behind the saturation, so the blow does not distort
// them.
Signal HeavyHit() {
  return Thump(52, 0.1f)
      .Mix(Noise(0.5f, 22).Filter(Pass::Low, Glide(8000, 900, 0.05f)).Times(Decay(0.06f)), 0.9f)
      .Mix(Clang(135, 0.13f, 23), 0.9f)
      .Mix(Crumple(34, 0.5f, 24), 1.3f)
      .Saturate(2.2f)
      .Mix(Scatter(22, 1, 25, Pebble), 0.25f, 0.2f)
      .Reverberate(0.35f, 0.09f);
}

Signal SoftHit() { return Thump(95, 0.035f).Mix(Scatter(5, 0.08f, 26, Pebble), 0.5f).Saturate(1.5f); }

// The number of splinters is also the seed, so the sizes differ in pattern as well as density. The
// opening burst scales with the length, from a half-life of 16 ms at 0.35 s to 55 ms at 1.2 s.
Signal Glass(int splinters, float seconds) {
  return Noise(seconds, splinters)
      .Filter(Pass::High, 2400)
      .Times(Decay(seconds / 22, 0.0005f))
      .Mix(Scatter(splinters, seconds, splinters, Splinter), 0.9f, 0.01f)
      .Reverberate(0.25f, 0.04f);
}

}  // namespace

std::vector<SoundRecipe> VehicleSounds() {
  std::vector<SoundRecipe> sounds{
      Loop("vehicle_wind", 0.17f, Wind),
      Loop("roll_asphalt", 0.05f, RollOnAsphalt),
      Loop("skid_asphalt", 0.13f, Squeal),
      Loop("scrape_slow", 0.26f, [] { return Scrape(380, 1.2f); }),
      Loop("scrape_fast", 0.2f, [] { return Scrape(620, 0.6f); }),
      OneShot("knock_low", 0.3f, [] { return Knock(0); }),
      OneShot("knock_medium", 0.45f, [] { return Knock(0.5f); }),
      OneShot("knock_high", 0.6f, [] { return Knock(1); }),
      OneShot("hit_light", 0.55f, LightHit),
      OneShot("hit_medium", 0.8f, MediumHit),
      OneShot("hit_heavy", 0.95f, HeavyHit),
      OneShot("hit_soft", 0.55f, SoftHit),
      OneShot("glass_easy", 0.3f, [] { return Glass(12, 0.35f); }),
      OneShot("glass_medium", 0.42f, [] { return Glass(36, 0.7f); }),
      OneShot("glass_hard", 0.55f, [] { return Glass(90, 1.2f); }),
  };
  // The recipes keep a reference to the ground and run later. That works because LooseGrounds
  // lasts as long as the program; a table local to this function would be gone by then.
  for (const LooseGround& ground : LooseGrounds) {
    sounds.push_back(Loop(std::string("roll_") + ground.Name, 0.1f, [&] { return OverLooseGround(ground, false); }));
    sounds.push_back(Loop(std::string("skid_") + ground.Name, 0.15f, [&] { return OverLooseGround(ground, true); }));
  }
  return sounds;
}

}  // namespace wd
