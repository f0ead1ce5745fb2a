/*
 * Keeps the names of the game's sounds in one place: music for the menu and the modes, and effects
 * for crashes and results. The wrappers pass a fixed name to the shared SoundManager, so callers
 * need not spell it. Music goes through PlayMusic and effects through PlaySound.
 */
#pragma once

#include "framework/sound/ui_sounds.h"
#include "save/game_enum.h"

namespace wd::SoundUtils {

inline constexpr std::string_view MenuMusic = "mfx_menu";
/// Empty for an unknown mode.
std::string_view MusicOf(GameEnum::LevelType type);

inline void MusicMenu() { Varnok::SoundManager::Instance()->PlayMusic(MenuMusic); }
void MusicGamePlay(GameEnum::LevelType type);

inline void CarExplosion() { Varnok::SoundManager::Instance()->PlaySound("sfx_car_explosion"); }
inline void CarFallingWater() { Varnok::SoundManager::Instance()->PlaySound("sfx_car_falling_water"); }
inline void CarCrash() { Varnok::SoundManager::Instance()->PlaySound("sfx_car_crash"); }
inline void BodyFall() { Varnok::SoundManager::Instance()->PlaySound("sfx_body_fall"); }
inline void Demolition() { Varnok::SoundManager::Instance()->PlaySound("sfx_demolition"); }
inline void Victory() { Varnok::SoundManager::Instance()->PlaySound("sfx_victory"); }
inline void Lose() { Varnok::SoundManager::Instance()->PlaySound("sfx_lose"); }

}  // namespace wd::SoundUtils
