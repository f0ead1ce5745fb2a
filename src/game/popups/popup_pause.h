#pragma once

#include "framework/base/singleton_game.h"
#include "game/popups/level_popup.h"

namespace wd {

/// Stops game time while it shows, so its PopupBase must be static.
class PopupPause : public Varnok::SingletonGame<PopupPause>, public LevelPopup {
 public:
  void Show();
  void Hide();

  void OnClickResume() { Hide(); }
  void OnClickReplay();
  void OnClickHome();
};

}  // namespace wd
