/*
 * Starts the menu music as soon as the menu's manager is created.
 */
#pragma once

#include "framework/base/singleton_game.h"
#include "game/flow/sound_utils.h"

namespace wd {

class MenuManager : public Varnok::SingletonGame<MenuManager> {
 public:
  void OnCreated() override { SoundUtils::MusicMenu(); }
};

}  // namespace wd
