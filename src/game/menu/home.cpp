/*
 * Switches the menu between home, garage, maps, settings and trails. A Show method hides other
 * screens, sets the background, switches on its own object list and then opens the popup or panel
 * that belongs to it. The Hide methods undo both halves, the list and the popup. Apart from that,
 * UI_CompletedGame works out how much of the game has been passed.
 */
#include "game/menu/home.h"

#include <fmt/format.h>

#include "game/menu/garage.h"
#include "game/menu/level_maps.h"
#include "game/menu/trails.h"
#include "game/popups/settings.h"
#include "services/ads/ads_home.h"
#include "services/ads/ads_manager.h"
#include "vehicle/base/extensions.h"

namespace wd {

void UI_Home::ShowHome() {
  // Hides every other screen without asking which one was open, so it works as the way back from
  // each of them.
  HideGarage();
  HideSetting();
  HideCrashMap();
  HideDummyMap();
  HideDemolitionMap();
  HideTrail();
  ShowBackground();
  SetAllActive(HomeUiList, true);
  Ads_Home::Instance().ShowInter();
}

void UI_Home::ShowGarage(bool isPlay) {
  // On the way to a level the garage is opened from a map, whose popup has to close; all three are
  // hidden, as the mode is not known here.
  if (isPlay) {
    PopupCrashMap::Instance().Hide();
    PopupDummyMap::Instance().Hide();
    PopupDemolitionMap::Instance().Hide();
  }
  HideHome();
  HideSetting();
  HideBackground();
  SetAllActive(GarageUiList, true);
  UI_Garage::Instance().Show(isPlay);
  Ads_Home::Instance().Active();
}

void UI_Home::ShowCrashMap() { ShowMap(MapCrashUiList, PopupCrashMap::Instance()); }

void UI_Home::ShowDummyMap() { ShowMap(MapDummyUiList, PopupDummyMap::Instance()); }

void UI_Home::ShowDemolitionMap() { ShowMap(MapDemolitionUiList, PopupDemolitionMap::Instance()); }

// Shared by the three maps. The other maps and the trail screen are not hidden here, so they must
// be closed already.
void UI_Home::ShowMap(const ObjectList& screen, LevelMap& map) {
  HideHome();
  HideGarage();
  HideSetting();
  ShowBackground();
  SetAllActive(screen, true);
  map.Show();
}

void UI_Home::ShowSetting() {
  HideGarage();
  HideHome();
  ShowBackground();
  SetAllActive(SettingUiList, true);
  PopupSettings::Instance().Show();
  AdsManager::Instance().ShowMRect();
}

void UI_Home::ShowTrail() {
  HideHome();
  HideGarage();
  HideSetting();
  HideBackground();
  SetAllActive(TrailUiList, true);
  UI_Trail::Instance().Show();
  Ads_Home::Instance().Active();
}

void UI_Home::HideSetting() {
  SetAllActive(SettingUiList, false);
  PopupSettings::Instance().Hide();
  // Takes down what ShowSetting put up with ShowMRect, so a screen that can follow the settings
  // has to call HideSetting.
  AdsManager::Instance().HideMRect();
}

void UI_Home::HideCrashMap() {
  SetAllActive(MapCrashUiList, false);
  PopupCrashMap::Instance().Hide();
}

void UI_Home::HideDummyMap() {
  SetAllActive(MapDummyUiList, false);
  PopupDummyMap::Instance().Hide();
}

void UI_Home::HideDemolitionMap() {
  SetAllActive(MapDemolitionUiList, false);
  PopupDemolitionMap::Instance().Hide();
}

void UI_Home::HideTrail() {
  SetAllActive(TrailUiList, false);
  UI_Trail::Instance().Hide();
}

void UI_CompletedGame::OnStarted() {
  constexpr int levelCount = LevelModels::MaxLevelCrash + LevelModels::MaxLevelDummy + LevelModels::MaxLevelDemolition;
  const LevelData& unlocked = LevelModels::GetData();
  // Level 1 of a mode is unlocked before anything is passed, so one is taken off for each of the
  // three modes: 4, 2 and 1 unlocked make 7 - 3 = 4 passed.
  const int passed = unlocked.MaxLevelCrash + unlocked.MaxLevelDummy + unlocked.MaxLevelDemolition - 3;
  // The cast comes before the division, since whole numbers would give 0 until the last level is
  // passed. With 10 of 40 levels passed the result is 25.
  const int percent = Vantor::MathExtentions::ToInt(float(passed) / levelCount * 100);
  TxtComplete->Text = fmt::format("COMPLETED GAME {}%", percent);
}

}  // namespace wd
