/*
 * Fills the day slots from the reward table, finds the first that can be claimed, and pays it out
 * once or doubled. A claim ends by running Init again, which redraws the slots and moves _slot on,
 * and then updates the badge on the menu button.
 */
#include "game/menu/daily_rewards.h"

#include <fmt/format.h>

#include "framework/sound/ui_sounds.h"
#include "framework/utils/string_utils.h"
#include "framework/utils/timer_utils.h"
#include "game/flow/constants.h"
#include "game/flow/reward_video.h"
#include "game/menu/gold.h"
#include "save/trail_models.h"

namespace wd {

void DailyRewardSlot::Config(const DailyRewardConfig& c) {
  _c = c;
  TxtDay->Text = fmt::format("D{}", c.Day);
  // A reward without gold is labelled as a trail.
  TxtGold->Text = c.Gold > 0 ? StringUtils::Currency(c.Gold) : "TRAIL";
  GoldPanel->SetActive(true);
  ActivePanel->SetActive(IsCanClaim());
  ClaimPanel->SetActive(DailyRewardModels::IsClaimed(c.Day));
}

void PopupDailyRewards::OnStarted() {
  TimerUtils::DailyGift(Constants::DailyRewardKey, [](const std::string&) { DailyRewardModels::NextDay(); });
}

void PopupDailyRewards::Show() {
  PopupBase->Show();
  Init();
}

void PopupDailyRewards::Init() {
  // Days count from 1 and slots from 0, so day 7 fills slot 6; a day without a slot throws.
  for (const DailyRewardConfig& row : DailyRewardModels::DataList) Slots.at(row.Day - 1)->Config(row);
  // Must follow the loop, since IsCanClaim asks about the day that Config stored in the slot.
  const auto due = std::ranges::find_if(Slots, [](const auto& slot) { return slot->IsCanClaim(); });
  _slot = due == Slots.end() ? nullptr : *due;
  if (!_slot) ButtonClaim->SetActive(false);
  // Only gold can be doubled, so a trail offers no video.
  if (!_slot || _slot->C().Gold <= 0) ButtonClaimX2->SetActive(false);
}

void PopupDailyRewards::OnClickClaimX2() {
  OfferVideo(*this, AdsRewardID::DailyRewardX2, [this] { Claim(true); });
}

void PopupDailyRewards::Claim(bool doubled) {
  if (!_slot) return;
  const DailyRewardConfig reward = _slot->C();
  // Recorded before Init runs, so that its search passes over this day.
  DailyRewardModels::Claim(reward.Day);
  if (reward.Gold > 0) UI_PanelGold::Instance().UpdateGold(reward.Gold * (doubled ? 2 : 1));
  if (reward.TrailId > 0) {
    TrailModels::Buy(reward.TrailId);
    TrailModels::Equip(reward.TrailId);
  }
  Init();
  Quov_SoundUtils::ClickButtonPurchase();
  UI_ButtonDailyGift::Instance().Check();
}

}  // namespace wd
