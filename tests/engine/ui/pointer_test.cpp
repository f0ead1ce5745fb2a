/*
 * Checks which element gets a finger's events and in what order. Pads record what they hear into
 * one list in the fixture, and Heard hands that list over and empties it, so each check sees what
 * came since the last one. Fingers are moved by Hold, Slide, Drag and Lift. The scroll tests add a
 * view that clips its pads and may take a touch over from them.
 */
#include "engine/ui/layout.h"
#include "support/fingers.h"

namespace wd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder : Component {
  // Points to the fixture's list and must be set before the first event, as Note does not test for
  // null.
  std::vector<std::string>* Heard = nullptr;

  void Note(const char* what) { Heard->push_back(Owner().Name + " " + what); }
  void OnPointerPressed(const PointerEvent&) override { Note("down"); }
  void OnPointerReleased(const PointerEvent&) override { Note("up"); }
  void OnPointerClicked(const PointerEvent&) override { Note("click"); }
  void OnPointerEntered(const PointerEvent&) override { Note("enter"); }
  void OnPointerExited(const PointerEvent&) override { Note("exit"); }
};

class PointerTest : public UiTest {
 protected:
  Object& AddPad(Object& parent, std::string name, Vec2 corner) {
    Object& pad = Ui::AddBlocker(parent, name, Place::At(Anchor::BottomLeft, corner, {100, 100}), {}).Owner();
    pad.Add<Recorder>().Heard = &_heard;
    return pad;
  }
  std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

  // Members are built in this order, so the screen must come before its pads. A covers x from 0 to
  // 100 and B from 100 to 200.
  Object& Screen = Ui::AddCanvas("Screen");
  Object& A = AddPad(Screen, "A", {0, 0});
  Object& B = AddPad(Screen, "B", {100, 0});

 private:
  std::vector<std::string> _heard;
};

TEST_F(PointerTest, TwoFingersWorkTwoButtonsWhileTimeStandsStill) {
  Time::SetScale(0);
  Hold("A", 0);
  Hold("B", 1);
  EXPECT_THAT(Heard(), ElementsAre("A enter", "A down", "B enter", "B down"));
  // Still within A, so lifting there counts as a click.
  Slide({80, 20}, 0);
  Lift(1);
  EXPECT_THAT(Heard(), ElementsAre("B up", "B click", "B exit"));
  Lift(0);
  EXPECT_THAT(Heard(), ElementsAre("A up", "A click", "A exit"));
}

TEST_F(PointerTest, AButtonIsHeldUntilItsLastFingerLifts) {
  Hold("A", 0);
  Hold("A", 1);
  Lift(0);
  // Checks what must be absent while the second finger still holds, and leaves the other notes
  // open.
  EXPECT_THAT(Heard(), testing::Each(testing::Not(testing::AnyOf("A up", "A exit"))));
  Lift(1);
  EXPECT_THAT(Heard(), testing::IsSupersetOf({"A up", "A exit"}));
}

TEST_F(PointerTest, SlidingToANeighbourHoversItAndClicksNeither) {
  Drag({50, 50}, {150, 50});
  Lift();
  // The release goes to A, where the press began, while the hover has moved on to B; a click would
  // need both on the same pad.
  EXPECT_THAT(Heard(), ElementsAre("A enter", "A down", "A exit", "B enter", "A up", "B exit"));
}

TEST_F(PointerTest, AHoveringMouseIsNoFingerAndACancelledTouchNoClick) {
  InputSystem::Get().SetMousePosition({50, 50});
  RunFrames(2);
  EXPECT_THAT(Heard(), IsEmpty());
  Hold("A");
  InputSystem::Get().ReleaseAll();
  RunFrames(1);
  EXPECT_THAT(Heard(), ElementsAre("A enter", "A down", "A up", "A exit"));
}

TEST_F(PointerTest, AButtonMayShrinkOrDieUnderTheFinger) {
  Hold(Vec2{2, 2});
  A.SetLocalScale(Vec3{0.9f});
  Lift();
  EXPECT_THAT(Heard(), testing::Contains("A click"));

  Hold("B");
  // A destroyed pad hears neither release nor exit, and lifting the finger afterwards must do no
  // harm.
  B.Destroy();
  RunFrames(1);
  Lift();
  EXPECT_THAT(Heard(), ElementsAre("B enter", "B down"));
}

