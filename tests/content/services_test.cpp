/*
 * Checks how the services behave across scene loads and what a reward request shows for each stock
 * of ads.
 */
#include "content/scenes/services.h"

#include "engine/io/stored_settings.h"
#include "playtest/commands.h"
#include "providers/local/local_providers.h"
#include "save/yarrel_save.h"
#include "services/ads/ads_manager.h"
#include "support/fingers.h"

namespace wd {
namespace {

using KeptServicesTest = UiTest;

TEST_F(KeptServicesTest, ALaunchCountsOnceAndTheCapHoldsAcrossScenes) {
  const LocalProviders providers = LocalProviders::Install();
  Scene::Register("Start", [] {
    AddServices();
    YarrelSave::Init();
  });
  // Returns whether an ad came up after loading the scene anew and waiting. A shown ad is closed
  // again, so the next call starts with a clear screen.
  const auto showsAdAfterReload = [&](float seconds) {
    Scene::Load("Start");
    RunSeconds(seconds);
    AdsManager::Instance().ShowInter();
    if (!providers.Screen->Showing()) return false;
    Tap("AdClose");
    return true;
  };
  EXPECT_TRUE(showsAdAfterReload(0.2f));
  EXPECT_FALSE(showsAdAfterReload(59));
  // 59 + 1.1 s have now passed since the first ad, while 59 s were too few. The refused request in
  // between must not start the count again.
  EXPECT_TRUE(showsAdAfterReload(1.1f));
  EXPECT_EQ(StoredSettings::GetInt("open_session"), 1);
}

TEST(AdStock, DecidesWhatARewardRequestShows) {
  for (const auto& [stock, shown] : {std::pair{AdStock::Ready, R"("ad":"video")"},
                                     {AdStock::NoVideo, R"("ad":"interstitial")"},
                                     {AdStock::None, R"("ad":null)"}}) {
    // The capture is made before the game, so errors logged during start-up count too.
    const Log::Capture logged;
    Playtest game({.Ads = stock});
    game.Wait(0.2f);
    AdsManager::Instance().ShowRewardVideo(AdsRewardID::RewardGold, nullptr);
    EXPECT_THAT(RunCommand(game, "state"), testing::HasSubstr(shown));
    EXPECT_THAT(logged.Errors, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace wd
