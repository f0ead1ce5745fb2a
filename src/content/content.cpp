/*
 * Enters the game's vehicle settings, names, levels and scenes in the engine's registries with one
 * call. The splash and menu scenes are handed over as build functions under their names, so
 * registering them builds neither.
 */
#include "content/content.h"

#include "content/driving/vehicle_settings.h"
#include "content/levels/level_loader.h"
#include "content/proving_ground/proving_ground.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/splash_scene.h"
#include "content/voxels/voxel_demo.h"
#include "engine/io/assets.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/flow/constants.h"

namespace wd {

void RegisterContent() {
  RegisterVehicleSettings();
  Resources::Store("names", Assets::Read("names.txt"));
  Levels::Register();
  Scene::Register(FirstScene, BuildSplashScene);
  Scene::Register(Constants::MenuScene, BuildMenuScene);
  RegisterGameScene();
  ProvingGround::Register();
  RegisterVoxelDemo();
}

}  // namespace wd
