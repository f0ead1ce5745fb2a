#pragma once

#include <string_view>

namespace wd {

/// The sound manager with every sound and the scene's one music (each is megabytes), and the pool of its players.
void AddSceneSound(std::string_view music);

}  // namespace wd
