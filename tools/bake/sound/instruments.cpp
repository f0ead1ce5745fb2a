/*
 * Builds the melodic instruments and the drums from tones and noise. A melodic note is generated
 * longer than asked, by the same time that Held then takes to release it, so the two numbers must
 * change together. Drums take no length: they die away by their own decay and end in a taper.
 */
#include "bake/sound/instruments.h"

namespace wd::Instruments {
namespace {

/// The vibrato sets in only on a note that is held.
Control Sung(float note) {
  return [hertz = HertzOf(note)](float t) {
    return hertz * (1 + 0.006f * InverseLerp(0.15f, 0.4f, t) * std::sin(2 * Pi * 5.5f * t));
  };
}

// The two saws lie 0.14 semitones apart and beat slowly against each other, about 3.6 times a
// second at note 69. Halving the sum brings it back to the level of one saw.
Signal DetunedSaws(float note, float seconds) {
  return Tone(Wave::Saw, Sung(note - 0.07f), seconds).Mix(Tone(Wave::Saw, Sung(note + 0.07f), seconds)).Times(0.5f);
}

}  // namespace

// The saw climbs from -1, so its fundamental is a sine turned upside down. The negative gain on
// the sine therefore strengthens the fundamental, where a positive one would weaken it.
Signal Bass(float note, float seconds) {
  const float hertz = HertzOf(note), length = seconds + 0.04f;
  return Tone(Wave::Saw, hertz, length)
      .Filter(Pass::Low, Glide(1500, 380, 0.06f), 1.3f)
      .Mix(Tone(Wave::Sine, hertz, length), -0.6f)
      .Times(Held(seconds, 0.004f, 0.04f));
}

Signal Pad(float note, float seconds) {
  return DetunedSaws(note, seconds + 0.2f)
      .Filter(Pass::Low, Glide(3000, 1300, 0.12f))
      .Times(Held(seconds, 0.012f, 0.2f));
}

Signal Pluck(float note, float seconds) {
  return Tone(Wave::Square, HertzOf(note), seconds + 0.2f)
      .Filter(Pass::Low, Glide(5000, 800, 0.05f))
      .Times(Decay(0.1f))
      .Times(Held(seconds, 0.002f, 0.2f));
}

// The upper partials fade sooner than the lowest, so the strike is bright and the ring is pure.
// The factor 4.02 is kept off a whole number to avoid a plain harmonic.
Signal Bell(float note, float seconds) {
  const float hertz = HertzOf(note), length = seconds + 0.5f;
  return Tone(Wave::Sine, hertz, length)
      .Mix(Tone(Wave::Sine, hertz * 2, length).Times(Decay(0.12f)), 0.4f)
      .Mix(Tone(Wave::Sine, hertz * 4.02f, length).Times(Decay(0.04f)), 0.3f)
      .Times(Decay(0.25f))
      .Times(Held(seconds, 0.002f, 0.5f));
}

// The cutoff follows the pitch: it starts at 2 times the note, reaches 6.25 times at 0.05 s and
// settles at 4.5 times from 0.4 s on.
Signal Brass(float note, float seconds) {
  const Control swell = [hertz = HertzOf(note)](float t) {
    return hertz * (2 + 4.5f * Clamp01(t / 0.05f) - 2 * Clamp01(t / 0.4f));
  };
  return DetunedSaws(note, seconds + 0.1f).Filter(Pass::Low, swell, 1.1f).Times(Held(seconds, 0.012f, 0.1f));
}

Signal Whistle(float note, float seconds) {
  const float length = seconds + 0.08f;
  return Tone(Wave::Triangle, Sung(note), length)
      .Mix(Tone(Wave::Square, Sung(note), length).Filter(Pass::Low, 2500), -0.2f)
      .Times(Held(seconds, 0.01f, 0.08f));
}

// The filter follows the saturation to dull the overtones that the distortion adds.
Signal Overdrive(float note, float seconds) {
  const float length = seconds + 0.08f;
  return DetunedSaws(note, length)
      .Mix(Tone(Wave::Saw, Sung(note - 12), length), 0.6f)
      .Saturate(4)
      .Filter(Pass::Low, 2800, 1.2f)
      .Times(Held(seconds, 0.005f, 0.08f))
      .Times(0.6f);
}

Signal Kick() {
  return Tone(Wave::Sine, Glide(190, 50, 0.018f), 0.35f).Times(Decay(0.06f, 0.001f)).Saturate(1.8f).Taper();
}

Signal Snare() {
  return Noise(0.3f)
      .Filter(Pass::Band, 2600, 0.5f)
      .Times(Decay(0.04f))
      .Mix(Tone(Wave::Triangle, Glide(260, 180, 0.015f), 0.3f).Times(Decay(0.028f)), 0.6f)
      .Taper();
}

Signal Hat() { return Noise(0.08f, 2).Filter(Pass::High, 7500).Times(Decay(0.011f, 0.001f)).Taper(); }

Signal OpenHat() { return Noise(0.3f, 3).Filter(Pass::High, 6500).Times(Decay(0.05f)).Taper(); }

Signal Cymbal() { return Noise(2, 4).Filter(Pass::High, 4500).Times(Decay(0.3f)).Taper(); }

}  // namespace wd::Instruments
