#pragma once

namespace wd {

/// The title over sky and sea.
void BuildSplashScene();

}  // namespace wd
