#pragma once

#include "engine/scene/object.h"

/// Each of these hides the HUD while it shows.
namespace wd::Screens {

void AddWinPopup(Object& canvas, Object& hud);
void AddLosePopup(Object& canvas, Object& hud);
/// With the settings behind one of its buttons.
void AddPausePopup(Object& canvas, Object& hud);

}  // namespace wd::Screens
