/*
 * Follows ads from a request to the payment, the reports and the next load, on time that the tests
 * advance themselves. Launch starts the services, with an optional step that adjusts them. The
 * manager passes requests on to a mediation, whose events come back to it and lead to callbacks,
 * journal entries and reloads. Some tests use the local ads; others put in a mediation that never
 * answers, or one whose ads and events the test controls. TakeEvents also empties a journal, so
 * tests call it beforehand to discard earlier entries.
 */
#include <map>
#include <set>

#include "engine/scene/application.h"
#include "services/ads/ads_home.h"
#include "services/ads/ads_show.h"
#include "services/services_fixture.h"

namespace wd {
namespace {

using namespace testing;
using enum FullScreenAd;

class AdsManagerTest : public ServicesTest {
 protected:
  // The reason that the callback receives is collected in Paid, so its contents show both how
  // often and for what the manager paid.
  void AskForReward(int id) {
    Ads->ShowRewardVideo(id, {*Ads, [this](int reason) { Paid.push_back(reason); }});
  }
  void LaunchWithVideos(AdSupply supply) {
    Launch([&] { Local.Mediation->SetSupply(AdFormat::Rewarded, supply); });
  }
  // Tells which ad was on screen after the request, or nothing if the request was refused.
  std::optional<FullScreenAd> TryInter() {
    Ads->ShowInter();
    return CloseAd();
  }
  // Probes the centre of each area; the banner comes first, the rectangle second.
  static std::pair<bool, bool> BannerAndRectangle() {
    return {IsOverUi(AdAreas::Banner.Center()), IsOverUi(AdAreas::MediumRectangle.Center())};
  }

