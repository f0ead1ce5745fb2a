#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "services/ads/ads_reward_id.h"

namespace wd {

/// Asks for a rewarded video, and runs `reward` if it pays for that AdsRewardID while `owner` lives.
void OfferVideo(Component& owner, int reason, std::function<void()> reward);

}  // namespace wd
