/*
 * Plays music and sounds by clip name, as far as the stored switches allow. Each piece of music
 * gets a lasting child object with its own source, made on first use and kept in musicList. Sounds
 * borrow a player from a pool, which takes it back by a timer. The switches are read from
 * StoredSettings at each call, so a change counts from the next call on.
 */
#include "framework/sound/sound_manager.h"

#include "engine/core/log.h"
#include "engine/io/stored_settings.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "framework/utils/pool_utils.h"
#include "framework/utils/routine_utils.h"

namespace wd::Varnok {
namespace {

constexpr std::string_view MusicKey = "music";
constexpr std::string_view SoundKey = "sound";
constexpr std::string_view VibrationKey = "vibration";
constexpr float PlayerReturnMargin = 0.15f;  // s after the clip's end

AudioClipPtr FindClip(const std::vector<AudioClipPtr>& clips, std::string_view name) {
  // Empty slots in the list are skipped; of clips that share a name, the first wins.
  const auto found = std::ranges::find_if(clips, [&](const AudioClipPtr& clip) { return clip && clip->Name == name; });
  return found == clips.end() ? nullptr : *found;
}

}  // namespace

// Searches the scene again while there is none, and creates nothing, so the result can be null.
Ref<SoundManager> SoundManager::Instance() {
  if (!ins) ins = Scene::Find<SoundManager>();
  return ins;
}

void SoundManager::PlayMusic(std::string_view musicName, float vol, bool isReload) {
  if (!IsMusicOn()) {
    if (debugLevel) Log::Info("[SoundManager.class] - Is Music Off : {}", musicName);
    return;
  }
  // Music that already plays goes on as it is: `vol` is not applied, and other music is not
  // stopped.
  if (IsMusicPlay(musicName)) return;
  const AudioClipPtr clip = FindClip(musics, musicName);
  if (!clip) return Log::Error("There is no music named \"{}\"", musicName);

  // With isReload set, other music keeps playing beneath the new one.
  if (!isReload) StopAllMusic();
  AudioSource* source = FindMusic(musicName);
  // A source from an earlier play is used again, so each name has one source at most.
  if (!source) source = &AddMusic(clip);
  source->Volume = vol;
  source->Loop = true;
  source->Play();
}

bool SoundManager::IsMusicPlay(std::string_view music) const {
  const AudioSource* source = FindMusic(music);
  return source && source->IsPlaying();
}

void SoundManager::ReplayMusic(std::string_view music) {
  if (IsMusicOn()) Restart(music);
}

void SoundManager::PlayContinue(std::string_view music) {
  if (IsSoundOn()) Restart(music);
}

void SoundManager::StopMusic(std::string_view music) {
  if (AudioSource* source = FindMusic(music)) source->Stop();
}

void SoundManager::StopAllMusic() {
  for (const auto& source : musicList) source->Stop();
}

AudioSource* SoundManager::FindMusic(std::string_view music) const {
  // The name of the source's object is the key, which is why AddMusic names the child after the
  // clip.
  const auto found = std::ranges::find_if(musicList, [&](const auto& source) { return source->Owner().Name == music; });
  return found == musicList.end() ? nullptr : found->Get();
}

AudioSource& SoundManager::AddMusic(const AudioClipPtr& clip) {
  auto& source = Owner().AddChild(clip->Name).Add<AudioSource>();
  source.Clip = clip;
  musicList.emplace_back(source);
  return source;
}

void SoundManager::Restart(std::string_view music) {
  // Touches only music that PlayMusic has started before, and leaves its volume and loop as they
  // were. Music that is playing is not restarted.
  if (AudioSource* source = FindMusic(music); source && !source->IsPlaying()) source->Play();
}

void SoundManager::PlaySound(std::string_view soundName, float vol) {
  if (AllowsSound(soundName)) PlaySoundAtPosition(soundName, {}, vol);
}

void SoundManager::PlaySoundDelay(std::string_view soundName, float delay) {
  if (!AllowsSound(soundName)) return;
  if (AudioSource* player = BorrowPlayer(soundName, {}, delay)) player->Play(delay);
}

// Checks the switch itself, as it can be called directly; unlike PlaySound, it logs nothing when
// sound is off.
void SoundManager::PlaySoundAtPosition(std::string_view soundName, Vec3 position, float vol) {
  if (!IsSoundOn()) return;
  if (AudioSource* player = BorrowPlayer(soundName, position, 0)) {
    player->Volume = vol;
    player->Play();
  }
}

bool SoundManager::AllowsSound(std::string_view soundName) const {
  if (debugLevel && !IsSoundOn()) Log::Info("[SoundManager.class] - Is Sound Off : {}", soundName);
  return IsSoundOn();
}

// Null when no sound has that name, which callers pass over in silence, whereas PlayMusic logs an
// error.
AudioSource* SoundManager::BorrowPlayer(std::string_view soundName, Vec3 position, float delay) const {
  const AudioClipPtr clip = FindClip(sounds, soundName);
  if (!clip) return nullptr;
  auto& player = PoolUtils::SpawnSound<AudioSource>(PlayerItem, position);
  player.Clip = clip;
  // The return is booked before the sound starts, so it must include the delay: a clip of 2 s
  // delayed by 1 s goes back after 3.15 s. Callers must not keep the player beyond that.
  PoolUtils::DespawnSound(player.Owner(), clip->Length() + delay + PlayerReturnMargin);
  return &player;
}

// Plays on the caller's own source, so no pooled player is involved.
void SoundManager::PlaySoundOneShot(AudioSource& source, const AudioClipPtr& clip) {
  if (IsSoundOn()) source.PlayOneShot(clip);
}

// Hands the routine back without passing it to StartRoutine; that is up to the caller.
Routine SoundManager::TimeSoundRoutine(float time, std::function<void()> callback) {
  return RoutineUtils::Run(time, std::move(callback));
}

void SoundManager::PlayVibration() {
  // Only raises a request flag on the application.
  if (IsVibrationOn()) Application::Get().IsVibrationRequested = true;
}

// Any stored value other than 1 counts as off, here and for the other two switches.
bool SoundManager::IsMusicOn() { return StoredSettings::GetInt(MusicKey) == 1; }
bool SoundManager::IsSoundOn() { return StoredSettings::GetInt(SoundKey) == 1; }
bool SoundManager::IsVibrationOn() { return StoredSettings::GetInt(VibrationKey) == 1; }

// Starts no music by itself; a call such as PlayMusic must follow.
void SoundManager::MusicOn() { StoredSettings::SetInt(MusicKey, 1); }
void SoundManager::MusicOff() {
  // The switch only guards new starts, so music that is playing has to be stopped here.
  StopAllMusic();
  StoredSettings::SetInt(MusicKey, 0);
}
void SoundManager::SoundOn() { StoredSettings::SetInt(SoundKey, 1); }
// Sounds already playing run to their end.
void SoundManager::SoundOff() { StoredSettings::SetInt(SoundKey, 0); }
void SoundManager::VibrationOn() { StoredSettings::SetInt(VibrationKey, 1); }
void SoundManager::VibrationOff() { StoredSettings::SetInt(VibrationKey, 0); }

}  // namespace wd::Varnok
