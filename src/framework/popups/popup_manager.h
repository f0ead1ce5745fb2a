#pragma once

#include <vector>

#include "framework/base/singleton_game.h"
#include "framework/popups/popup_base.h"

namespace wd {

/// Closes, all at once, the popups that were active when it started.
class UI_PopupManager : public Varnok::SingletonGame<UI_PopupManager> {
 public:
  void OnStarted() override { _popupList = ToRefs(Scene::FindAll<PopupBase>()); }

  void HideAll() {
    for (const auto& popup : _popupList) {
      if (popup) popup->Exit();
    }
  }

 private:
  std::vector<Ref<PopupBase>> _popupList;
};

}  // namespace wd
