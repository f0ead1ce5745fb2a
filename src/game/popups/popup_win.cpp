/*
 * Pays for the won level, marks it passed and offers more gold for videos. Gold earned here goes
 * through Credit, which keeps the running total in step with the label, and claiming swaps the
 * first step's panel for the second.
 */
#include "game/popups/popup_win.h"

#include "game/flow/constants.h"
#include "game/flow/reward_video.h"
#include "game/flow/sound_utils.h"
#include "save/game_context.h"
#include "save/game_models.h"
#include "services/ads/ads_manager.h"

namespace wd {
namespace {

constexpr float MultiplierPeriod = 0.3f;  // s

const LevelConfig& CurrentLevel() {
  const auto mode = GameContext::CurrentLevelType();
  const LevelConfig* row = LevelModels::GetConfig(GameContext::GetCurrentLevel(mode), mode);
  if (!row) throw std::out_of_range("the current level is not in the level table");
  return *row;
}

}  // namespace

void PopupWin::Show() {
  // A second call while the popup shows would pay the level's gold again.
  if (PopupBase->IsShow()) return;
  Open();
  Step0->SetActive(true);
  FadeIn(*Cup, 0.2f);
  FadeIn(*Reward, 0.7f);
  FadeIn(*ButtonFree, 1.2f);
  // Has to precede Credit and GoldVideo, which both work from this row's gold.
  _lvConfig = CurrentLevel();
  Credit(_lvConfig.Gold);
  GoldVideo();
  SoundUtils::Victory();
  PassCurrentLevel();
  AdsManager::Instance().ShowMRect();
}

void PopupWin::GoldVideo() {
  TxtGoldVideoAds->Text = std::to_string(OfferedGold());
  StartRoutine(GoldVideoRoutine());
}

Routine PopupWin::GoldVideoRoutine() {
  for (;;) {
    co_await WaitSeconds(MultiplierPeriod);
    // The index runs 0, 1, 2, 3 and back to 0, so for 200 gold the offer reads 200, 400, 600, 800,
    // 200.
    _indexGold = (_indexGold + 1) % int(_goldRewards.size());
    TxtGoldVideoAds->Text = std::to_string(OfferedGold());
  }
}

void PopupWin::Credit(int gold) {
  GameModels::SetGold(gold);
  _totalGold += gold;
  TxtGold->Text = std::to_string(_totalGold);
}

void PopupWin::OnClickGoldReward() {
  // The offer is captured at the click, so the routine's further steps can't change what the video
  // pays.
  OfferVideo(*this, AdsRewardID::X4Gold, [this, gold = OfferedGold()] {
    StopAllRoutines();
    Credit(gold);
    ButtonX4->SetActive(false);
    OnClickClaim();
  });
}

void PopupWin::OnClickFreeReward() {
  OfferVideo(*this, AdsRewardID::RewardGold, [this] { Credit(Constants::GoldReward); });
}

void PopupWin::OnClickClaim() {
  Step0->SetActive(false);
  Step1->SetActive(true);
  FadeIn(*GroupButton, 0);
}

void PopupWin::OnClickContinue() {
  LeaveForInterstitial();
  PlayNextLevel();
}

}  // namespace wd
