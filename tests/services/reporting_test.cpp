/*
 * Checks what reaches the analytics and attribution services, by reading the journals that the
 * local providers write. Tests launch the services with the start-up succeeding or failing, call
 * the static senders, and compare the recorded events. Launching reports events of its own, so a
 * test that needs an exact list empties the journal first.
 */
#include "save/game_context.h"
#include "services/reporting/game_analytic.h"
#include "services/services_fixture.h"

namespace wd {
namespace {

using namespace testing;
using ReportingTest = ServicesTest;

// Mixes calls that send an event with calls that must stay silent. Of the back-fill levels -1, 2
// and 3 only 2 has an event, and the last Play sends nothing because its level type, 3, has no
// event name.
void SendSome() {
  GameContext::SetCurrentLevel(4, GameEnum::LevelType::Dummy);
  GameAnalytic::Play();
  GameAnalytic::InterAds();
  for (const int level : {-1, 2, 3}) GameAnalytic::RewardBackFillAds(level);
  GameContext::SetCurrentLevel(5, GameEnum::LevelType::Demolition);
  GameAnalytic::Die();
  GameContext::SetCurrentLevel(1, GameEnum::LevelType{3});
  GameAnalytic::Play();
}

TEST_F(ReportingTest, AdEventsWaitForTheStartUpAndLevelEventsDoNot) {
  Launch();
  SendSome();
  EXPECT_THAT(TakeEvents(), ElementsAre("Dummy_4", "i_inter", "i_reward_bf_ap", "Lose_Demolition_5"));

  // The status has to be in place before the services start, because the start-up reads it to
  // decide whether ad events may go out.
  Launch([&] { Local.Analytics->Status = DependencyStatus::UnavailableDisabled; });
  SendSome();
  EXPECT_THAT(TakeEvents(), ElementsAre("Dummy_4", "Lose_Demolition_5"));
  // Taking the error is also what lets the test pass, since TearDown fails on any error left in
  // the log.
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not resolve all Telvane dependencies: UnavailableDisabled"));
}

TEST_F(ReportingTest, EachSenderSendsItsOwnEventAndOnlyTheAdOnesWaitForTheStartUp) {
  // A plain function pointer holds each sender, so those that need an argument are wrapped in
  // lambdas without captures. A new sender belongs here together with whether it waits for the
  // start-up.
  const struct {
    void (*Send)();
    std::string_view Event;
    bool IsGated;
  } senders[]{
      {[] { GameAnalytic::WatchAds(5); }, "WatchAds", false},
      {GameAnalytic::Rate5, "rate_5", false},
      {GameAnalytic::RateSmall, "rate_small", false},
      {GameAnalytic::RewardAds, "i_reward", true},
      {GameAnalytic::InterAds, "i_inter", true},
      {GameAnalytic::InterShowError, "i_inter_error", true},
      {GameAnalytic::InterRewardAds, "i_inter_reward", true},
      {GameAnalytic::OpenAds, "i_open_ads", true},
      {GameAnalytic::InterLoadError, "i_inter_load_error", true},
      {[] { GameAnalytic::RewardBackFillAds(0); }, "i_reward_bf", true},
      {[] { GameAnalytic::RewardBackFillAds(1); }, "i_reward_bf_m", true},
      {[] { GameAnalytic::RewardBackFillAds(2); }, "i_reward_bf_ap", true},
      {GameAnalytic::BannerAds, "i_banner", true},
      {GameAnalytic::AdsBackFillInter, "i_back_fill", true},
      {GameAnalytic::AdsBackFillInter_Medium, "i_back_fill_m", true},
      {GameAnalytic::AdsBackFillInter_AllPrice, "i_back_fill_ap", true},
  };
  for (const bool isStarted : {true, false}) {
    SCOPED_TRACE(isStarted);
    Launch([&] {
      Local.Analytics->Status = isStarted ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    });
    // Drops the error that the failed start-up logs, and then the events of the launch itself, so
    // that the comparison below sees the table's events alone.
    TakeErrors();
    TakeEvents();
    std::vector<std::string_view> expected;
    for (const auto& each : senders) {
      each.Send();
      // A successful start-up expects all 16 events in table order; a failed one expects just the
      // three that are not gated.
      if (isStarted || !each.IsGated) expected.push_back(each.Event);
    }
    EXPECT_THAT(TakeEvents(), ElementsAreArray(expected));
  }
}

TEST_F(ReportingTest, EachAttributionSenderSendsItsEventInDollars) {
  const std::pair<void (*)(), std::string_view> senders[]{
      {AdsManager::AfRewardAdEligible, "af_rewarded_ad_eligible"},
      {AdsManager::AfRewardApiCalled, "af_rewarded_api_called"},
      {AdsManager::AfRewardAdDisplayed, "af_rewarded_ad_displayed"},
      {AdsManager::AfInterEligible, "af_inters_ad_eligible"},
      {AdsManager::AfInterApiCalled, "af_inters_api_called"},
      {AdsManager::AfInterDisplayed, "af_inters_displayed"},
  };
  Launch();
  TakeEvents(LocalAttribution::FileName);
  std::vector<Matcher<std::string>> expected;
  for (const auto& [send, event] : senders) {
    send();
    // Doubled braces are fmt's escape for single ones. The brace that closes the parameters right
    // after USD proves that the currency is the sole parameter.
    expected.push_back(HasSubstr(fmt::format(R"({{"event":"{}","parameters":{{"af_currency":"USD"}},)", event)));
  }
  EXPECT_THAT(Lines(LocalAttribution::FileName), ElementsAreArray(expected));
}

TEST_F(ReportingTest, TheStartUpSaysWhatItDoesAndMakesRoomForRemoteSettings) {
  Launch();
  EXPECT_THAT(Logged.Infos, IsSupersetOf({"Enabling data collection.", "Telvane Messaging Initialized"}));
  // An ASSERT, because the next line dereferences the result.
  ASSERT_TRUE(TelvaneExecute::RemoteData());
  const RemoteData& remote = *TelvaneExecute::RemoteData();
  EXPECT_EQ(std::tuple(remote.TimeShowInter, remote.RateLevel, remote.AdsOpenApp, remote.Chapter2, remote.Rate),
            std::tuple(0, 0, 0, "", 0));
}

TEST_F(ReportingTest, AServiceThatThrowsNeverStopsTheGame) {
  // There is no Launch here, so no provider is installed and each call below meets a missing
  // service. The failures must end up as info lines: an exception would break the test, and a
  // logged error would fail it in TearDown.
  TelvaneExecute::Instance().InitializeTelvane();
  EXPECT_FALSE(TelvaneExecute::isTelvaneInitialized());
  GameAnalytic::Play();
  AdsManager::AfInterEligible();
  EXPECT_THAT(Logged.Infos, IsSupersetOf({"No provider of Analytics", "OstrelsError: No provider of Attribution"}));
}

TEST_F(ReportingTest, APaidImpressionGoesToBothServices) {
  Launch();
  // Launch sets the attribution key to "secret-key", and this makes sure that it does not leak
  // into the journal.
  EXPECT_THAT(Lines(LocalAttribution::FileName), AllOf(Contains(HasSubstr("BANNER")), Each(Not(HasSubstr("secret")))));
  TakeEvents();
  TakeEvents(LocalAttribution::FileName);
  Local.Mediation->Events(AdFormat::MediumRectangle).RevenuePaid({"Net", "u1", "MREC", "pause", 0.0125});

  // The leading quote closes the event name, so "ad_impression" cannot also match
  // "ad_impression_yarrel".
  const std::string parameters = R"(","parameters":{"ad_platform":"LocalAds","ad_source":"Net","ad_unit_name":"u1",)"
                                 R"("ad_format":"MREC","value":0.0125,"currency":"USD"})";
  // Read with Lines, as TakeEvents leaves out names that begin with "ad_".
  EXPECT_THAT(Lines(LocalAnalytics::FileName),
              ElementsAre(HasSubstr("ad_impression_yarrel" + parameters), HasSubstr("ad_impression" + parameters)));
  // Attribution gets the amount twice, as a number in revenue and as text in the parameters, and
  // it also gets the placement, which analytics does not.
  EXPECT_THAT(Lines(LocalAttribution::FileName),
              ElementsAre(HasSubstr(R"("network":"Net","mediation":3,"revenue":0.0125,"currency":"USD","parameters":)"
                                    R"({"ad_format":"MREC","ad_platform":"localAds","ad_source":"Net",)"
                                    R"("ad_unit_name":"u1","currency":"USD","placement":"pause","value":"0.0125"})")));
}

}  // namespace
}  // namespace wd
