/*
 * Presses buttons made by the widget kit while game time stands still, and checks their scale,
 * click and sound.
 */
#include "content/ui/widgets.h"

#include "framework/sound_scene.h"

namespace wd {
namespace {

using WidgetKitTest = SoundSceneTest;

TEST_F(WidgetKitTest, AButtonDipsAndClicksAlsoWhenItClosesItsOwnPanel) {
  Object& panel = Widgets::AddPanel(Ui::AddCanvas("Canvas"), "Panel", Place::Centered({600, 400}));
  Button& resume = Widgets::AddTextButton(panel, "Resume", Place::Centered({300, 96}), "RESUME", Theme::Green, "check");
  resume.OnClick.Add(resume, [&] { panel.SetActive(false); });
  EXPECT_THAT(VisibleTexts(), testing::ElementsAre("RESUME"));

  // With time stopped, a dip that ran on game time would not show.
  Time::SetScale(0);
  Hold("Resume");
  EXPECT_LT(resume.Owner().LocalScale().x, 1);
  Lift();
  EXPECT_FALSE(panel.IsActive());
  // The click has just hidden the panel with the button in it, so the scale must already be back
  // at 1, ready for when the panel is shown again.
  EXPECT_EQ(resume.Owner().LocalScale().x, 1);
  EXPECT_THAT(Playing(), testing::ElementsAre("sfx_button_low"));
}

TEST_F(WidgetKitTest, AButtonRisesAgainWhileTheGameIsPaused) {
  Button& toggle = Widgets::AddIconButton(Ui::AddCanvas("Canvas"), "Toggle", Place::Centered({88, 88}), "check");
  Time::SetScale(0);
  Tap("Toggle");
  // These seconds do not move game time, so the rise has to run on real time.
  RunSeconds(0.3f);
  EXPECT_EQ(toggle.Owner().LocalScale().x, 1);
}

}  // namespace
}  // namespace wd
