#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace wd::Varnok {

/// Plays a scene's sounds and music by name, under the player's stored switches. One-shot sounds need the pool
/// "Pool_Sound" with an item "sound_pool" that carries an AudioSource.
class SoundManager : public Component {
 public:
  static constexpr std::string_view PlayerItem = "sound_pool";

  float volume = 1;
  float volumeMusic = 1;
  bool debugLevel = false;  // logs what a switch refuses
  std::vector<AudioClipPtr> musics;
  std::vector<AudioClipPtr> sounds;
  std::vector<Ref<AudioSource>> musicList;  // one for each music played so far

  /// Null when the scene has none.
  static Ref<SoundManager> Instance();

  void PlayMusic(std::string_view musicName) { PlayMusic(musicName, volumeMusic); }
  /// With `isReload`, the music that plays goes on beside it.
  void PlayMusic(std::string_view musicName, float vol, bool isReload = false);
  bool IsMusicPlay(std::string_view music) const;
  /// These two restart a stopped music: the first under the music switch, the second under the sound switch.
  void ReplayMusic(std::string_view music);
  void PlayContinue(std::string_view music);
  void StopMusic(std::string_view music);
  void StopAllMusic();

  /// An unknown name plays nothing.
  void PlaySound(std::string_view soundName) { PlaySound(soundName, volume); }
  void PlaySound(std::string_view soundName, float vol);
  void PlaySoundDelay(std::string_view soundName, float delay);
  void PlaySoundAtPosition(std::string_view soundName, Vec3 position, float vol);
  static void PlaySoundOneShot(AudioSource& source, const AudioClipPtr& clip);
  static Routine TimeSoundRoutine(float time, std::function<void()> callback);
  static void PlayVibration();

  static bool IsMusicOn();
  static bool IsSoundOn();
  static bool IsVibrationOn();
  /// Starts no music: the next PlayMusic does.
  static void MusicOn();
  void MusicOff();
  static void SoundOn();
  static void SoundOff();
  static void VibrationOn();
  static void VibrationOff();

 private:
  AudioSource* FindMusic(std::string_view music) const;
  AudioSource& AddMusic(const AudioClipPtr& clip);
  void Restart(std::string_view music);
  bool AllowsSound(std::string_view soundName) const;
  /// A pooled source with that clip, due back once it has played. Null for an unknown name.
  AudioSource* BorrowPlayer(std::string_view soundName, Vec3 position, float delay) const;

  static inline Ref<SoundManager> ins;
};

}  // namespace wd::Varnok
