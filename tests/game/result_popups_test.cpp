/*
 * Holds the win and lose popups to the clock and to the gold: when their panels fade in, how the
 * multiplier cycles, and which payment reason pays what. The tests bring a level to its result and
 * then work on the popup through its Instance. A watched video pays through the RewardCallback of
 * AdsManager, which some tests call themselves with fitting and unfitting reasons.
 * ExpectFadesOnTime counts from its own call, so it has to come right after the panels are set
 * going.
 */
#include "framework/sound/sound_manager.h"
#include "game/popups/popup_lose.h"
#include "game/popups/popup_win.h"
#include "game/yard_test.h"
#include "services/ads/ads_manager.h"

namespace wd {
namespace {

using ResultPopupsTest = YardTest;

/// A panel of a result popup that fades in after a delay, over a second.
struct Fading {
  Ref<CanvasGroup> Group;
  float Delay;  // s after the popup opens
};

/// Whether a popup has silenced the level and hidden its HUD.
bool TakesOverTheLevel(const UI_ShowHideList& list) {
  // An empty HideList is refused because none_of would hold for it. Only the crash music is asked
  // about, so this tells something in crash levels alone.
  return !Varnok::SoundManager::Instance()->IsMusicPlay("mfx_gameplay_crash") && !list.HideList.empty() &&
         std::ranges::none_of(list.HideList, [](const auto& hud) { return hud->IsActiveSelf(); });
}

/// Samples each panel just before its fade starts, just after, and once it is done.
void ExpectFadesOnTime(Playtest& game, const std::vector<Fading>& panels) {
  const float opened = Time::Now();
  std::vector<std::pair<float, const Fading*>> samples;
  // A delay of 0.2 is sampled at 0.15, 0.3, 1.1 and 1.25 s. A delay of 0 gives a first sample at
  // -0.05, which expects the panel to be still at alpha 0 when the call begins.
  for (const Fading& panel : panels)
    for (const float offset : {-0.05f, 0.1f, 0.9f, 1.05f}) samples.emplace_back(panel.Delay + offset, &panel);
  // The fades overlap and game time only runs forward, so the samples of all the panels are taken
  // in order of time: 0.65 s of a panel that waits 0.7 s comes before 1.1 s of the one that waits
  // 0.2 s.
  std::ranges::sort(samples, {}, &decltype(samples)::value_type::first);
  for (const auto& [at, panel] : samples) {
    // Each wait is worked out from the opening time, so that overshoots of single waits do not add
    // up.
    game.Wait(opened + at - Time::Now());
    const float alpha = panel->Group->Alpha;
    const std::string_view phase = alpha == 0 ? "waiting" : alpha < 1 ? "fading" : "shown";
    const std::string_view expected = at < panel->Delay ? "waiting" : at < panel->Delay + 1 ? "fading" : "shown";
    EXPECT_EQ(phase, expected) << "the panel that waits " << panel->Delay << " s, at " << at << " s";
  }
}

TEST_F(ResultPopupsTest, TheirPanelsFadeInOneAfterAnother) {
  Win(1);
  PopupWin& win = PopupWin::Instance();
  EXPECT_TRUE(TakesOverTheLevel(*win.ShowHideList) && PlaysNow("sfx_victory"));
  ExpectFadesOnTime(*Game, {{win.Cup, 0.2f}, {win.Reward, 0.7f}, {win.ButtonFree, 1.2f}});
  // The handler is called directly, so the fade is measured from the click itself.
  win.OnClickClaim();
  ExpectFadesOnTime(*Game, {{win.GroupButton, 0}});

  Play(Mode::Crash);
  Visit({Death, Water});
  ASSERT_TRUE(Game->WaitUntil([&] { return Game->Result() == "lose"; }, 2));
  const PopupLose& lose = PopupLose::Instance();
  EXPECT_TRUE(TakesOverTheLevel(*lose.ShowHideList) && PlaysNow("sfx_lose"));
  ExpectFadesOnTime(*Game, {{lose.Cup, 0.2f}, {lose.GroupButton, 0.7f}});
}

TEST_F(ResultPopupsTest, TheMultiplierStepsEveryThreeTenthsOfASecondAndStartsOver) {
  Win(2);
  const float opened = Time::Now();
  // The times lie in the middle of the steps: 0.45 s falls between 0.3 and 0.6 and shows 2, and
  // 1.35 s is past the whole round of 1.2 s and shows 1 again.
  for (const auto& [at, multiplier] : {std::pair{0.15f, 1}, {0.45f, 2}, {0.75f, 3}, {1.05f, 4}, {1.35f, 1}}) {
    Game->Wait(opened + at - Time::Now());
    EXPECT_EQ(PopupWin::Instance().Multiplier(), multiplier) << at;
    EXPECT_THAT(Texts(), Contains(std::to_string(1000 * multiplier))) << at;
  }
}

TEST_F(ResultPopupsTest, TheWinPopupPaysOncePerLevelAndAPaidMultiplierEndsItsOffer) {
  Win(2);
  // Winning has already opened the popup and paid 1000; opening it again must not pay a second
  // time.
  PopupWin::Instance().Show();
  Game->Wait(0.1f);
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(LevelModels::GetData().MaxLevelCrash, 1) << "level 2 is not the highest, so passing it unlocks nothing";

  WatchVideo("WatchAds");
  EXPECT_THAT(PaidReasons(), Contains(AdsRewardID::X4Gold));
  EXPECT_FALSE(PopupWin::Instance().ButtonX4->IsActiveSelf());
  const int multiplier = PopupWin::Instance().Multiplier();
  // A round has four steps, so a cycle still running would show another multiplier at each of
  // these three looks.
  for (int step = 0; step < 3; ++step) {
    Game->Wait(0.3f);
    EXPECT_EQ(PopupWin::Instance().Multiplier(), multiplier) << "the cycle stops once paid";
  }
}

TEST_F(ResultPopupsTest, TheHudSwitcherShowsItsOwnAndHidesTheRestAndBack) {
  auto& list = Object::Create("Switcher").Add<UI_ShowHideList>();
  Object &own = Object::Create("Own"), &hud = Object::Create("Hud"), &both = Object::Create("Both");
  own.SetActive(false);
  list.ShowList = {own, both};
  list.HideList = {hud, both};
  const auto shown = [&] { return std::tuple(own.IsActiveSelf(), hud.IsActiveSelf(), both.IsActiveSelf()); };
  list.Show();
  EXPECT_EQ(shown(), std::tuple(true, false, false)) << "the hidden list has the last word";
  // The hidden list comes last here as well, and Hide switches it on, so the object in both lists
  // ends up shown.
  list.Hide();
  EXPECT_EQ(shown(), std::tuple(false, true, true));
}

TEST_F(ResultPopupsTest, AMultiplierPaysWhatShowedAtTheTapForItsOwnReasonHoweverLateItComes) {
  Win(2);
  PopupWin& win = PopupWin::Instance();
  ASSERT_TRUE(Game->WaitUntil([&] { return win.Multiplier() == 3; }, 2));
  win.OnClickGoldReward();
  Game->RunFrames(2);
  EXPECT_TRUE(CloseAd()) << "at once, so that it pays nothing";
  EXPECT_EQ(Gold(), 1000);
  EXPECT_TRUE(win.ButtonX4->IsActiveSelf() && win.Step0->IsActiveSelf()) << "the offer stands";

  // The tap was made at 3. Waiting for 4 makes the two differ: the late payment must add 3 times
  // 1000 to the 1000, where the multiplier now on show would make it 5000.
  ASSERT_TRUE(Game->WaitUntil([&] { return win.Multiplier() == 4; }, 1));
  Callback<int>& pay = AdsManager::Instance().RewardCallback;
  for (const int other : {AdsRewardID::RewardGold, AdsRewardID::SkipLevel, AdsRewardID::RestoreCar}) pay(other);
  EXPECT_EQ(Gold(), 1000) << "a payment for another reason";
  pay(AdsRewardID::X4Gold);
  EXPECT_EQ(Gold(), 4000);
  EXPECT_EQ(win.TxtGold->Text, "4000") << "earned here, of which 3000 for the video";
  EXPECT_TRUE(win.Step1->IsActiveSelf() && !win.Step0->IsActiveSelf());
}

TEST_F(ResultPopupsTest, FreeGoldIsPaidForItsOwnReasonAndOnlyForAWatchedVideo) {
  Win(1);
  Tap("Claim");
  Tap("FreeGold");
  EXPECT_TRUE(CloseAd());
  Game->Wait(0.5f);
  EXPECT_EQ(Gold(), 500);
  WatchVideo("FreeGold");
  EXPECT_EQ(Gold(), 2500);
  EXPECT_EQ(PopupWin::Instance().TxtGold->Text, "2500");
  EXPECT_THAT(PaidReasons(), testing::ElementsAre(AdsRewardID::RewardGold));
  // Claim has given the multiplier up, so a payment for it adds nothing.
  AdsManager::Instance().RewardCallback(AdsRewardID::X4Gold);
  EXPECT_EQ(Gold(), 2500);
}

}  // namespace
}  // namespace wd
