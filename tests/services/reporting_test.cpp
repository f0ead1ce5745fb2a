#include "save/game_context.h"
#include "services/reporting/game_analytic.h"
#include "services/services_fixture.h"

namespace wd {
namespace {

using namespace testing;
using ReportingTest = ServicesTest;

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

  Launch([&] { Local.Analytics->Status = DependencyStatus::UnavailableDisabled; });
  SendSome();
  EXPECT_THAT(TakeEvents(), ElementsAre("Dummy_4", "Lose_Demolition_5"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Could not resolve all Telvane dependencies: UnavailableDisabled"));
}

TEST_F(ReportingTest, AServiceThatThrowsNeverStopsTheGame) {
  TelvaneExecute::Instance().InitializeTelvane();
  EXPECT_FALSE(TelvaneExecute::isTelvaneInitialized());
  GameAnalytic::Play();
  AdsManager::AfInterEligible();
  EXPECT_THAT(Logged.Infos, IsSupersetOf({"No provider of Analytics", "OstrelsError: No provider of Attribution"}));
}

TEST_F(ReportingTest, APaidImpressionGoesToBothServices) {
  Launch();
  EXPECT_THAT(Lines(LocalAttribution::FileName), AllOf(Contains(HasSubstr("BANNER")), Each(Not(HasSubstr("secret")))));
  TakeEvents();
  TakeEvents(LocalAttribution::FileName);
  Local.Mediation->Events(AdFormat::MediumRectangle).RevenuePaid({"Net", "u1", "MREC", "pause", 0.0125});

  const std::string parameters = R"(","parameters":{"ad_platform":"LocalAds","ad_source":"Net","ad_unit_name":"u1",)"
                                 R"("ad_format":"MREC","value":0.0125,"currency":"USD"})";
  EXPECT_THAT(Lines(LocalAnalytics::FileName),
              ElementsAre(HasSubstr("ad_impression_yarrel" + parameters), HasSubstr("ad_impression" + parameters)));
  EXPECT_THAT(Lines(LocalAttribution::FileName),
              ElementsAre(HasSubstr(R"("network":"Net","mediation":3,"revenue":0.0125,"currency":"USD","parameters":)"
                                    R"({"ad_format":"MREC","ad_platform":"localAds","ad_source":"Net",)"
                                    R"("ad_unit_name":"u1","currency":"USD","placement":"pause","value":"0.0125"})")));
}

}  // namespace
}  // namespace wd
