#include "game/flow/sound_utils.h"

namespace wd::SoundUtils {

void MusicGamePlay(GameEnum::LevelType type) {
  const auto manager = Varnok::SoundManager::Instance();
  switch (type) {
    case GameEnum::LevelType::Crash:
      return manager->PlayMusic("mfx_gameplay_crash");
    case GameEnum::LevelType::Dummy:
      return manager->PlayMusic("mfx_gameplay_dummy");
    case GameEnum::LevelType::Demolition:
      return manager->PlayMusic("mfx_gameplay_demolition");
  }
}

}  // namespace wd::SoundUtils
