/*
 * Provides the fixture shared by the sound and popup tests: a manager with a few clips, and a pool
 * from which the effects take their players.
 */
#pragma once

#include "engine/scene/pool.h"
#include "framework/sound/sound_manager.h"
#include "support/fingers.h"

namespace wd {

/// A scene that can play sounds, each a second long, with music and sound switched on.
class SoundSceneTest : public UiTest {
 protected:
  SoundSceneTest() {
    auto& pool = Object::Create("Players").Add<Pool>();
    pool.Name = "Pool_Sound";
    pool.Items = {{"sound_pool", [](Object& root) { root.Add<AudioSource>(); }}};
    Sounds.musics = {Clip("mfx_a"), Clip("mfx_b")};
    Sounds.sounds = {Clip("sfx_a"), Clip("sfx_popup_show"), Clip("sfx_button_low")};
    Sounds.MusicOn();
    Sounds.SoundOn();
  }

  static AudioClipPtr Clip(std::string name) {
    // A thousand zero samples at 1000 per second on one channel make one second of silence.
    return std::make_shared<AudioClip>(AudioClip{std::move(name), 1000, 1, std::vector<std::int16_t>(1000)});
  }
  static std::vector<std::string> Playing() {
    std::vector<std::string> names;
    // Sources on inactive objects are not found, so players resting in the pool do not show up.
    for (const AudioSource* source : Scene::FindAll<AudioSource>()) {
      if (source->IsPlaying()) names.push_back(source->Clip->Name);
    }
    return names;
  }

  // Members are initialised before the constructor's body runs, which is why the body can already
  // fill the manager.
  Varnok::SoundManager& Sounds = Object::Create("Sounds").Add<Varnok::SoundManager>();
};

}  // namespace wd
