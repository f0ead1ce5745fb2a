/*
 * Checks popups, the confirm dialog and tabs by what a player would notice: active objects,
 * opacity, visible texts and sounds. The fixture builds one popup whose tween lasts a second, with
 * a linear ease for showing and a quadratic one for hiding, so that a sample at half time tells
 * which ease was at work. Tests choose the TweenType first, then call Show, Hide or Close and let
 * scene time pass.
 */
#include "engine/ui/layout.h"
#include "framework/popups/popup_confirm.h"
#include "framework/popups/popup_manager.h"
#include "framework/popups/tabs.h"
#include "framework/sound_scene.h"

namespace wd {
namespace {

using namespace testing;
using enum PopupBase::PopupTweenType;

class PopupTest : public SoundSceneTest {
 protected:
  PopupTest() {
    Popup.PanelMain = Panel;
    Popup.Fade = Overlay;
    Popup.FadeValue = 0.8f;
    Popup.Time = 1;
    // The first value is the hidden state and the second the shown one, used for scale and
    // position alike.
    Popup.Stats = {Vec3{0}, Vec3{2}};
    Popup.CurveShow = Ease::Linear;
    Popup.CurveHide = Ease::InQuad;
    Popup.Exit();
  }

  static float Alpha(const Object& element) { return element.Require<Image>().Tint.a; }
  std::pair<bool, bool> PanelAndOverlay() const { return {Panel.IsActive(), Overlay.IsActive()}; }

