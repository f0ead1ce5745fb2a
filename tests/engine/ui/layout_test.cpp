/*
 * Checks where a Place puts an element on screens of various sizes, and that touches are tested
 * against an element as it is turned and scaled. Layout units equal pixels at 1280 by 720; on
 * other screens they grow by the smaller of the two ratios.
 */
#include "engine/ui/layout.h"
#include "engine/scene/application.h"
#include "support/fingers.h"

namespace wd {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, PlacesFollowTheScreensEdgesAtAnyAspect) {
  struct Case {
    IVec2 Screen;
    Place Where;
    Rect Expected;
  };
  const Place corner = Place::At(Anchor::TopRight, {-20, -10}, {100, 50});
  const Grid grid{.Columns = 3, .Rows = 2, .Cell{100, 50}, .Gap{10, 10}, .Anchor = Anchor::Bottom, .Offset{0, 5}};
  // At 3200 by 1440 the ratios are 2.5 and 2, so the corner's offset of -20 becomes -40 and its
  // right edge 3160. The grid is 3 * 100 + 2 * 10 = 320 wide and so starts at 480; cell 0 is at
  // the top left, cell 5 at the bottom right.
  const Case cases[] = {
      {{1280, 720}, corner, {{1160, 660}, {1260, 710}}},
      {{3200, 1440}, corner, {{2960, 1320}, {3160, 1420}}},
      {{640, 480}, corner, {{580, 450}, {630, 475}}},
      {{1280, 720}, Place::Inset(1, 2, 3, 4), {{1, 4}, {1277, 718}}},
      {{1600, 720}, Place::Band(1, -10, 60, 20), {{20, 650}, {1580, 710}}},
      {{1280, 720}, grid[0], {{480, 65}, {580, 115}}},
      {{1280, 720}, grid[5], {{700, 5}, {800, 55}}},
  };
  Object& canvas = Ui::AddCanvas("Canvas");
  for (const Case& it : cases) {
    const auto& element = Ui::AddElement(canvas, "Element", it.Where).Require<RectTransform>();
    Application::Get().ScreenSize = it.Screen;
    EXPECT_THAT(element.ScreenRect().Min, IsNear(it.Expected.Min, 0.01f));
    EXPECT_THAT(element.ScreenRect().Max, IsNear(it.Expected.Max, 0.01f));
  }
}

TEST_F(LayoutTest, TouchesFollowScaleAndBank) {
  Object& panel = Ui::AddElement(Ui::AddCanvas("Canvas"), "Panel", Place::Centered({400, 400}));
  Button& button = Ui::AddButton(panel, "Go", Place::At(Anchor::Right, {}, {100, 20}), {});
  int clicks = 0;
  button.OnClick.Add(button, [&] { ++clicks; });
  panel.SetLocalRotation(Euler(0, 0, 90));
  panel.SetLocalScale(Vec3{0.5f});

  // The button's centre lies 150 right of the panel's; halved and turned a quarter, that is 75 up,
  // from 360 to 435. It now covers 10 by 50 pixels, so the tap 20 above hits and the one 20 aside
  // misses.
  EXPECT_THAT(PointOn("Go"), IsNear(Vec2(640, 435), 0.01f));
  Tap(Vec2{640, 455});
  Tap(Vec2{660, 435});
  button.Interactable = false;
  Tap("Go");
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace wd
