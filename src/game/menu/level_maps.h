#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "framework/base/singleton_game.h"
#include "framework/popups/popup_base.h"
#include "save/level_models.h"

namespace wd {

/// The highest unlocked level of a mode, or its last once all are passed.
int FurthestLevel(GameEnum::LevelType mode);

/// A level on a map. A tap on an unlocked one leads to the garage.
class LevelSlot : public Varnok::MonoBase {
 public:
  Ref<Label> TxtLevel, TxtReward;
  Ref<Object> PanelLock;

  void Config(const LevelConfig& c);
  void OnClick();
  void OnPointerClicked(const PointerEvent&) override { OnClick(); }

 private:
  LevelConfig _c{};
};

class LevelCrashSlot : public LevelSlot {};
class LevelDummySlot : public LevelSlot {};
class LevelDemolitionSlot : public LevelSlot {};

/// The row of a mode's levels, which opens on the furthest one.
class LevelMap {
 public:
  Ref<wd::PopupBase> PopupBase;
  Ref<ScrollView> Scroll;
  std::vector<Ref<LevelSlot>> Slots;  // in level order

  GameEnum::LevelType Mode() const { return _mode; }
  void Show();
  void Init();
  void Hide() { PopupBase->Exit(); }

 protected:
  explicit LevelMap(GameEnum::LevelType mode) : _mode(mode) {}

 private:
  Routine ScrollRoutine();

  GameEnum::LevelType _mode;
};

class PopupCrashMap : public Varnok::SingletonGame<PopupCrashMap>, public LevelMap {
 public:
  using Slot = LevelCrashSlot;
  PopupCrashMap() : LevelMap(GameEnum::LevelType::Crash) {}
};

class PopupDummyMap : public Varnok::SingletonGame<PopupDummyMap>, public LevelMap {
 public:
  using Slot = LevelDummySlot;
  PopupDummyMap() : LevelMap(GameEnum::LevelType::Dummy) {}
};

class PopupDemolitionMap : public Varnok::SingletonGame<PopupDemolitionMap>, public LevelMap {
 public:
  using Slot = LevelDemolitionSlot;
  PopupDemolitionMap() : LevelMap(GameEnum::LevelType::Demolition) {}
};

}  // namespace wd