TEST_F(PointerTest, WhatLiesOnTopTakesTheTouchUnlessItsGroupLetsItThrough) {
  Object& popup = Ui::AddCanvas("Popup", 1);
  // The cover is fully transparent and still takes the touches for everything below it.
  Ui::AddBlocker(popup, "Dim", Place::Fill(), {.Top = Colors::Clear});
  AddPad(Ui::AddCanvas("Below", -1), "C", {300, 0});
  EXPECT_THAT(ReachableNames(), IsEmpty());
  Tap(Vec2{50, 50});
  EXPECT_THAT(Heard(), IsEmpty());

  popup.Add<CanvasGroup>().BlocksPointer = false;
  EXPECT_THAT(ReachableNames(), ElementsAre("C", "A", "B"));
  EXPECT_TRUE(IsOverUi({50, 50}));
  // The point lies in the gap between B, which ends at 200, and C, which starts at 300.
  EXPECT_FALSE(IsOverUi({250, 50}));
}

class ScrollTest : public PointerTest {
 protected:
  // The view shows 400 of its 2400 units, so Near, from 250 to 350, is in sight and Far, from 500
  // to 600, is not.
  ScrollView& List = Ui::AddHorizontalScroll(Screen, "List", Place::At(Anchor::BottomLeft, {0, 200}, {400, 100}), 2400);
  Object& Near = AddPad(List.Content->Owner(), "Near", {250, 0});
  Object& Far = AddPad(List.Content->Owner(), "Far", {500, 0});
};

TEST_F(ScrollTest, ClipsTouchesAndTexts) {
  Ui::AddLabel(Far, "Caption", Place::Fill(), "Level 6");
  EXPECT_THAT(ReachableNames(), ElementsAre("A", "B", "Near"));
  EXPECT_THAT(VisibleTexts(), IsEmpty());
  EXPECT_FALSE(IsOverUi({550, 250}));

  Screen.FindChild("List")->SetLocalScale({});  // as in a popup that is about to open
  // A fifth of the 2000 units of travel scrolls by 400, which brings Far's centre from 550 to 150.
  // This has to work while the list is scaled to nothing.
  List.SetNormalizedPosition({0.2f, 0});
  Screen.FindChild("List")->SetLocalScale(Vec3{1});
  EXPECT_THAT(ReachableNames(), ElementsAre("A", "B", "Far"));
  EXPECT_THAT(PointOn("Far"), IsNear(Vec2(150, 250), 0.01f));
  EXPECT_THAT(VisibleTexts(), ElementsAre("Level 6"));
}

TEST_F(ScrollTest, AWobbleClicksButADragScrollsInstead) {
  Drag({300, 250}, {304, 253});
  Lift();
  EXPECT_THAT(Heard(), testing::Contains("Near click"));
  EXPECT_EQ(List.NormalizedPosition().x, 0);

  Drag({300, 250}, {100, 280});
  // The finger rests before it lifts, so no fling follows and Near stays where the drag of 200
  // left it. The 30 upwards have no effect.
  RunSeconds(0.5f);
  Lift();
  RunSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre("Near enter", "Near down", "Near up", "Near exit"));
  EXPECT_THAT(PointOn("Near"), IsNear(Vec2(100, 250), 1.0f));
}

TEST_F(ScrollTest, AFlingRunsOnInRealTimeAndStopsAtTheEnd) {
  Time::SetScale(0);
  Drag({380, 250}, {180, 250});
  Lift();
  RunSeconds(3);
  const float rest = List.NormalizedPosition().x;
  // The drag alone scrolls 200 of 2000, or 0.1; the rest comes from the fling.
  EXPECT_GT(rest, 0.2f);
  RunSeconds(1);
  EXPECT_NEAR(List.NormalizedPosition().x, rest, 0.001f);

  // More than 400 units lie behind and the drag covers 370, so the fling has to finish the way
  // back and stop at the start, with Near at 300 again.
  Drag({20, 250}, {390, 250}, 4);
  Lift();
  RunSeconds(2);
  EXPECT_THAT(PointOn("Near"), IsNear(Vec2(300, 250), 0.1f));
}

}  // namespace
}  // namespace wd
