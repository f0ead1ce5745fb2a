/*
 * Plays named sounds, each playback on a child object of its own. Find looks up the sound and
 * prunes its destroyed players, AddPlayer builds a new one from the sound's settings, and Play
 * adjusts and starts it. The players left in a Sound's list decide whether it counts as playing,
 * and are what Stop ends.
 */
#include "voxel/destruction/sound_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "voxel/model/single_instance.h"

namespace wd::Krumbel {
namespace {

constexpr float LingerSeconds = 0.1f;

}  // namespace

void SoundManager::OnCreated() {
  if (ClaimInstance(*this)) Owner().KeepAcrossScenes();
}

void SoundManager::Play(std::string_view name, std::string auth, bool ignoreExisting) {
  if (AudioSource* player = AddPlayer(Find(name), std::move(auth), ignoreExisting)) player->Play();
}

void SoundManager::Play(std::string_view name, std::string auth, bool ignoreExisting, Vec3 pos, bool pitchRandomize,
                        float volumescale) {
  Sound* sound = Find(name);
  AudioSource* player = AddPlayer(sound, std::move(auth), ignoreExisting);
  // AddPlayer returns null for a null sound, so past this line sound can be dereferenced.
  if (!player) return;
  player->Owner().SetPosition(pos);
  // Scales the volume that AddPlayer copied from the sound; the Sound itself stays as set, so
  // repeated calls do not add up.
  player->Volume *= volumescale;
  if (pitchRandomize) player->Pitch += Random().Range(-sound->pitchRandomize, sound->pitchRandomize);
  if (sound->use3Daudio) player->SpatialBlend = 1;
  player->Play();
}

void SoundManager::Stop(std::string_view name, std::optional<std::string_view> auth) {
  Sound* sound = Find(name);
  if (!sound || (auth && *auth != sound->auth)) return;
  // The list is emptied at once, so the sound no longer counts as playing. Find has just pruned
  // it, so each player in it can be dereferenced.
  for (const Ref<AudioSource>& player : std::exchange(sound->source, {})) {
    player->Stop();
    player->Owner().Destroy();
  }
}

bool SoundManager::IsPlayingArray(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const Sound* sound = Find(name);
    if (!sound) return false;
    if (!sound->source.empty()) return true;
  }
  return false;
}

Sound* SoundManager::Find(std::string_view name) {
  const auto sound = std::ranges::find(sounds, name, &Sound::name);
  if (sound == sounds.end()) {
    Log::Warning("Sound whit name {} not found!", name);
    return nullptr;
  }
  std::erase_if(sound->source, [](const Ref<AudioSource>& player) { return !player; });
  // Points into the sounds vector, so it must not be kept across a change to that vector.
  return &*sound;
}

AudioSource* SoundManager::AddPlayer(Sound* sound, std::string auth, bool ignoreExisting) {
  if (!sound || (!ignoreExisting && !sound->source.empty())) return nullptr;
  auto& player = Owner().AddChild(sound->name + " source").Add<AudioSource>();
  player.Clip = sound->clip;
  player.Volume = sound->volume;
  player.Pitch = sound->pitch;
  player.Loop = sound->loop;
  player.Group = sound->group;
  player.MaxDistance = sound->maxDis;
  // A one-shot removes its own object, after 2.1 s for a clip of 2 s, and its reference is pruned
  // by a later Find. A loop stays until Stop.
  if (!sound->loop) player.Owner().Destroy((sound->clip ? sound->clip->Length() : 0) + LingerSeconds);
  sound->source.emplace_back(player);
  sound->auth = std::move(auth);
  return &player;
}

}  // namespace wd::Krumbel
