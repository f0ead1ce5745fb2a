/*
 * Drives the local ad and analytics providers through the interfaces that the game uses, one frame
 * at a time. Tests load and show an ad, run frames until its outcome has arrived, and then look at
 * the events, the visible texts and what a touch would reach. The last test checks the journal
 * files that analytics entries end up in.
 */
#include "providers/local/local_providers.h"

#include <future>
#include <thread>

#include "engine/io/assets.h"
#include "engine/scene/application.h"
#include "support/fingers.h"
#include "support/stored_test.h"

namespace wd {
namespace {

using namespace testing;
using enum AdFormat;

class LocalProvidersTest : public WithFingers<StoredTest> {
 protected:
  LocalProvidersTest() {
    Ads.Initialize();
    RunFrames(1);
  }

  // Members are built in the order of declaration, so the providers are installed before the
  // mediation is fetched below. Swapping the two would fetch it too early.
  LocalProviders Local = LocalProviders::Install();
  AdMediation& Ads = AdMediation::Get();
};

TEST_F(LocalProvidersTest, AFullScreenAdCoversEverythingAcrossScenesAndReportsOnLaterFrames) {
  // The button fills its canvas, so any gap in the ad's cover would leave "Play" reachable.
  Scene::Register("Menu", [] { Ui::AddButton(Ui::AddCanvas("Ui", 1000), "Play", Place::Fill(), {}); });
  std::vector<std::string> heard;
  AdEvents& events = Ads.Events(Interstitial);
  events.Displayed.Add(*Local.Screen, [&](const AdInfo& info) { heard.push_back("displayed " + info.Placement); });
  events.DisplayFailed.Add(*Local.Screen, [&](const AdInfo&) { heard.push_back("failed"); });
  events.Hidden.Add(*Local.Screen, [&](const AdInfo&) { heard.push_back("hidden"); });
  Ads.Load(Interstitial, "unit");
  // Loading takes until a later frame, and readiness belongs to the unit that was loaded:
  // "another" stays unready after "unit" has loaded.
  EXPECT_FALSE(Ads.IsReady(Interstitial, "unit"));
  RunFrames(1);
  EXPECT_FALSE(Ads.IsReady(Interstitial, "another"));

  Ads.Show(Interstitial, "unit", "first", "");
  Ads.Load(Interstitial, "unit");
  Scene::Load("Menu");
  // Show has been called, but its event waits for a frame, so a caller is never called back from
  // inside its own request.
  EXPECT_THAT(heard, IsEmpty());
  RunFrames(2);
  // The first ad still covers the screen, so this request fails. That is why "failed" is heard
  // before "hidden", and why "second" is never displayed.
  Ads.Show(Interstitial, "unit", "second", "");
  RunFrames(1);
  EXPECT_TRUE(Application::Get().IsPaused());
  EXPECT_THAT(ReachableNames(), ElementsAre("AdClose"));
  EXPECT_THAT(VisibleTexts(), Contains("PLACEHOLDER AD"));

  Tap("AdClose");
  RunFrames(1);
  EXPECT_THAT(heard, ElementsAre("displayed first", "failed", "hidden"));
  EXPECT_FALSE(Application::Get().IsPaused());
  EXPECT_THAT(ReachableNames(), ElementsAre("Play"));
}

TEST_F(LocalProvidersTest, TheViewsLieWhereScreensExpectThemAndTakeTouches) {
  for (const auto& [format, position, area] :
       {std::tuple{Banner, AdPosition::BottomCenter, AdAreas::Banner},
        std::tuple{MediumRectangle, AdPosition::CenterLeft, AdAreas::MediumRectangle}}) {
    Ads.CreateView(format, "unit", position);
    RunFrames(1);
    // A created view stays invisible and lets touches through until ShowView.
    EXPECT_FALSE(IsOverUi(area.Center()));

    Ads.ShowView(format, "unit");
    const Object* view = UiSnapshot().HitTest(area.Center());
    ASSERT_TRUE(view);
    // Comparing the whole rectangle also catches a view that covers the centre but has the wrong
    // size or position.
    EXPECT_EQ(view->Require<RectTransform>().ScreenRect(), area);

    Ads.HideView(format, "unit");
    EXPECT_FALSE(IsOverUi(area.Center()));
  }
}

TEST_F(LocalProvidersTest, AdvertsPaintedMeanwhileAreWaitedForAndShowInTurnAfterTheGivenOnes) {
  Local.Screen->Adverts = {{"GIVEN", "GIVEN HEADLINE", ""}};
  std::promise<std::vector<Advert>> painting;
  Local.Screen->Painting = painting.get_future();
  // The painter finishes at an unknown moment relative to the frames, so the second round must
  // wait for it. The thread is declared after the promise and is therefore joined before the
  // promise is destroyed.
  std::jthread painter([&] { painting.set_value({{"PAINTED", "PAINTED HEADLINE", ""}}); });
  std::vector<std::string> shown;
  // With one given and one painted advert, rounds 0 and 1 show one each and round 2 starts again
  // with the given one.
  for (int i = 0; i < 3; ++i) {
    Ads.Load(Interstitial, "unit");
    RunFrames(1);
    Ads.Show(Interstitial, "unit", "home", "");
    RunFrames(1);
    for (const std::string& text : VisibleTexts()) {
      if (text.ends_with("HEADLINE")) shown.push_back(text);
    }
    Tap("AdClose");
    RunFrames(1);
  }
  EXPECT_THAT(shown, ElementsAre("GIVEN HEADLINE", "PAINTED HEADLINE", "GIVEN HEADLINE"));
}

TEST_F(LocalProvidersTest, AJournalStaysSmallAndKeepsTheLatestEntries) {
  // With 999 bytes of padding per entry, 500 entries come to about half a megabyte, which forces
  // the journal to drop old ones.
  for (int i = 0; i < 500; ++i) Analytics::Get().LogEvent(fmt::format("event{}", i), {{"pad", std::string(999, 'x')}});

  const auto path = DataFolder() / LocalAnalytics::FileName;
  // `value()` throws when a file is missing, so this also requires that a full journal was moved
  // to ".old".
  const std::string latest = ReadFile(path).value(), older = ReadFile(path.string() + ".old").value();
  EXPECT_LE(std::max(latest.size(), older.size()), Journal::MaxBytes);
  EXPECT_THAT(older + latest,
              AllOf(HasSubstr("\"event400\""), HasSubstr("\"event499\""), Not(HasSubstr("\"event0\""))));
}

}  // namespace
}  // namespace wd
