#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

namespace wd {

struct Playback;

/// A volume shared by the sources that play into it.
struct MixerGroup {
  std::string Name;
  float Volume = 1;
};

/// Plays clips at its object's position. Its fields may change while it plays. Deactivating it stops all its sounds.
class AudioSource : public Component {
 public:
  AudioClipPtr Clip;  // taken by the next Play
  std::shared_ptr<MixerGroup> Group;
  float Volume = 1;
  float Pitch = 1;  // at 0 it stands still, in silence
  bool Loop = false;
  bool PlayOnActivate = false;
  bool FollowsTimeScale = false;  // falls silent while game time stands still
  float SpatialBlend = 0;         // 0 sounds the same everywhere; 1 comes from its place and fades with distance
  float MinDistance = 5;          // m; full volume up to here, then falling linearly
  float MaxDistance = 100;        // m; silent from here

  /// From the start, after `delay` seconds. Does nothing without a clip or while inactive.
  void Play(float delay = 0);
  /// Stops the one-shots too.
  void Stop();
  /// Whether `Clip` plays, by the engine's clock: the answer is the same without a sound device.
  bool IsPlaying() const;
  /// Plays a clip once, over whatever else plays. A null clip is silence.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

  /// Plays a clip once from an object of its own, which goes when the clip ends. Null without a clip.
  static AudioSource* PlayAtPoint(const AudioClipPtr& clip, Vec3 position, float volume = 1);

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  Transient<std::weak_ptr<Playback>> _playback;
};

/// The ears. Of several active listeners the one activated last hears; with none, the origin does.
class AudioListener : public Component {
 public:
  void OnActivated() override;
  void OnDeactivated() override;
};

}  // namespace wd
