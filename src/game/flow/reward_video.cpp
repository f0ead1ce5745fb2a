/*
 * Wraps the reward in a callback that compares the reason paid for with the one requested, and
 * ignores any other.
 */
#include "game/flow/reward_video.h"

#include "services/ads/ads_manager.h"

namespace wd {

void OfferVideo(Component& owner, int reason, std::function<void()> reward) {
  const auto onPaid = [reason, reward = std::move(reward)](int paidFor) {
    if (paidFor == reason) reward();
  };
  AdsManager::Instance().ShowRewardVideo(reason, {owner, onPaid});
}

}  // namespace wd
