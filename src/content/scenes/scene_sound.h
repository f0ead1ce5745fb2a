#pragma once

namespace wd {

/// The sound manager with all its clips, and the pool of its players.
void AddSceneSound();

}  // namespace wd
