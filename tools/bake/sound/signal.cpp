/*
 * Generates and shapes mono signals sample by sample, and turns them into 16-bit clips. Tone and
 * Noise make the raw material, controls such as Decay and Glide give values over time, and the
 * methods of Signal change the samples in place and return the signal for chaining. The order of a
 * chain matters: a control counts seconds from the signal's start and touches only what has been
 * mixed in so far.
 */
#include "bake/sound/signal.h"

#include "engine/core/random.h"

namespace wd {
namespace {

/// Rounds off a wave's jump over two samples, which keeps its overtones from folding back as noise.
float SmoothedJump(float phase, float step) {
  // At phase 0 this gives -1, which lifts the saw from -1 to 0, the middle of its jump. The other
  // side meets it there.
  if (phase < step) return -Square(1 - phase / step);
  return phase > 1 - step ? Square(1 + (phase - 1) / step) : 0;
}

float Sawtooth(float phase, float step) { return 2 * phase - 1 - SmoothedJump(phase, step); }

float SampleOf(Wave wave, float phase, float step) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * Pi * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(Repeat(phase + 0.25f, 1) - 0.5f);
    case Wave::Saw:
      return Sawtooth(phase, step);
    case Wave::Square:
      // The difference of two saws half a cycle apart is flat: -1 in the first half and 1 in the
      // second.
      return Sawtooth(phase, step) - Sawtooth(Repeat(phase + 0.5f, 1), step);
  }
  return 0;
}

// The clamp keeps the cast within 16 bits: 1.2 becomes 32767, and -1 becomes -32767.
std::int16_t ToPcm(float sample) { return std::int16_t(std::lround(Clamp(sample, -1, 1) * 32767)); }

}  // namespace

// Halving starts only once the attack is over, so the level is exactly 1 at that moment. The
// attack must be above zero, as it is a divisor.
Control Decay(float halfLife, float attack) {
  return [=](float t) { return Clamp01(t / attack) * std::exp2(-std::max(0.0f, t - attack) / halfLife); };
}

Control Glide(float from, float to, float halfLife) {
  return [=](float t) { return to + (from - to) * std::exp2(-t / halfLife); };
}

// Squaring makes the release drop quickly at first: halfway through, a quarter of the level is
// left.
Control Held(float seconds, float attack, float release) {
  return [=](float t) { return Clamp01(t / attack) * Square(1 - InverseLerp(seconds, seconds + release, t)); };
}

