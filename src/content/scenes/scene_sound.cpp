/*
 * Gives a scene its sound through two objects: a pool whose items are audio sources, and a manager
 * that holds the clips. Both are made anew for each scene that calls AddSceneSound.
 */
#include "content/scenes/scene_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/pool.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/pool_utils.h"

namespace wd {
namespace {

constexpr std::array Sounds{"sfx_button_low", "sfx_button_high",       "sfx_purchase",      "sfx_open",
                            "sfx_close",      "sfx_popup_show",        "sfx_car_explosion", "sfx_car_crash",
                            "sfx_body_fall",  "sfx_car_falling_water", "sfx_demolition",    "sfx_victory",
                            "sfx_lose"};

}  // namespace

void AddSceneSound(std::string_view music) {
  using Varnok::SoundManager;
  auto& players = Object::Create("Sound players").Add<Pool>();
  players.Name = Varnok::PoolUtils::POOL_SOUND_KEY;
  // The pool finds the item by the manager's own name for it, so the key must stay
  // SoundManager::PlayerItem.
  players.Items = {{std::string{SoundManager::PlayerItem}, [](Object& player) { player.Add<AudioSource>(); }}};

  auto& manager = Object::Create("Sound").Add<SoundManager>();
  manager.volumeMusic = 0.55f;
  // Without a name no music is loaded, and the scene has just its sound effects.
  if (!music.empty()) manager.musics = {AudioClip::Load(music)};
  for (const char* name : Sounds) manager.sounds.push_back(AudioClip::Load(name));
}

}  // namespace wd
