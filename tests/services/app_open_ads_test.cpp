/*
 * Checks when the app open ad is loaded, shown, withheld and replaced. A test launches the
 * services, in most cases sends the app to the background and back, and reads which ad appeared.
 * Two kinds of time are at work: the frames that RunSeconds plays use up the cap and the short
 * delays, while moving Clock's Wall by hand ages the loaded ad.
 */
#include "engine/io/stored_settings.h"
#include "engine/scene/application.h"
#include "services/services_fixture.h"

namespace wd {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using enum FullScreenAd;

class AppOpenAdsTest : public ServicesTest {
 protected:
  // The 0.25 s outlasts the fifth of a second between a return and its ad, so an empty result
  // means the ad was withheld, not late. A call that finds no ad runs 20 frames: 15 here, then 2
  // and 3 in CloseAd.
  std::optional<FullScreenAd> AdOnReturn(std::chrono::minutes away = 1min) {
    Application::Get().SetInBackground(true);
    Clock::Get().Wall += away;
    Application::Get().SetInBackground(false);
    RunSeconds(0.25f);
    return CloseAd();
  }
};

TEST_F(AppOpenAdsTest, EveryLaunchCountsAndAllButTheFirstShowAnAd) {
  Launch();
  EXPECT_EQ(CloseAd(), std::nullopt);
  Launch();
  EXPECT_EQ(CloseAd(), AppOpen);
  EXPECT_THAT(TakeEvents(), ElementsAre("i_open_ads"));

  Launch([&] { OpenAds->IsOff = true; });
  EXPECT_EQ(AdOnReturn(), std::nullopt);
  EXPECT_EQ(StoredSettings::GetInt("open_session"), 3);
}

TEST_F(AppOpenAdsTest, AReturnShowsAFreshAdOutsideTheCap) {
  Launch();
  EXPECT_EQ(AdOnReturn(239min), AppOpen);
  RunSeconds(CapSeconds - 1);
  // The minute away is longer than the 10 s cap, yet no ad may show: the cap follows the frames
  // played, not the wall clock.
  EXPECT_EQ(AdOnReturn(), std::nullopt);
  RunSeconds(1);
  EXPECT_EQ(AdOnReturn(), AppOpen);
  RunSeconds(CapSeconds);
  // The cap has run out by now, which leaves the ad's age as the reason for showing nothing.
  EXPECT_EQ(AdOnReturn(4h), std::nullopt);
}

TEST_F(AppOpenAdsTest, AChangeOfTimeZoneDoesNotAgeAnAd) {
  Launch();
  Application::Get().UtcOffset += 5h;
  // Local time jumps past the four-hour limit while UTC stands still, so an age measured in local
  // time would wrongly discard the ad.
  Clock::Get().Wall += 5h;
  EXPECT_EQ(AdOnReturn(), AppOpen);
}

TEST_F(AppOpenAdsTest, ItKeepsASecondAwayFromOtherAds) {
  Launch();
  for (int i = 0; i < 2; ++i) {
    Ads->ShowInterNoCapping();
    EXPECT_EQ(AdOnReturn(), Interstitial);
    EXPECT_EQ(AdOnReturn(), std::nullopt);
  }
  RunSeconds(0.25f);
  EXPECT_EQ(AdOnReturn(), std::nullopt) << "0.95 s after the interstitial closed";
  // This is well inside the 10 s cap, so an interstitial must not start the cap of the app open
  // ad.
  EXPECT_EQ(AdOnReturn(), AppOpen);
}

TEST_F(AppOpenAdsTest, FailuresAreLoggedAndAFailedAdIsReplaced) {
  Launch([&] { Local.AppOpen->Supply = AdSupply::NoAd; });
  RunSeconds(3);
  EXPECT_THAT(Logged.Infos, Contains("Failed to load the ad. (reason: No ad to show)"));

  std::vector<OpenAdsStatus> heard;
  Launch([&] {
    Local.AppOpen->Supply = AdSupply::FailsToDisplay;
    // The callback is set before the start so that it also hears the failed display, which comes
    // before the return below.
    OpenAds->OpenAdsShowCallback = {*OpenAds, [&](OpenAdsStatus status) { heard.push_back(status); }};
  });
  Local.AppOpen->Supply = AdSupply::Ready;
  EXPECT_EQ(AdOnReturn(), AppOpen);
  EXPECT_THAT(heard, ElementsAre(OpenAdsStatus::Failed, OpenAdsStatus::Show, OpenAdsStatus::Close));
  EXPECT_THAT(Logged.Infos, IsSupersetOf({"Failed to present the ad (reason: The ad could not be displayed)",
                                          "Displayed app open ad", "Recorded ad impression",
                                          "Received paid event. (currency: USD, value: 0", "Closed app open ad"}));
}

TEST_F(AppOpenAdsTest, AnAdIsGoodForJustUnderFourHours) {
  Launch([&] { Local.AppOpen->Supply = AdSupply::NoAd; });
  EXPECT_FALSE(OpenAds->IsAdAvailable());
  Local.AppOpen->Supply = AdSupply::Ready;
  OpenAds->RequestAndLoadAppOpenAd();
  while (!OpenAds->IsAdAvailable()) RunFrames(1);
  // Waiting frame by frame puts this reading right at the load, which the 1 ms margin below
  // depends on.
  const LocalTime loaded = Time::Wall();
  Clock::Get().Wall = loaded + 4h - 1ms;
  EXPECT_TRUE(OpenAds->IsAdAvailable());
  Clock::Get().Wall = loaded + 4h;
  EXPECT_FALSE(OpenAds->IsAdAvailable());
}

TEST_F(AppOpenAdsTest, AReturnShowsTheAdAFifthOfASecondLater) {
  Launch();
  Application::Get().SetInBackground(true);
  Application::Get().SetInBackground(false);
  RunSeconds(0.15f);
  EXPECT_EQ(Showing(), std::nullopt);
  RunSeconds(0.1f);
  EXPECT_EQ(Showing(), AppOpen);
}

TEST_F(AppOpenAdsTest, AnAdIsLoadedOnlyWhenItCanBeUsed) {
  // With no ad on supply each load attempt leaves this line, so counting the lines counts
  // attempts. The exchange empties the log, and the next count starts from zero.
  const auto failedLoads = [&] {
    return std::ranges::count(std::exchange(Logged.Infos, {}), "Failed to load the ad. (reason: No ad to show)");
  };
  Launch();
  Local.AppOpen->Supply = AdSupply::NoAd;
  OpenAds->RequestAndLoadAppOpenAd();
  RunSeconds(3);
  EXPECT_EQ(failedLoads(), 0) << "the loaded ad is still good";
  for (int i = 0; i < 2; ++i) OpenAds->RequestCheckInternet();
  RunSeconds(3);
  EXPECT_EQ(failedLoads(), 1) << "it checks once";

  Launch([&] {
    Local.AppOpen->Supply = AdSupply::NoAd;
    OpenAds->IsOff = true;
  });
  RunSeconds(3);
  EXPECT_EQ(failedLoads(), 0) << "switched off";
}

}  // namespace
}  // namespace wd
