/*
 * Brings levels to their result, then presses the buttons of the popups and of the HUD and checks
 * which full-screen ad follows, whether the rectangle shows and which analytics events went out.
 * The fixture lifts the interstitial cap in its constructor, so the test about the cap has to put
 * it back first. Lose and Finish lead to a result popup, AdAfter presses a button there and closes
 * what came up, and TakeEvents reads the event log on from where its last call stopped.
 */
#include "game/popups/popup_lose.h"
#include "game/yard_test.h"
#include "services/ads/ads_capping.h"

// What the game asks of the ads and the analytics at its moments.
namespace wd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MomentsTest : public YardTest {
 protected:
  MomentsTest() { AdsCapping::Instance().IsIgnore = true; }  // so that every request for an interstitial shows one

  void Lose(Mode mode, int level = 1) {
    Play(mode, level);
    // Water alone ends nothing: the car has to pass Death first for the splash to lose the level.
    // The result follows a second after the splash, within the 2 s waited for.
    Visit({Death, Water});
    ASSERT_TRUE(Game->WaitUntil([&] { return Game->Result() == "lose"; }, 2));
  }

  /// Opens the result popup, and goes on to the popup's ways out.
  void Finish(std::string_view result) {
    if (result == "win") {
      Win(1);
      // The win popup brings on Home, Retry and Continue once its gold is claimed; the lose popup
      // needs no such tap.
      Tap("Claim");
    } else {
      Lose(Mode::Crash);
    }
    Game->Wait(1);
  }

  /// Taps and tells which full-screen ad followed, after closing it.
  std::optional<FullScreenAd> AdAfter(std::string_view button) {
    Game->Tap(button);
    Game->Wait(0.2f);
    // Read before CloseAd, which takes the ad away; nullopt means that none was up.
    const auto ad = Game->Ad();
    CloseAd();
    return ad;
  }

  /// The analytics events sent since the last call whose names begin with `prefix`.
  std::vector<std::string> TakeEvents(std::string_view prefix) {
    std::vector<std::string> events;
    const auto all = AnalyticsEvents();
    // Skips what earlier calls have read. Events with another prefix are passed over for good as
    // well, since _eventsSeen then moves to the end of the log, so the log may only grow during a
    // test.
    for (auto name = all.begin() + std::ptrdiff_t(_eventsSeen); name != all.end(); ++name)
      if (name->starts_with(prefix)) events.push_back(*name);
    _eventsSeen = all.size();
    return events;
  }

 private:
  std::size_t _eventsSeen = 0;
};

TEST_F(MomentsTest, TheResultPopupsWaysOutAskForAnInterstitialAndHideTheRectangle) {
  const struct {
    std::string_view Result, Button, Scene;
    int Level;  // of the crash mode, afterwards
  } cases[]{
      {"win", "Home", Constants::MenuScene, 1},     {"win", "Retry", Constants::GameScene, 1},
      {"win", "Continue", Constants::GameScene, 2}, {"lose", "Home", Constants::MenuScene, 1},
      {"lose", "Retry", Constants::GameScene, 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} {}", each.Result, each.Button));
    Finish(each.Result);
    EXPECT_TRUE(RectangleShows());
    EXPECT_EQ(AdAfter(each.Button), FullScreenAd::Interstitial);
    Game->Wait(0.2f);
    EXPECT_EQ(Scene::Name(), each.Scene);
    EXPECT_FALSE(RectangleShows());
    EXPECT_EQ(GameContext::GetCurrentLevel(Mode::Crash), each.Level);
  }
}

TEST_F(MomentsTest, AWayOutOfAResultPopupWaitsForTheCap) {
  AdsCapping::Instance().IsIgnore = false;
  Finish("lose");
  EXPECT_EQ(AdAfter("Retry"), FullScreenAd::Interstitial);
  // The interstitial after Retry has started the interval, and the win comes well inside it.
  Finish("win");
  EXPECT_EQ(AdAfter("Continue"), std::nullopt) << "within a minute of the last";
}

TEST_F(MomentsTest, SkippingALevelForAVideoAsksForNoInterstitial) {
  Finish("lose");
  WatchVideo("SkipLevel");
  // CloseAd tells whether there was an ad to close, so the video was the last one.
  EXPECT_FALSE(CloseAd());
  EXPECT_FALSE(RectangleShows());
  EXPECT_EQ(GameContext::GetCurrentLevel(Mode::Crash), 2);
}

TEST_F(MomentsTest, ThePauseShowsTheRectangleAndItsWaysOutAskForNoInterstitial) {
  const struct {
    std::string_view Button, Scene;
    bool IsReloaded;
  } cases[]{
      {"Resume", Constants::GameScene, false},
      {"Retry", Constants::GameScene, true},
      {"Home", Constants::MenuScene, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Button);
    Play(Mode::Crash);
    EXPECT_FALSE(RectangleShows());
    Tap("Pause");
    EXPECT_TRUE(RectangleShows());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(AdAfter(each.Button), std::nullopt);
    EXPECT_FALSE(RectangleShows());
    EXPECT_EQ(Scene::Name(), each.Scene);
    // Resume goes on in the scene already played, while Retry and Home load one that is then less
    // than half a second old.
    EXPECT_EQ(Time::SinceSceneLoad() < 0.5f, each.IsReloaded);
    EXPECT_EQ(Time::Scale(), 1) << "time runs again";
  }
}

TEST_F(MomentsTest, EveryQuickReplayAsksForAnInterstitial) {
  Play(Mode::Crash);
  for (int press = 0; press < 3; ++press) {
    SCOPED_TRACE(press);
    EXPECT_EQ(AdAfter("Replay"), FullScreenAd::Interstitial);
    Tap("Skip");
  }
}

TEST_F(MomentsTest, EverySecondResetInALevelAsksForAnInterstitial) {
  Play(Mode::Crash);
  std::string shown;
  // Three presses give ".+.", which leaves the count odd. Had it outlived the new level, the
  // fourth press would add '+'.
  for (int press = 0; press < 3; ++press) shown += AdAfter("Reset") ? '+' : '.';
  Play(Mode::Crash);
  shown += AdAfter("Reset") ? '+' : '.';
  EXPECT_EQ(shown, ".+..") << "a new level counts from nothing";
}

TEST_F(MomentsTest, OpeningTheLosePopupSendsTheLoseEventOfItsLevel) {
  TakeEvents("Lose_");
  const struct {
    Mode Type;
    std::string_view Event;
  } cases[]{{Mode::Crash, "Lose_Crash_2"}, {Mode::Dummy, "Lose_Dummy_3"}, {Mode::Demolition, "Lose_Demolition_4"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Event);
    // The modes count from 0, so they get levels 2, 3 and 4, and an event that took another mode's
    // level would show.
    Lose(each.Type, int(each.Type) + 2);
    EXPECT_THAT(TakeEvents("Lose_"), ElementsAre(each.Event));
  }
  PopupLose::Instance().Show();
  EXPECT_THAT(TakeEvents("Lose_"), ElementsAre("Lose_Demolition_4")) << "each opening counts";
  Win(2);
  EXPECT_THAT(TakeEvents("Lose_"), IsEmpty());
}

}  // namespace
}  // namespace wd
