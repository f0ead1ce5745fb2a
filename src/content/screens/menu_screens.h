#pragma once

#include "content/screens/screen_kit.h"
#include "game/menu/home.h"

/// Each of the menu's screens enters itself in the lists of `home`. A `stage` is the 3D set behind it.
namespace wd::Screens {

void AddHomeScreen(Object& canvas, UI_Home& home);
void AddLevelMaps(Object& canvas, UI_Home& home);
void AddGarageScreen(Object& canvas, UI_Home& home);
void AddTrailScreen(Object& canvas, UI_Home& home);

/// The counter in the top right corner, with the free-gold button.
void AddGoldBar(Object& canvas);
void AddFreeGoldPopup(Object& canvas);
void AddDailyPopup(Object& canvas);

// Parts of those screens.

/// The way home and the screen's name, in the top left corner.
void AddScreenHeading(Object& screen, std::string text);
/// The picture of a mode; it is twice as wide as high.
Object& AddModeArt(Object& parent, const Place& place, GameEnum::LevelType mode);
/// Where a carousel offers what can be done with the item shown.
inline Place ActionPlace() { return Cornered(Anchor::BottomRight, {340, 116}); }
/// In that place, a state where there is nothing to do.
Object& AddActionNotice(Object& screen, std::string text, std::string icon, Color color);
/// In that place, the button "Buy". Its price is the label "Amount".
Button& AddBuyButton(Object& screen);

/// The arrows to either side of a carousel.
template <class Carousel>
void AddArrows(Object& screen, Carousel& carousel) {
  constexpr Vec2 size{Theme::TouchSize, 128};
  Bind(Widgets::AddIconButton(screen, "Prev", Cornered(Anchor::Left, size), "arrow_back_ios_new"), carousel,
       &Carousel::OnClickPrev);
  Bind(Widgets::AddIconButton(screen, "Next", Cornered(Anchor::Right, size), "arrow_forward_ios"), carousel,
       &Carousel::OnClickNext);
}

/// The name of a carousel's item over a row of dots; `shown` tells its index.
void AddCarouselTitle(Object& screen, std::vector<std::string> names, std::function<int()> shown);

}  // namespace wd::Screens
