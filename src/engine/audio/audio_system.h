#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/current.h"

namespace wd {

/// One clip on its way through one source. It keeps time by itself, and borrows a voice only while it can be heard.
struct Playback {
  Ref<AudioSource> Source;
  AudioClipPtr Clip;
  bool IsOneShot = false;
  float VolumeScale = 1;
  float Delay = 0;     // s
  float Position = 0;  // s
  bool IsFresh = true;
  bool IsOver = false;
  std::optional<Mixer::Voice> Voice;
};

class AudioSystem : public Current<AudioSystem> {
 public:
  explicit AudioSystem(AudioOutput output);

  std::weak_ptr<Playback> Start(Playback playback);
  void Stop(Playback& playback);
  void StopAll(const AudioSource& source);
  void AddListener(AudioListener& listener) { _listeners.push_back(&listener); }
  void RemoveListener(AudioListener& listener) { std::erase(_listeners, &listener); }

  void SetPaused(bool paused);
  void Update();

  std::size_t PlaybackCount() const { return _playbacks.size(); }
  /// The next `seconds` of the mix, left and right interleaved. Only for AudioOutput::Loopback.
  std::vector<float> Render(float seconds);

 private:
  void Advance(Playback& playback);
  void Sound(Playback& playback, const Pose& listener);
  void Silence(Playback& playback);

  std::unique_ptr<Mixer> _mixer;
  std::vector<std::shared_ptr<Playback>> _playbacks;
  std::vector<AudioListener*> _listeners;
  bool _isPaused = false;
};

}  // namespace wd
