#pragma once

namespace wd {

/// Tells the running engine of the game's scenes, resources, layers and input bindings.
void RegisterContent();

}  // namespace wd
