/*
 * Drives small UI widgets with pointer gestures, frame steps and screen size changes, and checks
 * the scales, rotations, positions and log lines they leave behind. The tests share a canvas with
 * one full-size pad on it: a test puts a widget on the pad, acts, and reads the result back. The
 * order matters for the buttons, because the pad's scale is set before the widget goes on and is
 * what a release is measured against. The scrolling test builds its own scroll views and calls a
 * static helper instead.
 */
#include "engine/scene/application.h"
#include "engine/ui/layout.h"
#include "framework/sound_scene.h"
#include "framework/widgets/button_feedback.h"
#include "framework/widgets/resolution.h"
#include "framework/widgets/rotate_item.h"
#include "framework/widgets/swipe.h"
#include "framework/widgets/ui_extensions.h"

namespace wd {
namespace {

using namespace testing;

class WidgetTest : public SoundSceneTest {
 protected:
  Object& Canvas = Ui::AddCanvas("Canvas");
  // Declared after Canvas because its initialiser uses it, and members are initialised in the
  // order of declaration.
  Object& Pad = Ui::AddBlocker(Canvas, "Pad", Place::Fill(), {}).Owner();
};

TEST_F(WidgetTest, AHeldButtonShrinksUntilItIsLetGoOrHidden) {
  Pad.SetLocalScale(Vec3{0.5f});
  Pad.Add<Quov_ButtonEvents>();
  Hold("Pad");
  // The pressed scale is a fixed 0.9 and not a share of the rest scale, which would give 0.45
  // here.
  EXPECT_EQ(Pad.LocalScale(), Vec3{0.9f});
  Lift();
  EXPECT_EQ(Pad.LocalScale(), Vec3{0.5f});
  Hold("Pad");
  // The pointer is still down, so the hiding alone has to bring the rest scale back.
  Pad.SetActive(false);
  EXPECT_EQ(Pad.LocalScale(), Vec3{0.5f});

  Object& flat = Ui::AddBlocker(Canvas, "Flat", Place::Fill(), {}).Owner();
  flat.SetLocalScale({});
  flat.Add<Quov_ButtonEvents>();
  flat.SetActive(false);
  EXPECT_EQ(flat.LocalScale(), Vec3{1}) << "a rest scale of nothing is taken as one";
}

TEST_F(WidgetTest, AClickedButtonSoundsAndStaysDownAfterTheLastClick) {
  Pad.SetLocalScale(Vec3{0.8f});
  auto& feedback = Pad.Add<Quov_ButtonNoEvents>();
  Tap("Pad");
  RunFrames(2);
  feedback.NoSound = true;
  Tap("Pad");
  RunFrames(4);
  EXPECT_EQ(Pad.LocalScale(), Vec3{0.9f});
  RunFrames(3);
  // The rest scale of 0.8 is below one, so the button comes back to 1 and not to 0.8.
  EXPECT_EQ(Pad.LocalScale(), Vec3{1});
  EXPECT_THAT(Playing(), ElementsAre("sfx_button_low"));
}

TEST_F(WidgetTest, AClickedButtonComesBackToItsRestScaleUnlessThatIsNarrowerThanOne) {
  // The x of the rest scale decides: {0.99, 2, 2} comes back as 1 on all axes although y and z are
  // larger, while {1, 2, 1} is kept whole.
  const std::pair<Vec3, Vec3> cases[]{{{1, 2, 1}, {1, 2, 1}}, {Vec3{1.5f}, Vec3{1.5f}}, {{0.99f, 2, 2}, Vec3{1}}};
  for (int i = 0; const auto& [rest, back] : cases) {
    const std::string name = fmt::format("Key{}", i++);
    Object& key = Ui::AddBlocker(Canvas, name, Place::Fill(), {}).Owner();
    key.SetLocalScale(rest);
    key.Add<Quov_ButtonNoEvents>();
    Tap(name);
    RunFrames(10);
    EXPECT_EQ(key.LocalScale(), back) << name;
  }
}

TEST_F(WidgetTest, ALongEnoughDragIsASwipe) {
  using enum UI_Swipe::Direction;
  auto& swipe = Pad.Add<UI_Swipe>();
  std::vector<UI_Swipe::Direction> heard;
  swipe.SwipeCallback = {swipe, [&](UI_Swipe::Direction direction) { heard.push_back(direction); }};
  const Vec2 start{600, 300};
  // The drag must be longer than 100, so {100, 0} is not heard. The length counts, not either axis
  // alone: {-90, 90} is about 127 long, and the tie between its axes goes to the vertical, which
  // makes it Up.
  for (const Vec2& drag : {Vec2{150, 0}, {100, 0}, {-150, 90}, {-90, 90}, {0, -101}}) {
    Drag(start, start + drag);
    Lift();
  }
  EXPECT_THAT(heard, ElementsAre(Right, Left, Up, Down));
  EXPECT_THAT(Logged.Infos, ElementsAre("Swipe direction: Right", "Swipe direction: Left", "Swipe direction: Up",
                                        "Swipe direction: Down"));
  EXPECT_FALSE(swipe.draggingStarted);
  EXPECT_EQ(swipe.startPos, Vec2{});
  EXPECT_EQ(swipe.endPos, Vec2{});
  EXPECT_EQ(swipe.direction, Down) << "the last direction stays";

  // Pointer news that reaches it outside a drag tells nothing and moves nothing.
  swipe.OnDragged({.Position = {900, 300}, .PressPosition = start});
  // In a running drag these 300 pixels to the right of the press would be heard as Right.
  swipe.OnDragEnded({.Position = {900, 300}, .PressPosition = start});
  EXPECT_THAT(heard, SizeIs(4));
  EXPECT_EQ(swipe.endPos, Vec2{});
  EXPECT_EQ(swipe.direction, Down);
}

TEST_F(WidgetTest, TheLayoutFollowsTheAspectBand) {
  auto& rect = Pad.Require<RectTransform>();
  auto& layout = Pad.Add<UI_Resolution>();
  layout.Ui15 = {rect, {15, 7, 0}, {}};
  layout.Ui2 = {rect, {20, 0, 0}, Vec3{3}};
  layout.Ui3 = {rect, {}, Vec3{0.01f}};  // a small scale is still one to take
  // With a height of 1000 the ratio is width / 1000: 1 to 1.5 takes Ui15, 2 takes Ui2, 3 takes
  // Ui3, and 0.999 and 3.001 take none. An entry's zero position or zero scale leaves the present
  // one, and the scale of 3 in Ui2 comes out as 3.8.
  const struct {
    int Width;
    Vec2 Position;
    float Scale;
  } cases[]{{999, {1, 1}, 1},      {1000, {15, 7}, 1},    {1500, {15, 7}, 1},
            {2000, {20, 0}, 3.8f}, {3000, {1, 1}, 0.01f}, {3001, {1, 1}, 1}};
  for (const auto& [width, position, scale] : cases) {
    // The layout is applied when the object is switched on, so each case switches it off, puts
    // back {1, 1} and 1 as marks of an untouched layout, and switches it on at the new size.
    Pad.SetActive(false);
    rect.SetAnchoredPosition({1, 1});
    Pad.SetLocalScale(Vec3{1});
    Application::Get().ScreenSize = {width, 1000};
    Pad.SetActive(true);
    EXPECT_EQ(rect.AnchoredPosition(), position) << width;
    EXPECT_FLOAT_EQ(Pad.LocalScale().y, scale) << width;
  }
}

TEST_F(WidgetTest, TheCanvasAndAStartScaleKeepToTheirFigures) {
  auto& scaler = Canvas.Require<CanvasScaler>();
  Canvas.Add<UI_CanvasResolution>().Scaler = scaler;
  Pad.SetLocalScale(Vec3{2});
  // The scale is set after the widget is added, so it has to be read later, in the first frame. It
  // replaces the pad's scale of 2 and does not multiply it.
  Pad.Add<TweenInitScale>().Scale = {0.5f, 0.75f, 1};
  RunFrames(1);
  EXPECT_EQ(Pad.LocalScale(), Vec3(0.5f, 0.75f, 1));
  for (int frame = 0; frame < 2; ++frame) {
    scaler.ReferenceResolution = {800, 600};
    RunFrames(1);
    EXPECT_EQ(scaler.ReferenceResolution, Vec2(1280, 1022.0751f)) << "set again in every frame";
  }
}

TEST_F(WidgetTest, AnItemSpinsOnceATickWhileItPlays) {
  Pad.SetLocalRotation(Euler(0, 0, 90));
  auto& spin = Pad.Add<RotateItem>();
  spin.axis = RotateAxis::Z;
  spin.speed = 2;
  spin.SetEnabled(false);
  // Switching it off and on must leave a single spin running: a second one would turn the pad
  // twice as far.
  spin.SetEnabled(true);
  RunFrames(60);
  spin.Stop();
  RunFrames(10);
  // Sixty ticks of 2 degrees turn it back by 120, from 90 to -30, which reads as 330. The ten
  // frames after Stop add nothing.
  EXPECT_NEAR(EulerAngles(Pad.LocalRotation()).z, 330, 0.1f);

  spin.Play(Euler(0, 0, 45));
  EXPECT_NEAR(EulerAngles(Pad.LocalRotation()).z, 45, 0.1f) << "at once";
  RunFrames(5);
  EXPECT_THAT(EulerAngles(Pad.LocalRotation()), IsNear(Vec3(0, 0, 35), 0.1f)) << "on from the angle given";

  spin.Stop();
  Pad.SetActive(false);
  // Stop does not outlast a switch off and on, but the angle does: it goes on from 35 and loses 10
  // in five ticks.
  Pad.SetActive(true);
  RunFrames(5);
  EXPECT_THAT(EulerAngles(Pad.LocalRotation()), IsNear(Vec3(0, 0, 25), 0.1f)) << "switched on, it spins again";
}

TEST_F(WidgetTest, ScrollingCentresTheTargetAsFarAsTheContentAllows) {
  // The view spans 440 to 840 on the screen. A target at 700 has its middle at 750, so the content
  // moves by 550 to bring it to 640. At 1900 the move stops at 2000 - 400 = 1600, which leaves 440
  // + 1950 - 1600 = 790. Content no wider than the view does not move.
  const struct {
    float ContentWidth, TargetLeft, TargetOnScreen;
  } cases[]{{2000, 700, 640}, {2000, 1900, 790}, {2000, 0, 490}, {400, 300, 790}, {300, 200, 690}};
  for (const auto& [contentWidth, targetLeft, onScreen] : cases) {
    ScrollView& scroll = Ui::AddHorizontalScroll(Canvas, "Scroll", Place::Centered({400, 100}), contentWidth);
    const Place place = Place::At(Anchor::Left, {targetLeft, 0}, {100, 100});
    const auto& target = Ui::AddElement(scroll.Content->Owner(), "Target", place).Require<RectTransform>();
    // The second call starts from content already scrolled and must end at the same place.
    for (int again = 0; again < 2; ++again) {
      UIExtensions::ScrollToCenter(scroll, target, ScrollAxis::Horizontal);
      EXPECT_NEAR(target.ScreenRect().Center().x, onScreen, 0.01f) << targetLeft << " of " << contentWidth;
    }
  }

  // A viewport on the right half of the scroll view's element: the middle is the viewport's.
  Object& framed = Ui::AddElement(Canvas, "Framed", Place::Centered({400, 100}));
  auto& scroll = framed.Add<ScrollView>();
  scroll.Viewport = Ui::AddElement(framed, "Port", Place::At(Anchor::Right, {}, {200, 100})).Require<RectTransform>();
  const Place content{Anchor::BottomLeft, Anchor::TopLeft, {1000, 0}, {2000, 0}};
  scroll.Content = Ui::AddElement(scroll.Viewport->Owner(), "Content", content).Require<RectTransform>();
  const Place place = Place::At(Anchor::Left, {700, 0}, {100, 100});
  const auto& target = Ui::AddElement(scroll.Content->Owner(), "Target", place).Require<RectTransform>();
  UIExtensions::ScrollToCenter(scroll, target, ScrollAxis::Horizontal);
  // The viewport covers 640 to 840, so its middle is 740, where the whole element's would be 640.
  EXPECT_NEAR(target.ScreenRect().Center().x, 740, 0.01f);

  // A column scrolls along y.
  Object& column = Ui::AddElement(Canvas, "Column", Place::Centered({100, 400}));
  // No viewport is set here, so the middle is that of the element itself.
  auto& upright = column.Add<ScrollView>();
  upright.Horizontal = false;
  upright.Vertical = true;
  const Place tall{Anchor::BottomLeft, Anchor::BottomRight, {0, 1000}, {0, 2000}};
  upright.Content = Ui::AddElement(column, "Content", tall).Require<RectTransform>();
  const Place low = Place::At(Anchor::Bottom, {0, 1300}, {100, 100});
  const auto& item = Ui::AddElement(upright.Content->Owner(), "Item", low).Require<RectTransform>();
  UIExtensions::ScrollToCenter(upright, item, ScrollAxis::Vertical);
  EXPECT_NEAR(item.ScreenRect().Center().y, column.Require<RectTransform>().ScreenRect().Center().y, 0.01f);
}

}  // namespace
}  // namespace wd
