#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "game/popups/settings.h"

namespace wd::Screens {

struct SettingsScreen {
  PopupSettings& Popup;
  Object& Layer;
  Button& Close;  // for the caller to bind
  TabContent_SettingCar& Schemes;
};

/// `playMusic` starts the scene's music, for when it is switched back on.
SettingsScreen AddSettingsPopup(Object& parent, PopupBase::PopupTweenType motion, std::function<void()> playMusic);

}  // namespace wd::Screens
