#include "content/content.h"

#include "content/scenes/splash_scene.h"
#include "engine/scene/scene.h"

namespace wd {

void RegisterContent() { Scene::Register(FirstScene, BuildSplashScene); }

}  // namespace wd
