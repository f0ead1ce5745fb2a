/*
 * Builds the start-up scene: a tilted logo and a loading bar over the menu's sea and a stage with
 * a car. SplashManager receives the bar and drives it. The services start here, before the menu or
 * a level is reached.
 */
#include "content/scenes/splash_scene.h"

#include "content/scenes/services.h"
#include "content/stages/stages.h"
#include "content/ui/widgets.h"
#include "content/world/seascape.h"
#include "framework/online/rival_names.h"
#include "game/flow/splash_manager.h"

namespace wd {
namespace {

Image& AddScreen() {
  Object& canvas = Ui::AddCanvas("Splash");
  Object& logo = Ui::AddElement(canvas, "Logo", Place::Centered({1000, 260}, {0, 190}));
  // Tilts the parent, so that title and motto lean together as one piece.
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
  AddSeascape(Palettes::Menu, {.OpenWater = 800});
  Stages::AddSplashStage();
  // Set at the very end, so SplashManager must not touch its bar until the scene has been built.
  splash.Bar = AddScreen();
}

}  // namespace wd
