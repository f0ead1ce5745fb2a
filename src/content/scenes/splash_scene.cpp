#include "content/scenes/splash_scene.h"

#include "content/scenes/services.h"
#include "content/ui/widgets.h"
#include "content/world/seascape.h"
#include "engine/render/camera.h"
#include "framework/online/rival_names.h"
#include "game/flow/splash_manager.h"

namespace wd {
namespace {

void AddBackdrop() {
  AddSeascape(Palettes::Menu, {.OpenWater = 600});
  Object& camera = Object::Create("Camera");
  camera.SetWorldPose({{0, 12, -30}, Euler(-5, 0, 0)});
  camera.Add<Camera>().FieldOfView = 50;
}

Image& AddScreen() {
  Object& canvas = Ui::AddCanvas("Splash");
  Object& logo = Ui::AddElement(canvas, "Logo", Place::Centered({1000, 260}, {0, 140}));
  logo.SetLocalRotation(Euler(0, 0, 3));
  Widgets::AddTitle(logo, "Title", Place::Band(1, 0, 180), "WRECKDIVE", 156, Theme::Gold);
  Widgets::AddText(logo, "Motto", Place::Band(0, 20, 50), "DRIVE. CRASH. SPLASH.", 42);

  Widgets::AddText(canvas, "Loading", Place::Band(0, 140, 36), "LOADING", 30);
  Image& bar = Widgets::AddBar(canvas, "Progress", Place::At(Anchor::Bottom, {0, 96}, {620, 38}));
  bar.FillAmount = 0;
  return bar;
}

}  // namespace

void BuildSplashScene() {
  auto& splash = Object::Create("Start-up").Add<SplashManager>();
  AddServices();
  Object::Create("Rival names").Add<YarrelGame::YarrelExecute>();
  AddBackdrop();
  splash.Bar = AddScreen();
}

}  // namespace wd
