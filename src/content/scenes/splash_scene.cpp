#include "content/scenes/splash_scene.h"

#include "content/scenes/services.h"
#include "content/ui/widgets.h"
#include "content/world/seascape.h"
#include "engine/render/camera.h"
#include "save/yarrel_save.h"

namespace wd {

void BuildSplashScene() {
  YarrelSave::Init();
  AddServices();
  AddSeascape(Palettes::Menu, {.OpenWater = 700});
  Object& camera = Object::Create("Camera");
  camera.SetWorldPose({{0, 14, 0}, Euler(-5, 0, 0)});
  camera.Add<Camera>().FieldOfView = 50;

  Object& canvas = Ui::AddCanvas("Splash");
  Object& logo = Ui::AddElement(canvas, "Logo", Place::Centered({1000, 260}, {0, 140}));
  logo.SetLocalRotation(Euler(0, 0, 3));
  Widgets::AddTitle(logo, "Title", Place::Band(1, 0, 180), "WRECKDIVE", 156, Theme::Gold);
  Widgets::AddText(logo, "Motto", Place::Band(0, 20, 50), "DRIVE. CRASH. SPLASH.", 42);
}

}  // namespace wd