  std::vector<int> Paid;
};

TEST_F(AdsManagerTest, AVideoPaysOnceAfterFiveSecondsOnScreen) {
  Launch();
  // Switching the manager off and on again must not make it listen twice, or the payment and the
  // reports below would appear doubled.
  Ads->Owner().SetActive(false);
  Ads->Owner().SetActive(true);
  RunFrames(2);
  TakeEvents(LocalAttribution::FileName);
  // The game's clock stands still from here on, yet the video's five seconds have to pass.
  Time::SetScale(0);

  AskForReward(AdsRewardID::RestoreCar);
  RunSeconds(2);
  // Time in the background does not count: 2 and 2.9 seconds on screen make 4.9 and pay nothing,
  // and another 0.2 crosses the five.
  Application::Get().SetInBackground(true);
  RunSeconds(10);
  Application::Get().SetInBackground(false);
  RunSeconds(2.9f);
  EXPECT_THAT(Paid, IsEmpty());
  RunSeconds(0.2f);
  EXPECT_THAT(Paid, ElementsAre(5));
  // Watching on after the payment brings no second one, and closing the ad does not either.
  RunSeconds(6);
  EXPECT_EQ(CloseAd(), Video);

  EXPECT_THAT(Paid, ElementsAre(5));
  // The 5 is the number of the reason RestoreCar, not the seconds watched.
  EXPECT_THAT(Lines(LocalAnalytics::FileName), Contains(HasSubstr(R"("WatchAds","parameters":{"AdsSuccess":5})")));
  EXPECT_THAT(TakeEvents(), ElementsAre("i_reward", "WatchAds"));
  // The last entry belongs to the next video, which is loaded once this one has closed.
  EXPECT_THAT(TakeEvents(LocalAttribution::FileName),
              ElementsAre("af_rewarded_ad_eligible", "af_rewarded_ad_displayed", "af_rewarded_api_called"));
}

TEST_F(AdsManagerTest, AVideoClosedEarlyPaysNothingAndItsCallbackServesTheNext) {
  Launch();
  AskForReward(1);
  RunSeconds(4.5f);
  EXPECT_EQ(CloseAd(), Video);
  RunSeconds(6);
  EXPECT_THAT(Paid, IsEmpty());
  EXPECT_EQ(Showing(), std::nullopt) << "resuming after it is no cue for an app-open ad";

  // A null callback leaves the one from the unpaid request in place, so that one is paid now, with
  // the new reason 2.
  Ads->ShowRewardVideo(2, nullptr);
  RunSeconds(5.1f);
  EXPECT_THAT(Paid, ElementsAre(2));
}

TEST_F(AdsManagerTest, ARewardNeverReachesACallerThatIsGone) {
  Launch();
  // The callback is tied to this component, which is destroyed while the video is running.
  auto& caller = Object::Create("Caller").Add<Varnok::MonoBase>();
  Ads->ShowRewardVideo(1, {caller, [&](int reason) { Paid.push_back(reason); }});
  caller.Owner().Destroy();
  RunSeconds(6);
  // The reward is still reported; only the call into the destroyed caller is left out.
  EXPECT_THAT(TakeEvents(), Contains("WatchAds"));
  EXPECT_THAT(Paid, IsEmpty());
}

TEST_F(AdsManagerTest, AnInterstitialStandsInForAMissingVideoOutsideTheCap) {
  LaunchWithVideos(AdSupply::NoAd);
  AskForReward(3);
  RunSeconds(6);
  EXPECT_THAT(Paid, IsEmpty());
  EXPECT_EQ(CloseAd(), Interstitial);
  EXPECT_THAT(TakeEvents(), ElementsAre("i_inter", "i_inter_reward"));

  EXPECT_EQ(TryInter(), Interstitial);
  AskForReward(4);
  EXPECT_EQ(CloseAd(), Interstitial);
  EXPECT_THAT(Paid, ElementsAre(3, 4));
  Ads->ShowInterNoCapping();
  EXPECT_EQ(CloseAd(), Interstitial);
  EXPECT_THAT(Paid, ElementsAre(3, 4)) << "an uncapped interstitial is no stand-in either";
}

TEST_F(AdsManagerTest, WithNothingReadyARequestIsDroppedAndLoadsAreRetried) {
  Launch([&] { Local.SetAdSupply(AdSupply::FailsToLoad); });
  AskForReward(1);
  RunSeconds(7);
  EXPECT_EQ(TryInter(), std::nullopt);
  EXPECT_THAT(BannerAndRectangle(), Pair(false, false));

  Local.SetAdSupply(AdSupply::Ready);
  // Long enough for the repeated checks to come round and load both formats again.
  RunSeconds(8);
  EXPECT_TRUE(Ads->IsVideoAvailable());
  // The video has become available, but the request made while there was none is not made up for.
  EXPECT_EQ(Showing(), std::nullopt);
  EXPECT_EQ(TryInter(), Interstitial);
  EXPECT_THAT(Paid, IsEmpty());
}

/// A mediation whose rewarded videos never load: the first load fails, the later ones never answer.
class DeadVideoMediation : public AdMediation {
 public:
  std::string Name() const override { return "Dead"; }
  void SetSdkKey(const std::string&) override {}
  void Initialize() override { Initialized(); }
  void Load(AdFormat format, const std::string& unit) override {
    if (format == AdFormat::Rewarded) VideoLoads.push_back(Time::Now());
    // Load only remembers the failure; raising the event right here would call the manager back in
    // the middle of its own request.
    if (format == AdFormat::Rewarded && VideoLoads.size() == 1) _failed = unit;
  }
  bool IsReady(AdFormat, const std::string&) const override { return false; }
  void Show(AdFormat, const std::string&, const std::string&, const std::string&) override {}
  void CreateView(AdFormat, const std::string&, AdPosition) override {}
  void ShowView(AdFormat, const std::string&) override {}
  void HideView(AdFormat, const std::string&) override {}
  void SetBannerParameter(const std::string&, const std::string&, const std::string&) override {}
  void SetBannerBackground(const std::string&, Color) override {}
  void SetBannerWidth(const std::string&, float) override {}

  /// Answers the failed load, a frame later as a real one would.
  void Answer() {
    // The unit is taken out before the event goes off, because the manager loads again from inside
    // the handler. A failure is thus answered once, even though Answer is called on every frame.
    if (_failed) Events(AdFormat::Rewarded).LoadFailed({.AdUnitId = *std::exchange(_failed, std::nullopt)});
  }

