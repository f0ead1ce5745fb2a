/*
 * Makes the short sounds of buttons, windows, purchases and the end of a game. Phrase lays
 * instrument notes out in time to form small tunes, while Pop and Swish shape tones and noise
 * directly. InterfaceSounds lists them as functions under their names, with lambdas that fill in
 * the frequencies.
 */
#include "bake/sound/catalogue.h"
#include "bake/sound/instruments.h"

namespace wd {
namespace {

struct Note {
  float Pitch, Start, Length;
};

// Mix lengthens the phrase as needed, so notes may overlap, share a start to form a chord, or come
// in any order. A note rings on past its Length by the instrument's own release.
Signal Phrase(Instruments::Melodic instrument, std::initializer_list<Note> notes) {
  Signal phrase;
  for (const Note& note : notes) phrase.Mix(instrument(note.Pitch, note.Length), 1, note.Start);
  return phrase;
}

Signal Pop(float hertz) {
  return Tone(Wave::Sine, Glide(hertz * 0.6f, hertz, 0.008f), 0.14f)
      .Times(Decay(0.018f))
      .Mix(Noise(0.02f).Filter(Pass::Band, 3000).Times(Decay(0.002f, 0.0005f)), 0.4f);
}

// The 60 ms attack makes the noise swell instead of strike. Raising or lowering the band decides
// whether it seems to open or close, and a quiet sine follows the same direction an octave or more
// below.
Signal Swish(float fromHertz, float toHertz) {
  return Noise(0.3f)
      .Filter(Pass::Band, Glide(fromHertz, toHertz, 0.08f), 2)
      .Times(Decay(0.04f, 0.06f))
      .Mix(Tone(Wave::Sine, Glide(fromHertz / 2, toHertz / 3, 0.08f), 0.3f).Times(Decay(0.04f, 0.03f)), 0.25f);
}

Signal Coins() {
  return Phrase(Instruments::Bell, {{84, 0, 0.05f}, {88, 0.06f, 0.05f}, {91, 0.12f, 0.05f}, {96, 0.18f, 0.2f}})
      .Reverberate(0.4f, 0.08f);
}

// The last chord, its bells, the cymbal and the kick meet at 0.91 s, so a change of timing has to
// move them together.
Signal Fanfare() {
  return Phrase(Instruments::Brass, {{62, 0, 0.1f},
                                     {66, 0.13f, 0.1f},
                                     {69, 0.26f, 0.1f},
                                     {74, 0.39f, 0.22f},
                                     {71, 0.65f, 0.1f},
                                     {73, 0.78f, 0.1f},
                                     {74, 0.91f, 0.9f},
                                     {78, 0.91f, 0.9f},
                                     {69, 0.91f, 0.9f},
                                     {50, 0.91f, 0.9f}})
      .Mix(Phrase(Instruments::Bell, {{86, 0.91f, 0.1f}, {90, 1.02f, 0.1f}, {93, 1.13f, 0.1f}, {98, 1.24f, 0.4f}}),
           0.45f)
      .Mix(Instruments::Cymbal(), 0.45f, 0.91f)
      .Mix(Instruments::Kick(), 1, 0.91f)
      .Reverberate(0.5f, 0.12f);
}

// The filter sweeps over the whole phrase and not over each note, so later notes are duller: by
// 0.81 s the cutoff is down to about 1600 Hz.
Signal Lament() {
  return Phrase(Instruments::Brass,
                {{64, 0, 0.2f}, {60, 0.27f, 0.2f}, {59, 0.54f, 0.2f}, {57, 0.81f, 0.8f}, {45, 0.81f, 0.8f}})
      .Filter(Pass::Low, Glide(3000, 700, 0.6f))
      .Reverberate(0.4f, 0.1f);
}

}  // namespace

std::vector<SoundRecipe> InterfaceSounds() {
  return {
      OneShot("sfx_button_low", 0.5f, [] { return Pop(520); }),
      OneShot("sfx_button_high", 0.5f, [] { return Pop(880); }),
      OneShot("sfx_open", 0.4f, [] { return Swish(600, 2600); }),
      OneShot("sfx_close", 0.4f, [] { return Swish(2400, 500); }),
      OneShot("sfx_popup_show", 0.45f, [] { return Swish(700, 3000).Mix(Instruments::Bell(79, 0.05f), 0.25f, 0.08f); }),
      OneShot("sfx_purchase", 0.55f, Coins),
      OneShot("sfx_victory", 0.75f, Fanfare),
      OneShot("sfx_lose", 0.55f, Lament)};
}

}  // namespace wd
