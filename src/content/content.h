#pragma once

namespace wd {

inline constexpr const char* FirstScene = "SplashScene";

/// Tells the running engine of the game's scenes, resources, layers and input bindings.
void RegisterContent();

}  // namespace wd
