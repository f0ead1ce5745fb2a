/*
 * Browses the trails and lets the player buy, earn, equip or remove the one in view. Init reloads
 * that trail's row into _c and picks its button, and the click handlers then act on _c, so they
 * call Init again after a change.
 */
#include "game/menu/trails.h"

#include <fmt/format.h>

#include "framework/sound/ui_sounds.h"
#include "game/flow/object_list.h"
#include "game/flow/reward_video.h"
#include "game/menu/gold.h"
#include "vehicle/base/extensions.h"

namespace wd {
namespace {

constexpr const char* EquipRoutineName = "EquipRoutine";

}  // namespace

void UI_Trail::Show() {
  Panel->SetActive(true);
  // Ids count from 1 and slots from 0: trail 3 opens slot 2, and with nothing equipped -1 is
  // raised to 0.
  ShowSlot(std::max(TrailModels::GetData().EquipId - 1, 0));
}

void UI_Trail::ShowSlot(int index) {
  _index = Vantor::MathExtentions::Repeat(index, 0, int(Slots.size()) - 1);
  Init();
}

void UI_Trail::Init() {
  _slot = Slots.at(_index);
  for (const auto& slot : Slots) slot->SetActive(slot == _slot);
  const TrailConfig* row = TrailModels::GetConfig(_slot->Id);
  if (!row) throw std::out_of_range(fmt::format("the trail table has no trail {}", _slot->Id));
  _c = *row;
  ShowAction();
}

void UI_Trail::ShowAction() {
  // All are switched off first, so at most one stays on. Ownership is tested before price, and
  // gold before videos: a row with both is offered for gold alone.
  SetAllActive({ButtonBuyGold, ButtonWatchAds, ButtonEquip, ButtonRemove, PanelDailyReward}, false);
  if (TrailModels::IsBuy(_c.Id)) {
    (TrailModels::GetData().EquipId == _c.Id ? ButtonRemove : ButtonEquip)->SetActive(true);
  } else if (_c.Gold > 0) {
    ButtonBuyGold->SetActive(true);
    TxtGold->Text = std::to_string(_c.Gold);
  } else if (_c.NumberWatchAds > 0) {
    ButtonWatchAds->SetActive(true);
    TxtNumberWatchAds->Text = VideoProgress(TrailModels::GetWatchAds(_c.Id), _c.NumberWatchAds);
  } else if (_c.IsDailyReward) {
    PanelDailyReward->SetActive(true);
  }
}

void UI_Trail::OnClickBuyGold() {
  if (PopupRewards::Instance().ShowIfShortOf(_c.Gold)) return;
  TrailModels::Buy(_c.Id);
  TrailModels::Equip(_c.Id);
  // Has to follow Buy and Equip, because ShowAction asks TrailModels which button fits.
  Init();
  UI_PanelGold::Instance().UpdateGold(-_c.Gold);
  Quov_SoundUtils::ClickButtonPurchase();
  ShowEquipPanel();
}

void UI_Trail::OnClickWatchAds() {
  OfferVideo(*this, AdsRewardID::BuyTrail, [this] {
    TrailModels::WatchAds(_c.Id);
    TrailModels::Equip(_c.Id);
    Init();
    Quov_SoundUtils::ClickButtonPurchase();
    ShowEquipPanel();
  });
}

void UI_Trail::OnClickEquip() {
  TrailModels::Equip(_c.Id);
  Init();
  ShowEquipPanel();
}

void UI_Trail::OnClickRemove() {
  // 0 stands for no trail; CarTrail switches one on only for ids above it.
  TrailModels::Equip(0);
  Init();
}

void UI_Trail::ShowEquipPanel() {
  EquipPanel->SetActive(true);
  // Restarts the countdown. Otherwise a notice shown again after 1.5 s would be closed by the
  // first routine 0.5 s later.
  StopRoutine(EquipRoutineName);
  StartRoutine(EquipRoutine(), EquipRoutineName);
}

Routine UI_Trail::EquipRoutine() {
  co_await WaitSeconds(2);
  EquipPanel->SetActive(false);
}

}  // namespace wd
