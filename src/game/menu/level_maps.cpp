/*
 * Fills a mode's map from the level table and turns a tap on an open level into the current level.
 * The lock set while configuring a slot is what a later tap checks.
 */
#include "game/menu/level_maps.h"

#include <fmt/format.h>

#include "framework/sound/ui_sounds.h"
#include "framework/widgets/ui_extensions.h"
#include "game/menu/home.h"
#include "save/game_context.h"

namespace wd {

int FurthestLevel(GameEnum::LevelType mode) {
  return std::min(LevelModels::HighestUnlocked(mode), GameContext::GetMaxLevel(mode));
}

void LevelSlot::Config(const LevelConfig& c) {
  _c = c;
  TxtLevel->Text = fmt::format("LEVEL {}", c.Level);
  TxtReward->Text = std::to_string(c.Gold);
  // With levels unlocked up to 5, level 5 opens and level 6 keeps its lock.
  PanelLock->SetActive(LevelModels::HighestUnlocked(c.Type) < c.Level);
}

void LevelSlot::OnClick() {
  Quov_SoundUtils::ClickButtonLow();
  if (PanelLock->IsActiveSelf()) return;
  GameContext::SetCurrentLevel(_c.Level, _c.Type);
  UI_Home::Instance().ShowGarage(true);
}

void LevelMap::Show() {
  PopupBase->Show();
  Init();
}

void LevelMap::Init() {
  const auto rows = LevelModels::DataList(_mode);
  // A table with more rows than there are slots makes at() throw.
  for (std::size_t i = 0; i < rows.size(); ++i) Slots.at(i)->Config(rows[i]);
  PopupBase->StartRoutine(ScrollRoutine());
}

Routine LevelMap::ScrollRoutine() {
  co_await WaitSeconds(0.025f);
  // Levels count from 1 and slots from 0, so level 5 is slot 4.
  const auto& furthest = Slots.at(FurthestLevel(_mode) - 1)->Owner().Require<RectTransform>();
  UIExtensions::ScrollToCenter(*Scroll, furthest, ScrollAxis::Horizontal);
}

}  // namespace wd
