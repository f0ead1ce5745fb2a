/*
 * Turns game and ad happenings into named analytics events. Level, rating and watched-ad events go
 * straight to Send, while the ad counters pass through SendGated, which first checks that
 * TelvaneExecute is initialised.
 */
#include "services/reporting/game_analytic.h"

#include "engine/core/log.h"
#include "providers/reporting/analytics.h"
#include "save/game_context.h"
#include "services/reporting/telvane_execute.h"

namespace wd::GameAnalytic {
namespace {

// Indexed by the numeric value of the level type, so the order must match that enum.
constexpr std::array ModeNames{"Crash", "Dummy", "Demolition"};
constexpr std::array RewardBackFillEvents{"i_reward_bf", "i_reward_bf_m", "i_reward_bf_ap"};

void Send(const std::string& event, const std::vector<AnalyticsParameter>& parameters = {}) {
  // A failure in analytics is logged and goes no further, so callers carry on.
  try {
    Analytics::Get().LogEvent(event, parameters);
  } catch (const std::exception& failure) {
    Log::Info("{}", failure.what());
  }
}

void SendGated(const std::string& event) {
  // Events that come too early are dropped, not queued.
  if (TelvaneExecute::isTelvaneInitialized()) Send(event);
}

void SendLevelEvent(std::string_view prefix) {
  const GameEnum::LevelType mode = GameContext::CurrentLevelType();
  // The unsigned cast turns a negative value into a huge one, so one test covers both ends. For
  // mode 1 at level 5, Die sends "Lose_Dummy_5".
  if (std::size_t(mode) >= ModeNames.size()) return;
  Send(fmt::format("{}{}_{}", prefix, ModeNames[int(mode)], GameContext::GetCurrentLevel(mode)));
}

}  // namespace

void Play() { SendLevelEvent(""); }
void Die() { SendLevelEvent("Lose_"); }
void WatchAds(int id) { Send("WatchAds", {{"AdsSuccess", id}}); }
void Rate5() { Send("rate_5"); }
void RateSmall() { Send("rate_small"); }

void RewardAds() { SendGated("i_reward"); }
void InterAds() { SendGated("i_inter"); }
void InterShowError() { SendGated("i_inter_error"); }
void InterRewardAds() { SendGated("i_inter_reward"); }
void OpenAds() { SendGated("i_open_ads"); }
void InterLoadError() { SendGated("i_inter_load_error"); }
void BannerAds() { SendGated("i_banner"); }
void AdsBackFillInter() { SendGated("i_back_fill"); }
void AdsBackFillInter_Medium() { SendGated("i_back_fill_m"); }
void AdsBackFillInter_AllPrice() { SendGated("i_back_fill_ap"); }

void RewardBackFillAds(int level) {
  // Level 1 sends "i_reward_bf_m"; 3 or -1 sends nothing.
  if (std::size_t(level) < RewardBackFillEvents.size()) SendGated(RewardBackFillEvents[level]);
}

}  // namespace wd::GameAnalytic
