/*
 * Builds the main menu over an open sea, with all its screens and popups on one canvas. UI_Home is
 * the hub: the builders of the settings and the screens receive it and enter what they made in its
 * lists. The save is loaded before anything else is added.
 */
#include "content/scenes/menu_scene.h"

#include "content/scenes/scene_sound.h"
#include "content/scenes/services.h"
#include "content/screens/menu_screens.h"
#include "content/screens/settings_popup.h"
#include "content/world/seascape.h"
#include "game/flow/menu_manager.h"
#include "game/menu/menu_buttons.h"
#include "save/yarrel_save.h"
#include "services/ads/ads_home.h"

namespace wd {
namespace {

void AddSettings(Object& popups, UI_Home& home) {
  const auto settings = Screens::AddSettingsPopup(popups, PopupBase::PopupTweenType::Scale, SoundUtils::MusicMenu);
  // Closing the settings is handled by the button that leads home, so the layer is listed with
  // UI_Home like the other screens.
  Screens::Attach<UI_ButtonHome>(settings.Close);
  home.SettingUiList = {settings.Layer};
}

}  // namespace

void BuildMenuScene() {
  YarrelSave::Init();
  AddServices();
  AddSceneSound(SoundUtils::MenuMusic);
  AddSeascape(Palettes::Menu, {.OpenWater = 800});

  Object& menu = Object::Create("Menu");
  menu.Add<MenuManager>();
  menu.Add<Ads_Home>().Capping = 45;
  auto& home = menu.Add<UI_Home>();

  Object& canvas = Ui::AddCanvas("Screen");
  // Made first but filled last: its place among the canvas's children keeps the screens beneath
  // the gold bar and the popups.
  Object& screens = Ui::AddElement(canvas, "Screens");
  Screens::AddGoldBar(canvas);
  // The popups lie on top, but come first: the day must have turned when the gift button draws its badge.
  Object& popups = Ui::AddElement(canvas, "Popups");
  Screens::AddDailyPopup(popups);
  Screens::AddFreeGoldPopup(popups);
  AddSettings(popups, home);

  Screens::AddHomeScreen(screens, home);
  Screens::AddLevelMaps(screens, home);
  Screens::AddGarageScreen(screens, home);
  Screens::AddTrailScreen(screens, home);
}

}  // namespace wd
