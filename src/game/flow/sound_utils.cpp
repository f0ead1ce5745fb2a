/*
 * Picks the gameplay music for a level mode and plays it.
 */
#include "game/flow/sound_utils.h"

namespace wd::SoundUtils {

std::string_view MusicOf(GameEnum::LevelType type) {
  switch (type) {
    case GameEnum::LevelType::Crash:
      return "mfx_gameplay_crash";
    case GameEnum::LevelType::Dummy:
      return "mfx_gameplay_dummy";
    case GameEnum::LevelType::Demolition:
      return "mfx_gameplay_demolition";
  }
  return {};
}

void MusicGamePlay(GameEnum::LevelType type) {
  // An unknown mode yields an empty name, and then PlayMusic is not called at all.
  if (const auto music = MusicOf(type); !music.empty()) Varnok::SoundManager::Instance()->PlayMusic(music);
}

}  // namespace wd::SoundUtils
