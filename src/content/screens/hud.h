#pragma once

#include "game/hud/mobile_controller.h"

namespace wd::Screens {

/// All that shows while the player drives, the control schemes included. It is hidden until the intro ends.
Object& AddHud(Object& canvas, UI_MobileController& controls);

/// What shows over the two kinds of intro, in place of the HUD.
void AddIntros(Object& canvas, Object& hud);

}  // namespace wd::Screens
