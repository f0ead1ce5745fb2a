/*
 * Keeps each playback's time on the engine's own clock and lends it a mixer voice while it is loud
 * enough to hear. Update drops playbacks whose source is gone, silences held ones, advances the
 * rest and then starts or adjusts their voices. Position is the truth: a playback that lost its
 * voice gets a new one at the place it has reached by then.
 */
#include "engine/audio/audio_system.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace wd {
namespace {

constexpr float QuietestGain = 0.001f;
constexpr float PanningDistance = 3;  // m; nearer sounds surround the listener instead of jumping from ear to ear

// The lower limit keeps the clock and the voice moving for tiny pitches; zero and below are dealt
// with by IsHeld.
float PitchOf(const Playback& playback) { return Clamp(playback.Source->Pitch, 0.01f, 10); }

bool Loops(const Playback& playback) { return playback.Source->Loop && !playback.IsOneShot; }

bool IsHeld(const Playback& playback) {
  return playback.Source->Pitch <= 0 || (playback.Source->FollowsTimeScale && Time::Scale() == 0);
}

Mixer::Controls ControlsOf(const Playback& playback, const Pose& listener) {
  const AudioSource& source = *playback.Source;
  const Vec3 offset = listener.InverseTransformPoint(source.Owner().Position());
  const float distance = glm::length(offset);
  const float rollOff = 1 - InverseLerp(source.MinDistance, source.MaxDistance, distance);
  const float volume = Clamp01(source.Volume) * playback.VolumeScale * (source.Group ? source.Group->Volume : 1);
  const float panning = source.SpatialBlend * Clamp01(distance / PanningDistance);
  // With the default distances, a sound 52.5 m away has a roll-off of 0.5: full blend halves its
  // gain, and a blend of 0.5 gives 0.75.
  return {volume * Lerp(1, rollOff, source.SpatialBlend), PitchOf(playback), Loops(playback),
          Lerp(Axis::Forward, Normalized(offset), panning)};
}

}  // namespace

AudioSystem::AudioSystem(AudioOutput output) : _mixer(Mixer::Open(output)) {
  if (!_mixer && output != AudioOutput::None) Log::Warning("There is no sound device; the game runs silent");
}

std::weak_ptr<Playback> AudioSystem::Start(Playback playback) {
  return _playbacks.emplace_back(std::make_shared<Playback>(std::move(playback)));
}

void AudioSystem::Stop(Playback& playback) {
  Silence(playback);
  playback.IsOver = true;
}

void AudioSystem::StopAll(const AudioSource& source) {
  for (const auto& playback : _playbacks) {
    if (playback->Source.Get() == &source) Stop(*playback);
  }
}

void AudioSystem::SetPaused(bool paused) {
  _isPaused = paused;
  if (!paused) return;
  // Nothing resumes here when the pause ends; the next Update starts the voices again.
  for (const auto& playback : _playbacks) Silence(*playback);
}

void AudioSystem::Update() {
  const Pose listener = _listeners.empty() ? Pose{} : _listeners.back()->Owner().WorldPose();
  for (const auto& playback : _playbacks) {
    // Must come before IsHeld, which reads the source. Removal waits until after the loop, so
    // iteration is not disturbed.
    if (!playback->Source) Stop(*playback);
    if (playback->IsOver) continue;
    if (_isPaused || IsHeld(*playback)) {
      Silence(*playback);
      continue;
    }
    // The first update does not advance a new playback, so it sounds from its very start. One that
    // is held stays fresh until it is let go.
    if (!std::exchange(playback->IsFresh, false)) Advance(*playback);
    if (_mixer && !playback->IsOver && playback->Delay <= 0) Sound(*playback, listener);
  }
  std::erase_if(_playbacks, [](const auto& playback) { return playback->IsOver; });
}

void AudioSystem::Advance(Playback& playback) {
  if (playback.Delay > 0) {
    playback.Delay -= Time::RealDelta();
    // The frame that uses up the delay leaves Position at 0; what it overshoots is not carried
    // over.
    return;
  }
  playback.Position += Time::RealDelta() * PitchOf(playback);
  const float length = playback.Clip->Length();
  if (playback.Position < length) return;
  // An empty clip ends even when it should loop, as there is no length to wrap by. Otherwise 2.1 s
  // into a 2 s clip becomes 0.1 s.
  if (Loops(playback) && length > 0) {
    playback.Position = Repeat(playback.Position, length);
    return;
  }
  playback.IsOver = true;
  if (!playback.Voice) return;
  // Released, not stopped, so the voice may play out a tail that the device has not reached yet.
  _mixer->Release(*playback.Voice);
  playback.Voice.reset();
}

void AudioSystem::Sound(Playback& playback, const Pose& listener) {
  const Mixer::Controls controls = ControlsOf(playback, listener);
  // Written as a negation so that a gain that is not a number counts as silence, too.
  if (!(controls.Gain >= QuietestGain)) {
    Silence(playback);
  } else if (playback.Voice) {
    _mixer->Adjust(*playback.Voice, controls);
  } else {
    // May come back empty when all voices are in use; the next update then tries again.
    playback.Voice = _mixer->Start(playback.Clip, playback.Position, controls);
  }
}

void AudioSystem::Silence(Playback& playback) {
  if (playback.Voice) _mixer->Stop(*playback.Voice);
  playback.Voice.reset();
}

std::vector<float> AudioSystem::Render(float seconds) {
  if (!_mixer) throw std::logic_error("there is no loopback device to render from");
  return _mixer->Render(int(std::lround(seconds * Mixer::SampleRate)));
}

}  // namespace wd
