/*
 * Turns each menu button into one call on UI_Home, or into a quit request. The map buttons share a
 * template that takes the mode and the UI_Home method together, so the label and the screen it
 * opens belong to the same mode.
 */
#pragma once

#include <fmt/format.h>

#include "engine/scene/application.h"
#include "game/menu/home.h"
#include "game/menu/level_maps.h"

namespace wd {

class UI_ButtonHome : public Varnok::MonoBase {
 public:
  void OnClick() { UI_Home::Instance().ShowHome(); }
};

class UI_ButtonGarage : public Varnok::MonoBase {
 public:
  // False because no level is chosen on this path; LevelSlot passes true after it has set the
  // current one.
  void OnClick() { UI_Home::Instance().ShowGarage(false); }
};

class UI_ButtonTrail : public Varnok::MonoBase {
 public:
  void OnClick() { UI_Home::Instance().ShowTrail(); }
};

class UI_ButtonSettings : public Varnok::MonoBase {
 public:
  void OnClick() { UI_Home::Instance().ShowSetting(); }
};

class UI_ButtonExit : public Varnok::MonoBase {
 public:
  void OnClick() { Application::Get().IsQuitRequested = true; }
};

/// Opens a mode's map, and tells how far the player has come in it.
template <GameEnum::LevelType Mode, void (UI_Home::*ShowMap)()>
class MapButton : public Varnok::MonoBase {
 public:
  Ref<Label> TxtLevel;

  void OnClick() { (UI_Home::Instance().*ShowMap)(); }
  // Written once at the start: with level 4 the furthest of 10 it reads "LEVEL 4/10".
  void OnStarted() override {
    TxtLevel->Text = fmt::format("LEVEL {}/{}", FurthestLevel(Mode), LevelModels::DataList(Mode).size());
  }
};

class UI_ButtonCrashMap : public MapButton<GameEnum::LevelType::Crash, &UI_Home::ShowCrashMap> {};
class UI_ButtonDummyMap : public MapButton<GameEnum::LevelType::Dummy, &UI_Home::ShowDummyMap> {};
class UI_ButtonDemolitonMap : public MapButton<GameEnum::LevelType::Demolition, &UI_Home::ShowDemolitionMap> {};

}  // namespace wd
