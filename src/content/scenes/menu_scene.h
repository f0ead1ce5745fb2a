#pragma once

namespace wd {

/// Home, the level maps, the garage, the trails, the daily rewards and the settings.
void BuildMenuScene();

}  // namespace wd
