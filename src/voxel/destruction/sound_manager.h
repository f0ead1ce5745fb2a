#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace wd::Krumbel {

struct Sound {
  std::string name;
  AudioClipPtr clip;
  std::vector<Ref<AudioSource>> source;  // its live players
  std::string auth;                      // who started it last
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool use3Daudio = false;
  float maxDis = 100;        // m
  float pitchRandomize = 0;  // to either side
  std::shared_ptr<MixerGroup> group;
};

/// Plays the voxel objects' sounds by name, and outlives its scene. An unknown name is warned of.
class SoundManager : public Component {
 public:
  static inline Ref<SoundManager> instance;

  std::vector<Sound> sounds;

  /// Without `ignoreExisting`, a sound that still plays is not started again.
  void Play(std::string_view name, std::string auth, bool ignoreExisting = true);
  void Play(std::string_view name, std::string auth, bool ignoreExisting, Vec3 pos, bool pitchRandomize,
            float volumescale);
  /// With `auth`, only when that owner started it last.
  void Stop(std::string_view name, std::optional<std::string_view> auth = {});
  bool IsPlaying(std::string_view name) { return IsPlayingArray({std::string(name)}); }
  bool IsPlayingArray(const std::vector<std::string>& names);

  void OnCreated() override;

 private:
  /// With its dead sources pruned.
  Sound* Find(std::string_view name);
  /// The new player; null when the sound is not to start.
  AudioSource* AddPlayer(Sound* sound, std::string auth, bool ignoreExisting);
};

}  // namespace wd::Krumbel
