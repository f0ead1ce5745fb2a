/*
 * Connects scene components to the audio system, which owns the playbacks and keeps their time. A
 * source holds just a weak pointer to its latest main playback; one-shots are not remembered here
 * and are found again through their source when StopAll runs. Deactivation stops both kinds.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace wd {

void AudioSource::Play(float delay) {
  // Replaces the previous main playback, even when the checks below then start nothing; one-shots
  // go on.
  if (const auto playing = _playback.lock()) AudioSystem::Get().Stop(*playing);
  // Not IsActive: another component's OnCreated may play it just before its own activation.
  if (!Clip || !IsEnabled() || !Owner().IsActive()) return;
  _playback = AudioSystem::Get().Start({.Source = this, .Clip = Clip, .Delay = delay});
}

void AudioSource::Stop() { AudioSystem::Get().StopAll(*this); }

bool AudioSource::IsPlaying() const {
  const auto playing = _playback.lock();
  // An ended playback can still exist until the system's next update removes it.
  return playing && !playing->IsOver;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip || !IsEnabled() || !Owner().IsActive()) return;
  AudioSystem::Get().Start({.Source = this, .Clip = clip, .IsOneShot = true, .VolumeScale = volumeScale});
}

AudioSource* AudioSource::PlayAtPoint(const AudioClipPtr& clip, Vec3 position, float volume) {
  if (!clip) return nullptr;
  Object& speaker = Object::Create("One-shot sound");
  speaker.SetPosition(position);
  speaker.Destroy(clip->Length() + 0.1f);
  auto& source = speaker.Add<AudioSource>();
  source.SpatialBlend = 1;
  source.PlayOneShot(clip, volume);
  return &source;
}

void AudioSource::OnActivated() {
  if (PlayOnActivate) Play();
}

void AudioSource::OnDeactivated() { Stop(); }

void AudioListener::OnActivated() { AudioSystem::Get().AddListener(*this); }

void AudioListener::OnDeactivated() { AudioSystem::Get().RemoveListener(*this); }

}  // namespace wd
