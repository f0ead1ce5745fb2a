/*
 * Checks the timed panels around a level, namely its intro and the views that close it, and that
 * each shows, ends and stays away when it should. The tests open a yard level, press buttons or
 * call the view singletons directly, and let game time run. They then read which panels are
 * active, what the result is or which buttons can be reached.
 */
#include "game/flow/end_views.h"
#include "game/flow/intros.h"
#include "game/yard_test.h"

namespace wd {
namespace {

using Sequences = YardTest;

TEST_F(Sequences, TheTargetsViewComesASecondAfterTheHitAndTheWinFiveSecondsLater) {
  Play(Mode::Demolition);
  const KinoroDemolition& view = KinoroDemolition::Instance();
  KinoroDemolition::Instance().Show();
  const struct {
    float At;  // s after the hit
    bool Shows;
    std::string_view Result;
  } moments[]{{0.9f, false, ""}, {1.1f, true, ""}, {5.8f, true, ""}, {6.2f, true, "win"}};
  float now = 0;
  for (const auto& moment : moments) {
    // Moments count from Show, while Wait takes a span. The exchange returns the previous moment
    // and stores the new one, so the second row waits 1.1 - 0.9 = 0.2 s. Rows must therefore stay
    // in rising order.
    Game->Wait(moment.At - std::exchange(now, moment.At));
    EXPECT_EQ(view.Panel->IsActiveSelf(), moment.Shows) << moment.At;
    EXPECT_EQ(Game->Result(), moment.Result) << moment.At;
  }
}

TEST_F(Sequences, ASkippedDummyIntroDoesNotEndAgainWhenItsTimeComes) {
  Open(Mode::Dummy);
  Game->Wait(1);
  Tap("Skip");
  ASSERT_TRUE(CanReach("Pause"));
  KinoroDummy::Instance().Show();
  Game->Wait(0.1f);
  EXPECT_FALSE(CanReach("Pause")) << "the end of the level hides the HUD";
  Game->Wait(8);
  EXPECT_FALSE(CanReach("Pause")) << "and the intro's own time does not bring it back";
}

TEST_F(Sequences, AnIntroSkippedBeforeItShowsNeverShows) {
  for (const Mode mode : {Mode::Crash, Mode::Dummy}) {
    SCOPED_TRACE(int(mode));
    // These are the steps of Open without its wait of 0.1 s, in which the intro could already show
    // before the skip.
    Resources::Store(GameManager::LevelName(mode, 1), Template{"Yard", BuildYard});
    GameContext::SetCurrentLevel(1, mode);
    Game->OpenScene(Constants::GameScene);
    mode == Mode::Crash ? CameraPreview::Instance().SkipIntro() : KinoroIntroDummy::Instance().SkipIntro();
    Game->Wait(0.2f);
    EXPECT_TRUE(CanReach("Throttle") && CanReach("Pause"));
    EXPECT_FALSE(CanReach("Skip"));
  }
}

TEST_F(Sequences, EachNextShowsOnlyTheFollowingPage) {
  Open(Mode::Demolition);
  const ObjectList& pages = CameraPreview::Instance().PreviewList;
  // The first page shows before any tap. With the yard's three pages the third tap finds no page
  // left and closes the panel.
  for (std::size_t shown = 0; shown < pages.size(); ++shown) {
    for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i]->IsActiveSelf(), i == shown) << shown;
    Tap("Next");
  }
  EXPECT_FALSE(CameraPreview::Instance().Panel->IsActiveSelf()) << "the last Next ends the intro";
}

TEST_F(Sequences, TheDummyIntroPutsAwayItsOwnObjectsWhenItEnds) {
  Open(Mode::Dummy);
  KinoroIntroDummy& intro = KinoroIntroDummy::Instance();
  Object& prop = intro.Owner().AddChild("Prop");
  intro.HideList = {prop};
  Tap("Skip");
  EXPECT_FALSE(prop.IsActiveSelf());
  EXPECT_FALSE(intro.Panel->IsActiveSelf());
}

}  // namespace
}  // namespace wd