  std::vector<float> VideoLoads;  // s, game time

 private:
  std::optional<std::string> _failed;
};

TEST_F(AdsManagerTest, AFailedVideoLoadIsRetriedEverySixSeconds) {
  std::optional<DeadVideoMediation> dead;
  // Built during the set-up step so that the manager works with this mediation. The optional
  // outside keeps it alive for the rest of the test.
  Launch([&] { dead.emplace(); });
  for (float t = 0; t < 20; t += FrameTime) {
    RunFrames(1);
    dead->Answer();
  }
  // Over 20 seconds the loads fall near 0, 0, 6, 12 and 18.
  ASSERT_GE(dead->VideoLoads.size(), 4u) << "at set-up, at the failure, and then again and again";
  EXPECT_LE(dead->VideoLoads[1] - dead->VideoLoads[0], 0.15f) << "the failure, answered after set-up, reloads at once";
  for (std::size_t i = 2; i < dead->VideoLoads.size(); ++i) {
    EXPECT_NEAR(dead->VideoLoads[i] - dead->VideoLoads[i - 1], 6, 0.1f) << "load " << i;
  }
}

/// A mediation that never has an ad, and notes how the manager sets it up.
class SilentMediation : public DeadVideoMediation {
 public:
  // Notes interstitial loads only and answers nothing, so later loads come from the manager's own
  // timers and not from a failure.
  void Load(AdFormat format, const std::string&) override {
    if (format == AdFormat::Interstitial) InterLoads.push_back(Time::Now());
  }
  void SetBannerParameter(const std::string&, const std::string& key, const std::string& value) override {
    BannerParameters[key] = value;
  }
  void SetBannerWidth(const std::string&, float width) override { BannerWidth = width; }
  void SetBannerBackground(const std::string&, Color color) override { BannerBackground = color; }
  void SetSdkKey(const std::string& key) override { SdkKey = key; }

  std::vector<float> InterLoads;  // s, game time
  std::map<std::string, std::string> BannerParameters;
  float BannerWidth = 0;
  std::optional<Color> BannerBackground;
  std::string SdkKey;
};

TEST_F(AdsManagerTest, AMissingInterstitialIsAskedForEveryFiveAndEveryEightSeconds) {
  std::optional<SilentMediation> silent;
  Launch([&] {
    silent.emplace();
    Ads->SdkKey = "sdk-key";
  });
  EXPECT_EQ(silent->SdkKey, "sdk-key");
  EXPECT_EQ(silent->BannerWidth, 320);
  EXPECT_THAT(silent->BannerParameters, ElementsAre(Pair("adaptive_banner", "false")));
  EXPECT_EQ(silent->BannerBackground, Colors::Clear);
  RunSeconds(30);
  // The loads fall near 0, 5, 8, 13, 16, 21, 24 and 29 seconds, which makes eight in the half
  // minute.
  ASSERT_GE(silent->InterLoads.size(), 8u);
  // Each check that finds none starts the five seconds again, and the eight-second round checks too.
  for (std::size_t i = 1; i < silent->InterLoads.size(); ++i) {
    // The gaps alternate: five seconds after a round the short check fires, and three seconds
    // later the next eight-second round does.
    EXPECT_NEAR(silent->InterLoads[i] - silent->InterLoads[i - 1], i % 2 ? 5 : 3, 0.1f) << "load " << i;
  }
}

/// A mediation that notes what the manager asks of it; the test decides which ads are ready and raises their events.
class RecordingMediation : public DeadVideoMediation {
 public:
  std::string Name() const override { return "Recording"; }
  void Load(AdFormat format, const std::string&) override { ++Loads[format]; }
  // Goes by the format alone; loading does not make an ad ready, only the test's entry in Ready
  // does.
  bool IsReady(AdFormat format, const std::string&) const override { return Ready.contains(format); }
  void Show(AdFormat format, const std::string&, const std::string& placement, const std::string&) override {
    // A show uses up the ad, so a test has to insert the format again before the next one. No
    // event is raised here; displaying and closing happen only when the test raises them.
    Ready.erase(format);
    Shown.emplace_back(format, placement);
  }
  void CreateView(AdFormat format, const std::string&, AdPosition) override { Created.push_back(format); }

