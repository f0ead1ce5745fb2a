/*
 * Walks through the game's screens at several screen sizes and checks that the controls are usable
 * and that an intro's goal text stays off the start banner. The size comes from the test parameter
 * and has to be set before the launch, which passes it on to the game. Each inspection compares
 * the reachable controls with the screen, with the ad's area and with one another.
 */
#include "content/screens/clear_of_world_labels.h"
#include "engine/render/camera.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_snapshot.h"
#include "game/game_test.h"
#include "game/popups/popup_lose.h"
#include "game/popups/popup_win.h"
#include "providers/ads/ad_areas.h"
#include "save/game_context.h"

namespace wd {
namespace {

enum class AdView { Banner, MediumRectangle };

class LayoutTest : public GameTest, public testing::WithParamInterface<IVec2> {
 protected:
  LayoutTest() { ScreenSize = GetParam(); }

  Rect AreaOf(AdView ad) const {
    // Converted to floats first, since 1024 / 1280 in integers would be 0.
    const Vec2 screen = ScreenSize;
    // The tighter side decides: 1024 by 768 gives min(0.8, 1.07) = 0.8.
    const float scale = std::min(screen.x / 1280, screen.y / 720);
    const Vec2 size = (ad == AdView::Banner ? AdAreas::BannerSize : AdAreas::MediumRectangleSize) * scale;
    // The factors share out the free space: the banner sits in the middle of the edge at y = 0,
    // the rectangle halfway up the edge at x = 0.
    const Vec2 corner = (screen - size) * (ad == AdView::Banner ? Vec2{0.5f, 0} : Vec2{0, 0.5f});
    return {corner, corner + size};
  }

  /// Each control is large enough for a thumb, wholly on the screen, and clear of the others and of the ad.
  void Inspect(const char* screen, AdView ad = AdView::Banner) {
    std::vector<std::pair<std::string, Rect>> taken{{"the ad", AreaOf(ad)}};
    for (const ReachableControl& control : UiSnapshot().ReachableControls()) {
      const std::string& name = control.Target->Name;
      SCOPED_TRACE(fmt::format("{} on {}", name, screen));
      const Rect area = control.Target->Require<RectTransform>().ScreenRect();
      EXPECT_GE(std::min(area.Size().x, area.Size().y), 0.09f * float(ScreenSize.y));
      // What lies in a scroll view may reach past the screen, as it can be scrolled into sight.
      if (!control.Target->GetInParents<ScrollView>()) {
        EXPECT_EQ(Overlap(area, {{}, ScreenSize}).Size(), area.Size());
      }
      for (const auto& [otherName, other] : taken) {
        const Vec2 shared = Overlap(area, other).Size();
        // Two areas collide only if they share a pixel or more in both directions, so touching
        // edges pass.
        EXPECT_LT(std::min(shared.x, shared.y), 1) << "it overlaps " << otherName;
      }
      taken.emplace_back(name, area);
    }
    // The ad is always in the list, so more than one entry means that at least one control was
    // found.
    EXPECT_GT(taken.size(), 1) << screen;
  }
};

TEST_P(LayoutTest, EveryControlCanBeUsed) {
  constexpr AdView beside = AdView::MediumRectangle;
  Launch();
  Inspect("home");
  Tap("DailyGift");
  Inspect("daily gifts");
  Tap("Close", "Settings");
  Inspect("control settings", beside);
  Tap("SystemTab");
  Inspect("system settings", beside);
  Tap("Close", "Trails");
  Inspect("trails");
  Tap("Home", "CrashMap");
  Inspect("map");
  Tap("Level1", "Next", "Buy");
  Inspect("free gold");
  Tap("Close", "Prev");
  Inspect("garage");
  Tap("Play");
  Inspect("intro");
  Tap("Skip");
  Inspect("HUD");
  Tap("Pause");
  Inspect("pause", beside);
  Tap("Resume");
  PopupLose::Instance().Show();
  Game->Wait(2);
  Inspect("lose", beside);
  // The win popup needs a fresh level, without the lose popup over it.
  Game->OpenScene(Constants::GameScene);
  Tap("Skip");
  PopupWin::Instance().Show();
  Game->Wait(2.5f);
  Inspect("win", beside);
  Tap("Claim");
  Inspect("win, second stage", beside);
}

TEST_P(LayoutTest, AnIntrosGoalNeverCoversTheStartBanner) {
  Launch();
  GameContext::SetCurrentLevel(1, Mode::Crash);
  Game->OpenScene(Constants::GameScene);
  Game->Wait(0.1f);
  const auto banner = std::ranges::find(WorldLabel::AllActive(), "GO!", &WorldLabel::Text);
  ASSERT_NE(banner, WorldLabel::AllActive().end());
  const Object* goal = Scene::FindByName("Goal");
  ASSERT_TRUE(goal);
  int covered = 0;
  for (float seconds = 0; seconds < 8 && CanReach("Skip"); seconds += 0.1f) {
    Game->Wait(0.1f);
    const auto onScreen = Screens::ScreenRectOf(**banner, *Camera::Main());
    // A banner without a screen rectangle counts as not covered.
    covered += onScreen && HasArea(Overlap(*onScreen, goal->Require<RectTransform>().ScreenRect()));
  }
  EXPECT_EQ(covered, 0) << "frames in tenths of a second";
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest,
                         testing::Values(IVec2{1024, 768}, IVec2{1280, 720}, IVec2{1600, 720}, IVec2{2400, 1080}));

}  // namespace

}  // namespace wd
