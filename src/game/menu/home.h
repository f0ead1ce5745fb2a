#pragma once

#include "engine/ui/graphic.h"
#include "framework/base/singleton_game.h"
#include "game/flow/object_list.h"

namespace wd {

/// Switches between the menu's screens, each a list of objects.
class UI_Home : public Varnok::SingletonGame<UI_Home> {
 public:
  ObjectList BackgroundList, HomeUiList, GarageUiList, SettingUiList;
  ObjectList MapCrashUiList, MapDummyUiList, MapDemolitionUiList, TrailUiList;

  void ShowHome();
  /// With `isPlay` a level has been chosen, and the garage offers to start it.
  void ShowGarage(bool isPlay);
  void ShowCrashMap();
  void ShowDummyMap();
  void ShowDemolitionMap();
  void ShowSetting();
  void ShowTrail();
  void ShowBackground() { SetAllActive(BackgroundList, true); }

  void HideHome() { SetAllActive(HomeUiList, false); }
  void HideGarage() { SetAllActive(GarageUiList, false); }
  void HideSetting();
  void HideCrashMap();
  void HideDummyMap();
  void HideDemolitionMap();
  void HideTrail();
  void HideBackground() { SetAllActive(BackgroundList, false); }

 private:
  void ShowMap(const ObjectList& screen, class LevelMap& map);
};

class UI_CompletedGame : public Varnok::MonoBase {
 public:
  Ref<Label> TxtComplete;

  void OnStarted() override;
};

}  // namespace wd