  // The order of these members matters: each of the later ones is built on Canvas, and the
  // constructor's body uses them all.
  Object& Canvas = Ui::AddCanvas("Canvas");
  Object& Overlay = Ui::AddImage(Canvas, "Overlay", Place::Fill(), {}).Owner();
  Object& Panel = Ui::AddImage(Canvas, "Panel", Place::Fill(), {}).Owner();
  PopupBase& Popup = Canvas.Add<PopupBase>();
};

TEST_F(PopupTest, AMovingPanelLeavesBeforeItsOverlayFades) {
  for (const auto& [type, value] : {std::pair{Scale, &Object::LocalScale}, {Position, &Object::LocalPosition}}) {
    Popup.TweenType = type;
    // The value 5 lies outside Stats. A show that started from it would be at 3.5 after half a
    // second, not at 1.
    Panel.SetLocalScale(Vec3{5});
    Panel.SetLocalPosition(Vec3{5});
    Popup.Show();
    RunSeconds(0.5f);
    EXPECT_THAT((Panel.*value)(), IsNear(Vec3{1}, 0.1f)) << "from where it was hidden";
    // The overlay fades in by the quadratic ease: 0.8 * 0.5 * 0.5 = 0.2, where a linear one would
    // give 0.4.
    EXPECT_NEAR(Alpha(Overlay), 0.2f, 0.03f) << "by the hiding ease";
    RunSeconds(0.6f);

    Popup.Hide();
    EXPECT_FALSE(Popup.IsShow());
    RunSeconds(0.5f);
    // Hiding goes from 2 to 0 by the quadratic ease: 2 - 2 * 0.25 = 1.5. The overlay does not
    // begin to fade until the panel has left, so closing takes two seconds in all.
    EXPECT_THAT((Panel.*value)(), IsNear(Vec3{1.5f}, 0.1f));
    EXPECT_EQ(Alpha(Overlay), 0.8f);
    RunSeconds(0.6f);
    EXPECT_THAT(PanelAndOverlay(), Pair(false, true));
    RunSeconds(1);
    EXPECT_THAT(PanelAndOverlay(), Pair(false, false));
  }
}

TEST_F(PopupTest, AFadingPanelAndItsOverlayGoTogether) {
  Popup.TweenType = Fade;
  Popup.IsOffSound = true;
  Popup.Show();
  RunSeconds(0.5f);
  EXPECT_THAT(Playing(), IsEmpty());
  // Here the overlay shares the panel's linear ease on the way in, 0.8 * 0.5 = 0.4, and on the way
  // out both stand at 0.8 * (1 - 0.25) = 0.6.
  EXPECT_THAT((std::array{Alpha(Panel), Alpha(Overlay)}), Each(FloatNear(0.4f, 0.03f)));
  RunSeconds(0.6f);
  Popup.Hide();
  RunSeconds(0.5f);
  EXPECT_THAT(PanelAndOverlay(), Pair(true, true));
  EXPECT_THAT((std::array{Alpha(Panel), Alpha(Overlay)}), Each(FloatNear(0.6f, 0.03f))) << "by the hiding ease";
  RunSeconds(0.6f);
  EXPECT_THAT(PanelAndOverlay(), Pair(false, false));
}

TEST_F(PopupTest, AStaticPopupSwitchesAtOnceAndClosesAfterItsAnimation) {
  Popup.TweenType = Static;
  Popup.Animator = Panel.Add<Animator>();
  Popup.Animator->States = {{"Open", {}}, {"Close", {}}, {"Idle", {}}};
  Popup.Animator->EntryState = "Open";
  Popup.Show();
  EXPECT_THAT(Playing(), ElementsAre("sfx_popup_show"));
  EXPECT_THAT(PanelAndOverlay(), Pair(true, true));
  Popup.Hide();
  EXPECT_THAT(PanelAndOverlay(), Pair(false, false)) << "at once";
  Popup.Show();
  Popup.Close();
  // Showing again during the closing brings the animator back to its open state.
  Popup.Show();
  EXPECT_EQ(Popup.Animator->CurrentState(), "Open");

  Popup.Close();
  // Close waits about half a second for the animation, during which the popup still counts as
  // shown: it is there at 0.45 s and gone at 0.55 s.
  RunSeconds(0.45f);
  EXPECT_EQ(Popup.Animator->CurrentState(), "Close");
  EXPECT_TRUE(Popup.IsShow());
  RunSeconds(0.1f);
  EXPECT_THAT(PanelAndOverlay(), Pair(false, false));
  EXPECT_FALSE(Popup.IsShow());

  Popup.Show();
  Popup.Animator->Play("Idle");
  Popup.Close();
  EXPECT_EQ(Popup.Animator->CurrentState(), "Idle") << "only an open animation closes";
  RunSeconds(0.55f);
  EXPECT_THAT(PanelAndOverlay(), Pair(false, false));

  auto& manager = UI_PopupManager::Instance();
  // With this type Hide would need two seconds, which makes the immediate effect of HideAll
  // visible.
  Popup.TweenType = Scale;
  Popup.Show();
  RunSeconds(1.1f);
  EXPECT_THAT(PanelAndOverlay(), Pair(true, true));
  manager.HideAll();
  EXPECT_THAT(PanelAndOverlay(), Pair(false, false)) << "at once";
  EXPECT_FALSE(Popup.IsShow());
}

TEST_F(PopupTest, ShowCancelsAnyClosingThatIsUnderWay) {
  for (const auto type : {Scale, Position, Fade}) {
    // For a moving panel, 0.5 s interrupts its motion and 1.5 s the fade of its overlay; 0.2 s
    // falls into the wait of Close. The three seconds after Show are longer than any of these
    // closings, so a leftover one would have switched something off by then.
    for (const auto& [close, seconds] :
         {std::pair{&PopupBase::Hide, 0.5f}, {&PopupBase::Hide, 1.5f}, {&PopupBase::Close, 0.2f}}) {
      Popup.TweenType = type;
      std::invoke(close, Popup);
      RunSeconds(seconds);
      Popup.Show();
      RunSeconds(3);
      EXPECT_TRUE(Popup.IsShow() && Panel.IsActive() && Overlay.IsActive()) << int(type) << " after " << seconds;
      EXPECT_EQ(Alpha(Overlay), 0.8f);
    }
  }
}

TEST_F(PopupTest, TheConfirmDialogAnswersOnce) {
  auto& dialog = PopupConfirm::Instance();
  dialog.PopupBase = Popup;
  for (auto* label : {&dialog.TxtTitle, &dialog.TxtMessage, &dialog.TxtYes, &dialog.TxtNo}) {
    *label = Ui::AddLabel(Panel, "Label", Place::Fill(), "");
  }
  // Each button is the object that holds its label, so hiding a button also takes its text out of
  // VisibleTexts.
  dialog.ButtonYes = dialog.TxtYes->Owner();
  dialog.ButtonNo = dialog.TxtNo->Owner();
  Popup.TweenType = Static;
  std::string answers;
  const Callback<> yes{dialog, [&] { answers += 'y'; }}, no{dialog, [&] { answers += 'n'; }};

  dialog.Show("Title", "Text", yes, no).HideNo().EditTextYes("OK");
  EXPECT_THAT(VisibleTexts(), ElementsAre("Title", "Text", "OK"));
  dialog.Show("Again", "Sure?").HideYes().EditTextNo("Back");
  EXPECT_THAT(VisibleTexts(), ElementsAre("Again", "Sure?", "Back"));
  // A plain Show undoes the hidden button and the edited text of the call before it.
  dialog.Show("Again", "Sure?");
  EXPECT_THAT(VisibleTexts(), ElementsAre("Again", "Sure?", "Yes", "No"));
  // A Show without callbacks keeps those given earlier, until an answer or an exit drops them. So
  // this No still answers the first Show with n, and the Yes after it is silent. The next pair
  // gives y, the exit drops both callbacks, and the last No adds n.
  dialog.OnClickNo();
  dialog.OnClickYes();
  dialog.Show("", "", yes, no);
  dialog.Show("", "").OnClickYes();
  dialog.Show("", "", yes, no).OnClickExit();
  dialog.OnClickYes();
  dialog.OnClickNo();
  dialog.Show("", "", yes, no).OnClickNo();
  EXPECT_EQ(answers, "nyn");
  EXPECT_FALSE(Popup.IsShow());
}

TEST_F(PopupTest, ATabShowsItsOwnPageAlone) {
  struct Page : TabContent {
    int Fills = 0;
    void ShowContent() override { ++Fills; }
  };
  const Sprite lit{Colors::White}, dark{Colors::Black};
  auto& tabs = Canvas.Add<TabManager>();
  for (int i = 0; i < 2; ++i) {
    Image& image = Ui::AddBlocker(Canvas, fmt::format("Tab{}", i), Grid{2}[i], {});
    auto& button = image.Owner().Add<TabButton>();
    button.TabImage = image;
    button.TabActiveSprite = lit;
    button.TabDeActiveSprite = dark;
    // The button and the manager's list refer to the same page, and both lists share one order, so
    // index i means the same tab in each.
    button.TabContent = tabs.ContentList.emplace_back(Canvas.AddChild("Page"));
    tabs.TabButtonList.emplace_back(button);
  }
  const auto expectOpen = [&](int open) {
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(tabs.ContentList[i]->IsActive(), i == open);
      EXPECT_TRUE(tabs.TabButtonList[i]->TabImage->Look == (i == open ? lit : dark));
    }
  };
  // The first tab is opened by the first frame, without a tap.
  RunFrames(1);
  expectOpen(0);
  const auto& page = tabs.ContentList[1]->Add<Page>();
  Tap("Tab1");
  expectOpen(1);
  // A tap on the tab that is already open fills its page again, hence two fills.
  Tap("Tab1");
  EXPECT_EQ(page.Fills, 2);
}

}  // namespace
}  // namespace wd
