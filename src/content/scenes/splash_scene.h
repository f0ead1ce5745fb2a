#pragma once

namespace wd {

/// The title and the loading bar, over a car that takes off.
void BuildSplashScene();

}  // namespace wd
