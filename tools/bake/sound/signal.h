#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace wd {

inline constexpr int BakedSampleRate = 32000;

/// A value that may change over a sound's seconds: a number or a function.
struct Control {
  std::function<float(float seconds)> At;

  Control(float value) : At([value](float) { return value; }) {}
  template <std::invocable<float> Function>
  Control(Function function) : At(function) {}
};

/// Rises in `attack` seconds, then halves every `halfLife` seconds.
Control Decay(float halfLife, float attack = 0.002f);
/// Goes from one value toward another, halving the gap every `halfLife` seconds.
Control Glide(float from, float to, float halfLife);
/// A key held for `seconds`.
Control Held(float seconds, float attack, float release);

enum class Wave { Sine, Triangle, Saw, Square };
enum class Pass { Low, Band, High };

/// One channel of sound. Its operations chain: Noise(1).Filter(Pass::Low, 400).Times(Decay(0.1f)).
struct Signal {
  std::vector<float> Samples;

  explicit Signal(float seconds = 0) : Samples(IndexAt(seconds)) {}
  static std::size_t IndexAt(float seconds) { return std::size_t(std::lround(double(seconds) * BakedSampleRate)); }
  static float SecondsAt(std::size_t index) { return float(index) / BakedSampleRate; }

  float Peak() const;
  float Rms() const;

  Signal& Times(const Control& gain);
  /// `resonance` is the filter's Q.
  Signal& Filter(Pass pass, const Control& hertz, float resonance = 0.707f);
  /// Rounds off what would exceed 1; more drive is louder and dirtier.
  Signal& Saturate(float drive);
  /// Grows to hold the other.
  Signal& Mix(const Signal& other, float gain = 1, float atSeconds = 0);
  /// For loops: what runs over the end comes in at the start.
  Signal& MixAround(const Signal& other, float gain = 1, float atSeconds = 0);
  /// Adds a room whose sound halves every `halfLife` seconds.
  Signal& Reverberate(float wet, float halfLife);
  Signal& Normalize(float peak);
  /// Fades the last few milliseconds, so that it does not end in a click.
  Signal& Taper();
};

Signal Tone(Wave wave, const Control& hertz, float seconds);
Signal Noise(float seconds, std::uint64_t seed = 1);
/// Of a MIDI note number, where 69 is 440 Hz.
float HertzOf(float note);

AudioClip ToClip(const Signal& mono);
AudioClip ToClip(const Signal& left, const Signal& right);

}  // namespace wd
