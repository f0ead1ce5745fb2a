/*
 * Builds the menu's first screen: a card for each of the three modes, tiles for the garage, trails
 * and gifts, and a top row with exit, settings and the logo. Most buttons get a handler component
 * through Attach, and a handler that shows something, such as a level or a badge, is given its
 * label or object here. UI_Home receives the screen and the stage behind it in separate lists.
 */
#include "content/screens/menu_screens.h"
#include "content/stages/stages.h"
#include "game/menu/daily_rewards.h"
#include "game/menu/menu_buttons.h"

namespace wd::Screens {
namespace {

using namespace Widgets;

// The handler must have a TxtLevel, which gets the label on the progress plate.
template <class Handler>
void AddModeCard(Object& screen, std::string name, GameEnum::LevelType mode) {
  const Grid cards{.Rows = 3, .Cell = {520, 156}, .Gap = Vec2{14}, .Anchor = Anchor::Right, .Offset = {-24, -12}};
  const ModeLook& look = LookOf(mode);
  // The mode's number picks the row, so the modes must count from 0 to 2; a new one needs another
  // row.
  Button& card = AddButton(screen, std::move(name), cards[int(mode)], look.Accent);
  Object& face = FaceOf(card);
  AddModeArt(face, Place::At(Anchor::Left, {9, 0}, {250, 125}), mode);
  // Stays clear of its neighbors: the art ends at 9 + 250 = 259, left of 272, and the progress
  // plate reaches 18 + 42 = 60 from the bottom, under the 66 kept free.
  AddTitle(face, "Name", Place::Inset(272, 16, 14, 66), look.Name, 48);
  Object& progress = AddPlate(face, "Progress", Place::At(Anchor::BottomRight, {-26, 18}, {204, 42})).Owner();
  Attach<Handler>(card).TxtLevel = AddText(progress, "Level", Place::Inset(14, 0, 14, 0), "", 27);
}

Button& AddTile(Object& screen, int index, std::string name, std::string text, std::string icon, Color color) {
  // Tiles start 150 apart, their width and a gap: index 0 lies at 24, 1 at 174 and 2 at 324.
  const Grid tiles{.Columns = 3, .Cell = {136, 132}, .Gap = Vec2{14}, .Anchor = Anchor::BottomLeft, .Offset = {24, 24}};
  Button& tile = AddButton(screen, std::move(name), tiles[index], color);
  AddIcon(FaceOf(tile), std::move(icon), Place::Inset(0, 6, 0, 36), 72);
  AddText(FaceOf(tile), "Caption", Place::Band(0, 8, 32, 8), std::move(text), 27);
  return tile;
}

Object& AddBadge(Object& button) {
  const Sprite disc{.Top = Theme::Red, .CornerRadius = 22, .BorderWidth = 3, .Border = Theme::Text};
  // Hangs over the button's top right corner. A radius of 22 on a side of 44 makes it a circle.
  Object& badge = Ui::AddImage(button, "Badge", Place::At(Anchor::TopRight, {12, 14}, Vec2{44}), disc).Owner();
  AddText(badge, "Mark", Place::Fill(), "!", 32);
  MakePulse(badge, 0.12f);
  return badge;
}

void AddTopRow(Object& screen) {
  const Place second = Cornered(Anchor::TopLeft, IconButtonSize, {Theme::TouchSize + 14, 0});
  Attach<UI_ButtonExit>(
      AddIconButton(screen, "Exit", Cornered(Anchor::TopLeft, IconButtonSize), "power_settings_new", Theme::Red));
  Attach<UI_ButtonSettings>(AddIconButton(screen, "Settings", second, "settings"));

  Object& logo = Ui::AddElement(screen, "Logo", Cornered(Anchor::TopLeft, {660, 110}, {0, 100}));
  logo.SetLocalRotation(Euler(0, 0, 3));
  AddTitle(logo, "Title", Place::Fill(), "WRECKDIVE", 104, Theme::Gold);
}

void AddCompletion(Object& screen) {
  // Sits below the mode cards. Those are 496 high and centered 12 under the middle, so they end
  // 260 below it, and the plate begins at 298 - 23 = 275.
  Object& plate = AddPlate(screen, "Completion", Cornered(Anchor::Right, {420, 46}).Moved({0, -298})).Owner();
  AddIcon(plate, "emoji_events", Place::At(Anchor::Left, {18, 0}, Vec2{32}), 32, Theme::Gold);
  plate.Add<UI_CompletedGame>().TxtComplete = AddText(plate, "Text", Place::Inset(56, 0, 56, 0), "", 27);
}

}  // namespace

void AddHomeScreen(Object& canvas, UI_Home& home) {
  Object& screen = Ui::AddElement(canvas, "Home screen");
  AddTopRow(screen);
  AddModeCard<UI_ButtonCrashMap>(screen, "CrashMap", GameEnum::LevelType::Crash);
  AddModeCard<UI_ButtonDummyMap>(screen, "DummyMap", GameEnum::LevelType::Dummy);
  AddModeCard<UI_ButtonDemolitonMap>(screen, "DemolitionMap", GameEnum::LevelType::Demolition);
  AddCompletion(screen);

  Attach<UI_ButtonGarage>(AddTile(screen, 0, "Garage", "GARAGE", "directions_car", Theme::Blue));
  Attach<UI_ButtonTrail>(AddTile(screen, 1, "Trails", "TRAILS", "auto_awesome", Theme::Blue));
  Button& gift = AddTile(screen, 2, "DailyGift", "GIFTS", "redeem", Theme::Orange);
  // The badge is a child of the button itself, not of its face, and the handler holds it as the
  // mark for a waiting gift.
  Attach<UI_ButtonDailyGift>(gift).Notify = AddBadge(gift.Owner());

  home.HomeUiList = {screen};
  home.BackgroundList = {Stages::AddHomeStage()};
}

}  // namespace wd::Screens
