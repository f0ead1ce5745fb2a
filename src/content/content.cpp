#include "content/content.h"

#include "content/driving/vehicle_settings.h"
#include "content/proving_ground/proving_ground.h"
#include "content/scenes/splash_scene.h"
#include "engine/scene/scene.h"

namespace wd {

void RegisterContent() {
  RegisterVehicleSettings();
  Scene::Register(FirstScene, BuildSplashScene);
  ProvingGround::Register();
}

}  // namespace wd
