/*
 * Synthesises the one-off sounds of explosions, splashes, crashes and falling things. A builder
 * starts from noise or a thump, mixes in debris at small delays and in most cases ends in a
 * reverberation, whose tail lengthens the sound. EventSounds pairs the builders with names and
 * passes them on uncalled, as functions.
 */
#include "bake/sound/catalogue.h"
#include "bake/sound/impacts.h"

namespace wd {
namespace {

using namespace Impacts;

// The blast is boosted and saturated before the pebbles and splinters come in, so the debris stays
// undistorted on top of the squashed boom.
Signal Explosion() {
  return Noise(2.4f)
      .Filter(Pass::Low, Glide(7000, 220, 0.13f))
      .Times(Decay(0.38f))
      .Times(2.5f)
      .Mix(Thump(42, 0.22f), 1.2f)
      .Mix(Clang(210, 0.12f, 1), 0.5f, 0.02f)
      .Saturate(1.6f)
      .Mix(Scatter(40, 1.6f, 2, Pebble), 0.25f, 0.15f)
      .Mix(Scatter(30, 1.1f, 3, Splinter), 0.1f, 0.1f)
      .Reverberate(0.4f, 0.14f);
}

// The noise band sweeps upward, from 900 toward 3200 Hz, and the 25 ms attack keeps the water from
// starting as sharply as a blow.
Signal Splash() {
  return Noise(2)
      .Filter(Pass::Band, Glide(900, 3200, 0.12f), 0.5f)
      .Times(Decay(0.24f, 0.025f))
      .Mix(Thump(65, 0.08f), 0.5f)
      .Mix(Scatter(70, 1.7f, 4, Bubble), 0.3f, 0.2f)
      .Reverberate(0.3f, 0.08f);
}

Signal Crash() {
  return Thump(70, 0.07f)
      .Mix(Clang(170, 0.09f, 5), 1.1f)
      .Mix(Scatter(16, 0.3f, 6, Pebble), 0.7f)
      .Saturate(2)
      .Mix(Scatter(26, 0.7f, 7, Splinter), 0.22f, 0.03f)
      .Reverberate(0.3f, 0.08f);
}

Signal BodyFall() {
  return Thump(85, 0.035f).Mix(Thump(120, 0.025f), 0.5f, 0.09f).Mix(Scatter(7, 0.22f, 8, Pebble), 0.35f);
}

// Three thumps at 0, 1.1 and 1.9 s, each quieter than the last, let it come down in stages. The
// reverberation adds 6 * 0.12 = 0.72 s to the 4.5 s of noise.
Signal Collapse() {
  return Noise(4.5f, 9)
      .Filter(Pass::Low, Glide(900, 110, 0.5f))
      .Times(Decay(0.9f, 0.02f))
      .Times(4)
      .Mix(Thump(48, 0.16f))
      .Mix(Thump(55, 0.12f), 0.6f, 1.1f)
      .Mix(Thump(45, 0.14f), 0.45f, 1.9f)
      .Mix(Scatter(260, 3.8f, 10, Pebble), 1.3f)
      .Saturate(1.2f)
      .Reverberate(0.4f, 0.12f);
}

Signal BreakingBricks() {
  return Thump(62, 0.06f)
      .Mix(Noise(0.5f, 11).Filter(Pass::Low, Glide(4500, 400, 0.05f)).Times(Decay(0.06f)), 1.4f)
      .Mix(Scatter(24, 0.2f, 12, Pebble), 1.1f)
      .Saturate(1.8f)
      .Mix(Scatter(60, 1, 13, Pebble), 0.55f, 0.08f)
      .Reverberate(0.25f, 0.07f);
}

Signal Bomb() {
  return Noise(1.6f, 14)
      .Filter(Pass::Low, Glide(6000, 160, 0.07f))
      .Times(Decay(0.22f))
      .Times(2.5f)
      .Mix(Thump(50, 0.16f), 1.4f)
      .Saturate(1.8f)
      .Reverberate(0.4f, 0.12f);
}

}  // namespace

std::vector<SoundRecipe> EventSounds() {
  return {OneShot("sfx_car_explosion", 0.8f, Explosion),
          OneShot("sfx_car_falling_water", 0.75f, Splash),
          OneShot("sfx_car_crash", 0.8f, Crash),
          OneShot("sfx_body_fall", 0.6f, BodyFall),
          OneShot("sfx_demolition", 0.75f, Collapse),
          OneShot("Destruction1", 0.6f, BreakingBricks),
          OneShot("Bomb", 0.8f, Bomb)};
}

}  // namespace wd
