/*
 * Opens the lose popup in staggered steps and trades a video for the next level.
 */
#include "game/popups/popup_lose.h"

#include "game/flow/reward_video.h"
#include "game/flow/sound_utils.h"
#include "services/ads/ads_manager.h"
#include "services/reporting/game_analytic.h"

namespace wd {

void PopupLose::Show() {
  Open();
  SoundUtils::Lose();
  FadeIn(*Cup, 0.2f);
  FadeIn(*GroupButton, 0.7f);
  AdsManager::Instance().ShowMRect();
  GameAnalytic::Die();
}

void PopupLose::OnClickSkipLevel() {
  OfferVideo(*this, AdsRewardID::SkipLevel, [] {
    AdsManager::Instance().HideMRect();
    // Has to come before PlayNextLevel, which moves the current level that this call reads.
    PassCurrentLevel();
    PlayNextLevel();
  });
}

}  // namespace wd