  std::set<AdFormat> Ready;
  std::map<AdFormat, int> Loads;
  std::vector<std::pair<AdFormat, std::string>> Shown;
  std::vector<AdFormat> Created;
};

class RecordedAdsTest : public AdsManagerTest {
 protected:
  void LaunchRecorded() {
    Launch([&] {
      Sdk.emplace();
      // Keeps the cap out of the way; tests about the cap switch this off again.
      AdsCapping::Instance().IsIgnore = true;
    });
    TakeEvents(LocalAttribution::FileName);
  }
  // Taking the event as a pointer to member lets the tables below name events as plain data.
  void Raise(AdFormat format, AdEvents::AdEvent AdEvents::*event) {
    (Sdk->Events(format).*event)({.AdUnitId = "unit"});
  }

  std::optional<RecordingMediation> Sdk;
};

TEST_F(RecordedAdsTest, TheChecksLoadOnlyWhileNoAdIsReady) {
  LaunchRecorded();
  // Forgets the loads made at set-up, so the counts start with the failure raised next.
  Sdk->Loads.clear();
  Raise(AdFormat::Rewarded, &AdEvents::LoadFailed);
  EXPECT_EQ(Sdk->Loads[AdFormat::Rewarded], 1);
  Sdk->Ready.insert(AdFormat::Rewarded);
  // Spans two of the six-second checks, both of which have to find the ready video and leave it
  // alone.
  RunSeconds(13);
  EXPECT_EQ(Sdk->Loads[AdFormat::Rewarded], 1) << "a ready video is not loaded again";
  Sdk->Ready.erase(AdFormat::Rewarded);
  RunSeconds(6);
  EXPECT_EQ(Sdk->Loads[AdFormat::Rewarded], 2) << "the repeating check goes on";

  Sdk->Ready.insert(AdFormat::Interstitial);
  // Lets the five- and eight-second checks pass with an ad ready, before the counts are cleared
  // for the show.
  RunSeconds(9);
  Sdk->Loads.clear();
  Ads->ShowInterNoCapping();
  EXPECT_EQ(Sdk->Loads[AdFormat::Interstitial], 0);
  Raise(AdFormat::Interstitial, &AdEvents::Displayed);
  EXPECT_EQ(Sdk->Loads[AdFormat::Interstitial], 1) << "the next interstitial is asked for as this one shows";
}

TEST_F(RecordedAdsTest, EachShowNamesItsPlacementAndIsReportedEligible) {
  using Format = AdFormat;
  struct Case {
    std::string_view name;
    std::function<void(AdsManager&)> show;
    Format format;
    std::string placement;
    std::string attribution;
    // Whether the show starts the waiting time; only the plain ShowInter does.
    bool closesCap = false;
  };
  const std::vector<Case> cases{
      {"capped", [](AdsManager& ads) { ads.ShowInter(); }, Format::Interstitial, "", "af_inters_ad_eligible", true},
      {"uncapped", [](AdsManager& ads) { ads.ShowInterNoCapping(); }, Format::Interstitial, "",
       "af_inters_ad_eligible"},
      {"app open", [](AdsManager& ads) { ads.ShowInterOpenAds(true); }, Format::Interstitial, "AppOpenAds",
       "af_inters_ad_eligible"},
      {"stand-in", [](AdsManager& ads) { ads.ShowInterReward(2, nullptr); }, Format::Interstitial, "",
       "af_inters_ad_eligible"},
      {"video", [](AdsManager& ads) { ads.ShowRewardVideo(2, nullptr); }, Format::Rewarded, "",
       "af_rewarded_ad_eligible"},
  };
  LaunchRecorded();
  auto& cap = AdsCapping::Instance();
  cap.IsIgnore = false;
  for (const Case& c : cases) {
    // Each case starts with an open cap, so the first one, which closes it, cannot affect the
    // rest.
    cap.ResetCapping();
    Sdk->Ready.insert(c.format);
    Sdk->Shown.clear();
    c.show(*Ads);
    EXPECT_THAT(Sdk->Shown, ElementsAre(Pair(c.format, c.placement))) << c.name;
    EXPECT_THAT(TakeEvents(LocalAttribution::FileName), ElementsAre(c.attribution)) << c.name;
    // No event has been raised, so the cap closes with the request itself and not with the ad's
    // appearance.
    EXPECT_EQ(AdsCapping::IsCanShowInter(), !c.closesCap) << c.name;
  }
}

TEST_F(RecordedAdsTest, EachAdEventIsReportedAndHeard) {
  using Format = AdFormat;
  using Names = std::vector<std::string>;
  struct Case {
    Format format;
    AdEvents::AdEvent AdEvents::*event;
    Names analytics, attribution;
    std::vector<bool> shown, interShown;  // what the two show callbacks hear
    int loads = 0;                        // of that format
    Names infos;
  };
  // Empty lists and zeros are expectations too: an event with nothing listed must not report, call
  // back or load. For an interstitial both the display and the close load, while a video loads
  // only after it is closed.
  const Case cases[]{
      {Format::Rewarded, &AdEvents::Loaded, {}, {"af_rewarded_api_called"}, {}, {}},
      {Format::Rewarded, &AdEvents::LoadFailed, {}, {}, {}, {}, 1},
      {Format::Rewarded, &AdEvents::Displayed, {"i_reward"}, {"af_rewarded_ad_displayed"}, {true}, {}},
      {Format::Rewarded, &AdEvents::DisplayFailed, {}, {}, {}, {}, 1},
      {Format::Rewarded, &AdEvents::Hidden, {}, {}, {false}, {}, 1},
      {Format::Rewarded, &AdEvents::RewardReceived, {"WatchAds"}, {}, {}, {}},
      {Format::Rewarded, &AdEvents::Clicked, {}, {}, {}, {}},
      {Format::Interstitial, &AdEvents::Loaded, {}, {"af_inters_api_called"}, {}, {}},
      {Format::Interstitial, &AdEvents::LoadFailed, {}, {}, {}, {}, 1},
      {Format::Interstitial, &AdEvents::Displayed, {"i_inter"}, {"af_inters_displayed"}, {true}, {true}, 1},
      {Format::Interstitial, &AdEvents::DisplayFailed, {"i_inter_error"}, {}, {}, {}, 1},
      {Format::Interstitial, &AdEvents::Hidden, {}, {}, {false}, {false}, 1},
      {Format::Interstitial, &AdEvents::Clicked, {}, {}, {}, {}},
      {Format::Banner, &AdEvents::Loaded, {}, {}, {}, {}, 0, {"Banner ad loaded"}},
      {Format::Banner, &AdEvents::Clicked, {}, {}, {}, {}, 0, {"Banner ad clicked"}},
      {Format::Banner, &AdEvents::RevenuePaid, {}, {}, {}, {}, 0, {"Banner ad revenue paid"}},
      {Format::Banner, &AdEvents::LoadFailed, {}, {}, {}, {}},
      {Format::MediumRectangle, &AdEvents::Loaded, {}, {}, {}, {}},
      {Format::MediumRectangle, &AdEvents::LoadFailed, {}, {}, {}, {}},
  };
  LaunchRecorded();
  std::vector<bool> shown, interShown;
  // This callback hears videos and interstitials alike, the other one interstitials only. Both get
  // true when an ad appears and false when it closes.
  Ads->AdsShowCallback.Add(*Ads, [&](bool isShown) { shown.push_back(isShown); });
  Ads->AdsInterShowCallback.Add(*Ads, [&](bool isShown) { interShown.push_back(isShown); });
  TakeEvents();
  for (const Case& c : cases) {
    const std::string name = fmt::format("format {}, case {}", int(c.format), &c - cases);
    Sdk->Loads.clear();
    Logged.Infos.clear();
    Raise(c.format, c.event);
    EXPECT_EQ(TakeEvents(), c.analytics) << name;
    EXPECT_EQ(TakeEvents(LocalAttribution::FileName), c.attribution) << name;
    // Emptying the lists while comparing gives the next case a clean start.
    EXPECT_EQ(std::exchange(shown, {}), c.shown) << name;
    EXPECT_EQ(std::exchange(interShown, {}), c.interShown) << name;
    // The lookup adds the format to the map even when it had no load. The size check that follows
    // relies on this entry, so the two must stay in this order.
    EXPECT_EQ(Sdk->Loads[c.format], c.loads) << name;
    EXPECT_THAT(Sdk->Loads, SizeIs(1)) << name << ": no other format loads";
    EXPECT_EQ(Logged.Infos, c.infos) << name;
  }
}

TEST_F(RecordedAdsTest, EachRewardReasonIsReportedByItsNumberAndHandedBack) {
  using namespace AdsRewardID;
  // The numbers are written out because they go into the reports; renumbering the reasons would
  // change what a reported value means.
  const std::pair<int, int> reasons[]{{BuyCar, 1},     {RewardGold, 2}, {X4Gold, 3},       {SkipLevel, 4},
                                      {RestoreCar, 5}, {BuyTrail, 6},   {DailyRewardX2, 7}};
  LaunchRecorded();
  for (const auto& [reason, number] : reasons) {
    Sdk->Ready.insert(AdFormat::Rewarded);
    AskForReward(reason);
    // Drops whatever the request itself reported, so the reward's line is the only one left to
    // compare.
    TakeEvents();
    Raise(AdFormat::Rewarded, &AdEvents::RewardReceived);
    EXPECT_THAT(Lines(LocalAnalytics::FileName),
                ElementsAre(HasSubstr(fmt::format(R"("WatchAds","parameters":{{"AdsSuccess":{}}})", number))));
    EXPECT_EQ(std::exchange(Paid, {}), std::vector{reason});
  }
}

TEST_F(RecordedAdsTest, ARequestThatFindsNoAdAsksForOneOnlyWhereTheCapAllows) {
  LaunchRecorded();
  auto& cap = AdsCapping::Instance();
  cap.IsIgnore = false;
  Sdk->Loads.clear();
  Ads->ShowInter();
  EXPECT_EQ(Sdk->Loads[AdFormat::Interstitial], 1);
  // The cap stays closed from here to the end of the test, and the app-open and uncapped shows
  // further down still go through.
  cap.Capping();
  Ads->ShowInter();
  EXPECT_EQ(Sdk->Loads[AdFormat::Interstitial], 1) << "a closed cap asks for none";

  AskForReward(AdsRewardID::SkipLevel);
  EXPECT_EQ(Sdk->Loads[AdFormat::Interstitial], 1) << "a stand-in that finds none is dropped";
  EXPECT_THAT(Sdk->Shown, IsEmpty());
  Sdk->Ready.insert(AdFormat::Interstitial);
  Ads->ShowInterOpenAds(true);
  Raise(AdFormat::Interstitial, &AdEvents::Hidden);
  // The reason outlives the request that found no ad, and closing an app-open ad hands it out.
  EXPECT_THAT(Paid, ElementsAre(AdsRewardID::SkipLevel)) << "the dropped stand-in's reason waits for the next close";
  Sdk->Ready.insert(AdFormat::Interstitial);
  Ads->ShowInterNoCapping();
  Raise(AdFormat::Interstitial, &AdEvents::Hidden);
  // The reason was used up by the first payment, so closing another interstitial pays nothing.
  EXPECT_THAT(Paid, SizeIs(1));
}

TEST_F(RecordedAdsTest, RemoveAdsCreatesNoView) {
  LaunchRecorded();
  EXPECT_THAT(Sdk->Created, UnorderedElementsAre(AdFormat::Banner, AdFormat::MediumRectangle));
  // The purchase is made in one launch and has to hold in the next, which starts with the
  // recording mediation.
  Launch(YarrelSave::RemoveAds);
  LaunchRecorded();
  EXPECT_THAT(Sdk->Created, IsEmpty());
}

TEST_F(AdsManagerTest, TheCapTakesTheRemoteTimeOnlyWhenAskedAndAResetEndsTheWait) {
  Launch();
  auto& cap = AdsCapping::Instance();
  // The remote value of 4 is ignored, because IsRemote has not been switched on.
  TelvaneExecute::Instance().OnTimeCappingInter(4);
  EXPECT_EQ(cap.Time, CapSeconds);

  cap.Capping();
  RunSeconds(CapSeconds / 2.0f);
  cap.ResetCapping();
  EXPECT_TRUE(AdsCapping::IsCanShowInter());
  cap.Capping();
  // More than CapSeconds have now passed since the first Capping but only half of them, plus one,
  // since the second. A timer left over from the first would have opened the cap by now.
  RunSeconds(CapSeconds / 2.0f + 1);
  EXPECT_FALSE(AdsCapping::IsCanShowInter()) << "the wait before the reset is over";
  RunSeconds(CapSeconds / 2.0f);
  EXPECT_TRUE(AdsCapping::IsCanShowInter());
}

TEST_F(AdsManagerTest, AnAdThatFailsToDisplayPaysNothingAndIsReloaded) {
  Launch([&] { Local.SetAdSupply(AdSupply::FailsToDisplay); });
  int failed = 0;
  Ads->RewardFailedCallback = {*Ads, [&](int reason) { failed = reason; }};
  AskForReward(6);
  RunFrames(3);
  Ads->ShowInterReward(7, nullptr);
  RunFrames(3);

  EXPECT_EQ(failed, 6);
  EXPECT_THAT(Paid, IsEmpty());
  EXPECT_THAT(TakeEvents(), ElementsAre("i_inter_error"));
  // Both formats are ready again within these few frames, so a failed display triggers the reload
  // at once.
  EXPECT_TRUE(Ads->IsVideoAvailable() && Ads->IsInterAvailable());
  EXPECT_FALSE(Application::Get().IsPaused());
}

TEST_F(AdsManagerTest, TheCapKeepsInterstitialsApart) {
  // With IsRemote set, the four seconds sent below replace the built-in waiting time.
  Launch([] { AdsCapping::Instance().IsRemote = true; });
  TelvaneExecute::Instance().OnTimeCappingInter(4);
  EXPECT_EQ(TryInter(), Interstitial);
  RunSeconds(3.5f);
  EXPECT_EQ(TryInter(), std::nullopt);
  // Shown although the cap is closed, and without starting the wait anew: 3.5 and 0.5 seconds add
  // up to the four counted from the first ad.
  Ads->ShowInterNoCapping();
  EXPECT_EQ(CloseAd(), Interstitial);
  RunSeconds(0.5f);
  EXPECT_EQ(TryInter(), Interstitial);

  AdsCapping::Instance().ResetCapping();
  AdsCapping::Instance().IsIgnore = true;
  // Two in a row pass, since an ignored cap is not closed by the first of them.
  EXPECT_EQ(TryInter(), Interstitial);
  EXPECT_EQ(TryInter(), Interstitial);
}

TEST_F(AdsManagerTest, TheBannerAndTheRectangleTakeTurns) {
  Launch();
  EXPECT_THAT(BannerAndRectangle(), Pair(true, false));
  // The manager hides the banner while the rectangle is up and brings it back afterwards, so
  // callers need not do so themselves.
  Ads->ShowMRect();
  EXPECT_THAT(BannerAndRectangle(), Pair(false, true));
  Ads->HideMRect();
  EXPECT_THAT(BannerAndRectangle(), Pair(true, false));
}

TEST_F(AdsManagerTest, RemoveAdsSilencesAllButRewards) {
  Launch(YarrelSave::RemoveAds);
  // The second launch makes no purchase, so the ads stay away only because the first one stored
  // it.
  Launch();
  Ads->ShowInter();
  Ads->ShowInterNoCapping();
  Ads->ShowInterOpenAds(true);
  Ads->ShowMRect();
  EXPECT_EQ(CloseAd(), std::nullopt);
  EXPECT_THAT(BannerAndRectangle(), Pair(false, false));

  AskForReward(1);
  RunSeconds(5.1f);
  CloseAd();
  Ads->ShowInterReward(2, nullptr);
  CloseAd();
  EXPECT_THAT(Paid, ElementsAre(1, 2));
}

TEST_F(AdsManagerTest, AManagerThatIsOffLoadsNothing) {
  Launch([&] { Ads->IsOff = true; });
  EXPECT_EQ(TryInter(), std::nullopt);
  // Gives the repeated checks time to run; even then no ad has been loaded.
  RunSeconds(6);
  EXPECT_EQ(TryInter(), std::nullopt);
  EXPECT_THAT(BannerAndRectangle(), Pair(false, false));
}

TEST_F(AdsManagerTest, TheHomeInterstitialComesOnceAfterItsCountdown) {
  Launch();
  auto& home = Ads_Home::Instance();
  home.Capping = 3;
  const auto adAtHomeAfter = [&](float seconds) {
    RunSeconds(seconds);
    home.ShowInter();
    return CloseAd();
  };
  // Time does not count until Active has been called, so four seconds are not enough.
  EXPECT_EQ(adAtHomeAfter(4), std::nullopt);
  home.Active();
  EXPECT_EQ(adAtHomeAfter(2.5f), std::nullopt);
  // A second Active does not restart a running countdown: 2.5 and 0.6 seconds pass the three.
  home.Active();
  EXPECT_EQ(adAtHomeAfter(0.6f), Interstitial);
  home.Active();
  RunSeconds(3.5f);
  home.Active();
  EXPECT_EQ(adAtHomeAfter(0), Interstitial) << "a finished countdown stays due until the home screen shows";
  // Showing the ad used up the countdown, and without a new Active none is running.
  EXPECT_EQ(adAtHomeAfter(4), std::nullopt);
}

TEST_F(AdsManagerTest, ThePolicyPicksTheMomentsThatGetAnInterstitial) {
  using enum AdsShowType;
  const auto adsFor = [&](AdsShowType policy, std::string_view moments) {
    // App-open ads are off and the cap is ignored, so only the policy decides whether a moment
    // gets an ad.
    Launch([&] { OpenAds->IsOff = AdsCapping::Instance().IsIgnore = true; });
    auto& show = AdsShow::Instance();
    show.Type = policy;
    RunFrames(1);
    std::string shown;
    auto& cap = AdsCapping::Instance();
    for (const char moment : moments) {
      if (moment == 'c' || moment == 'o') {
        // The cap is heeded just for this call, so that Capping takes effect. A cap closed this
        // way stays closed after IsIgnore is set again.
        cap.IsIgnore = false;
        moment == 'c' ? cap.Capping() : cap.ResetCapping();
        cap.IsIgnore = true;
        continue;
      }
      if (moment == 'r') show.ResetInterspersed();
      if (moment == 'd') show.ShowInterDirect();
      if (moment == 'e' || moment == 'w') show.ShowInterEvent(moment == 'w');
      // Each moment is offered both to the method for its own kind and to the interspersed one,
      // and the policy decides which of them may answer.
      if (moment != 'r') show.ShowInterInterspersed(moment == 'd' ? Direct : AdsShowType::Event, moment == 'w');
      shown += CloseAd() ? '+' : '.';
    }
    return shown;
  };
  // A direct moment, an event, an event after a watched video, a reset; the cap closed and opened.
  EXPECT_EQ(adsFor(Direct, "dew"), "+..");
  // The event that follows a watched video gets no ad, even under the policy that favours events.
  EXPECT_EQ(adsFor(AdsShowType::Event, "dew"), ".+.");
  // Direct moments and events share one count, and every second one gets the ad. The reset starts
  // the count again, so "w" is passed over and the "d" after it is served.
  EXPECT_EQ(adsFor(Interspersed, "deederwd"), ".+.+...+");
  EXPECT_EQ(adsFor(Interspersed, "ceoe"), ".+") << "a moment under a closed cap does not take its turn";
}

}  // namespace
}  // namespace wd
