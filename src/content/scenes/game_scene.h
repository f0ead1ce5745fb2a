#pragma once

namespace wd {

/// All of a level that is not the level itself or the car: cameras, controls, HUD and popups.
void RegisterGameScene();

}  // namespace wd
