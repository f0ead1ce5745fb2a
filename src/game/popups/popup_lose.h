#pragma once

#include "framework/base/singleton_game.h"
#include "game/popups/level_popup.h"

namespace wd {

class PopupLose : public Varnok::SingletonGame<PopupLose>, public ResultPopup {
 public:
  void Show();
  /// For a video, the level counts as passed.
  void OnClickSkipLevel();
};

}  // namespace wd
