#pragma once

#include "framework/base/mono_base.h"
#include "framework/sound/sound_manager.h"

namespace wd {

namespace Quov_SoundUtils {
inline void ClickButtonLow() { Varnok::SoundManager::Instance()->PlaySound("sfx_button_low"); }
inline void ClickButtonHigh() { Varnok::SoundManager::Instance()->PlaySound("sfx_button_high"); }
inline void ClickButtonPurchase() { Varnok::SoundManager::Instance()->PlaySound("sfx_purchase"); }
inline void Open() { Varnok::SoundManager::Instance()->PlaySound("sfx_open"); }
inline void Close() { Varnok::SoundManager::Instance()->PlaySound("sfx_close"); }
}  // namespace Quov_SoundUtils

/// The game adds its own cues to this namespace.
namespace SoundUtils {
inline void PopupShow() { Varnok::SoundManager::Instance()->PlaySound("sfx_popup_show"); }
}  // namespace SoundUtils

/// Click sounds for a button's OnClick.
class Quov_ButtonSound : public Varnok::MonoBase {
 public:
  void OnSoundClickLow() { Quov_SoundUtils::ClickButtonLow(); }
  void OnSoundClickHigh() { Quov_SoundUtils::ClickButtonHigh(); }
  void OnSoundClickPurchase() { Quov_SoundUtils::ClickButtonPurchase(); }
};

}  // namespace wd