float Signal::Peak() const {
  float peak = 0;
  for (float sample : Samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Signal::Rms() const {
  double energy = 0;
  for (float sample : Samples) energy += Square(sample);
  return Samples.empty() ? 0 : float(std::sqrt(energy / double(Samples.size())));
}

Signal& Signal::Times(const Control& gain) {
  for (std::size_t i = 0; i < Samples.size(); ++i) Samples[i] *= gain.At(SecondsAt(i));
  return *this;
}

/// A state-variable filter, which stays stable while its frequency sweeps.
Signal& Signal::Filter(Pass pass, const Control& hertz, float resonance) {
  constexpr std::size_t SamplesPerTuning = 16;
  const float damping = 1 / resonance;
  float tuning = 0, bandState = 0, lowState = 0;
  for (std::size_t i = 0; i < Samples.size(); ++i) {
    // Retuning each 16 samples, or every 0.5 ms, saves a call of the control and a tangent for the
    // others. The limit of 0.48 stays below half the sample rate, where the tangent runs to
    // infinity.
    if (i % SamplesPerTuning == 0) tuning = std::tan(Pi * Clamp(hertz.At(SecondsAt(i)) / BakedSampleRate, 0, 0.48f));
    const float high = (Samples[i] - (damping + tuning) * bandState - lowState) / (1 + tuning * (tuning + damping));
    const float band = bandState + tuning * high, low = lowState + tuning * band;
    bandState = band + tuning * high;
    lowState = low + tuning * band;
    // The band output is scaled by the damping, so a higher resonance narrows the band without
    // raising its peak.
    Samples[i] = pass == Pass::Low ? low : pass == Pass::Band ? band * damping : high;
  }
  return *this;
}

Signal& Signal::Saturate(float drive) {
  for (float& sample : Samples) sample = std::tanh(sample * drive);
  return *this;
}

// Growing first means that nothing wraps in MixAround. To mix a signal into itself at a later
// time, pass a copy, because the resize would lengthen other as well.
Signal& Signal::Mix(const Signal& other, float gain, float atSeconds) {
  Samples.resize(std::max(Samples.size(), IndexAt(atSeconds) + other.Samples.size()));
  return MixAround(other, gain, atSeconds);
}

// Never changes the length. The signal must have samples if other has any, since the wrap divides
// by its size.
Signal& Signal::MixAround(const Signal& other, float gain, float atSeconds) {
  std::size_t at = IndexAt(atSeconds);
  for (float sample : other.Samples) {
    if (at >= Samples.size()) at %= Samples.size();
    Samples[at++] += sample * gain;
  }
  return *this;
}

// Six feedback echoes with unrelated delays blur into a room. Each loses level in proportion to
// its delay, so that they fade together: a delay of half the half-life keeps 0.71 per pass. The
// added six half-lives let the tail fall to 1/64.
Signal& Signal::Reverberate(float wet, float halfLife) {
  Samples.resize(Samples.size() + IndexAt(halfLife * 6));
  Signal room;
  for (float delay : {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0671f}) {
    const std::size_t lag = IndexAt(delay);
    const float feedback = std::exp2(-delay / halfLife);
    Signal echoes;
    echoes.Samples.resize(Samples.size());
    for (std::size_t i = lag; i < Samples.size(); ++i)
      echoes.Samples[i] = (Samples[i - lag] + echoes.Samples[i - lag]) * feedback;
    room.Mix(echoes, 1.0f / 6);
  }
  return Mix(room.Filter(Pass::Low, 3500), wet);
}

// The floor keeps silence silent, where its peak of 0 would otherwise be a divisor.
Signal& Signal::Normalize(float peak) { return Times(peak / std::max(Peak(), 1e-6f)); }

Signal& Signal::Taper() {
  const float length = SecondsAt(Samples.size()), fade = std::min(0.03f, length / 4);
  return Times([=](float t) { return Clamp01((length - t) / fade); });
}

Signal Tone(Wave wave, const Control& hertz, float seconds) {
  Signal tone(seconds);
  // Adding up steps keeps the wave continuous while the pitch changes. The phase is wrapped into 0
  // to 1, as SampleOf expects.
  double phase = 0;
  for (std::size_t i = 0; i < tone.Samples.size(); ++i) {
    const float step = hertz.At(Signal::SecondsAt(i)) / BakedSampleRate;
    tone.Samples[i] = SampleOf(wave, float(phase), step);
    phase += step;
    phase -= std::floor(phase);
  }
  return tone;
}

Signal Noise(float seconds, std::uint64_t seed) {
  RandomStream random(seed);
  Signal noise(seconds);
  for (float& sample : noise.Samples) sample = random.Range(-1.0f, 1.0f);
  return noise;
}

float HertzOf(float note) { return 440 * std::exp2((note - 69) / 12); }

AudioClip ToClip(const Signal& mono) {
  AudioClip clip{.SampleRate = BakedSampleRate};
  for (float sample : mono.Samples) clip.Samples.push_back(ToPcm(sample));
  return clip;
}

// Samples alternate left and right. Both sides must have the same length, because the left one
// sets the count.
AudioClip ToClip(const Signal& left, const Signal& right) {
  AudioClip clip{.SampleRate = BakedSampleRate, .Channels = 2};
  for (std::size_t i = 0; i < left.Samples.size(); ++i) {
    clip.Samples.insert(clip.Samples.end(), {ToPcm(left.Samples[i]), ToPcm(right.Samples[i])});
  }
  return clip;
}

}  // namespace wd
