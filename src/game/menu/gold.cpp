/*
 * Keeps the gold counter in step with the saved amount, and offers videos that pay gold.
 */
#include "game/menu/gold.h"

#include <fmt/format.h>

#include "framework/utils/string_utils.h"
#include "game/flow/constants.h"
#include "game/flow/reward_video.h"
#include "save/game_models.h"

namespace wd {

void UI_PanelGold::UpdateGold(int amount) {
  // SetGold takes the change, not the new total: a car for 500 arrives here as -500.
  GameModels::SetGold(amount);
  Redraw();
}

void UI_PanelGold::Redraw() { TxtGold->Text = StringUtils::Currency(GameModels::GetData().Gold); }

bool PopupRewards::ShowIfShortOf(int price) {
  // Gold equal to the price is enough, so 500 gold buys a car for 500.
  const bool isShort = GameModels::GetData().Gold < price;
  if (isShort) Show();
  return isShort;
}

void PopupRewards::Show() {
  PopupBase->Show();
  TxtGold->Text = fmt::format("GET {}", Constants::GoldReward);
}

void PopupRewards::OnClick() {
  OfferVideo(*this, AdsRewardID::RewardGold, [this] {
    UI_PanelGold::Instance().UpdateGold(Constants::GoldReward);
    Hide();
  });
}

void UI_ButtonReward::OnClick() {
  OfferVideo(*this, AdsRewardID::RewardGold, [] { UI_PanelGold::Instance().UpdateGold(Constants::GoldReward); });
}

std::string VideoProgress(const WatchedAds* watched, int needed) {
  // A null record counts as no videos watched, which gives "0/2" when two are needed.
  return fmt::format("{}/{}", watched ? watched->NumberWatchAds : 0, needed);
}

}  // namespace wd
