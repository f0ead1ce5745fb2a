/*
 * Builds the garage: a showroom to swipe through, the shown car's four figures, and the buttons to
 * get, select or drive it. UI_Garage keeps track of the car and UI_CarStats owns the figures and
 * actions; the functions here make the widgets and store them in those two. UI_Home gets the
 * screen and the showroom as one list.
 */
#include "content/cars/player_car.h"
#include "content/screens/menu_screens.h"
#include "content/stages/stages.h"
#include "game/menu/car_stats.h"
#include "game/menu/garage.h"

namespace wd::Screens {
namespace {

using namespace Widgets;

void AddFigures(Object& screen, UI_CarStats& stats) {
  Object& panel = AddPanel(screen, "Figures", Cornered(Anchor::BottomLeft, {440, 190}));
  // Four rows of 32 with three gaps of 7 take 149 of the panel's 190. In a row 396 wide, the name
  // takes 132 and the value 52; the insets of 138 and 58 leave the bar 200, with 6 free on either
  // side.
  const Grid rows{.Rows = 4, .Cell = {396, 32}, .Gap = Vec2{7}, .Offset = {0, 4}};
  int next = 0;
  // Hands the new label and bar back through its references. Each call takes the next row, so the
  // order of the calls is the order on the screen.
  const auto add = [&](const char* name, Color color, Ref<Label>& value, Ref<Image>& bar) {
    Object& row = Ui::AddElement(panel, name, rows[next++]);
    AddText(row, "Name", Place::At(Anchor::Left, {}, {132, 32}), name, 23, Theme::Text, Anchor::Left);
    bar = AddBar(row, "Bar", Place::Inset(138, 3, 58, 3), color);
    value = AddText(row, "Value", Place::At(Anchor::Right, {}, {52, 32}), "", 26, Theme::Text, Anchor::Right);
  };
  add("TOP SPEED", Theme::Gold, stats.TxtTopSpeed, stats.TopSpeedBar);
  add("POWER", Theme::Red, stats.TxtPower, stats.PowerBar);
  add("BRAKES", Theme::Blue, stats.TxtBrakes, stats.BrakesBar);
  add("DRIFT", Theme::Green, stats.TxtDrift, stats.DriftBar);
}

void AddActions(Object& screen, UI_CarStats& stats) {
  stats.ButtonBuy = Bind(AddBuyButton(screen), stats, &UI_CarStats::OnClickBuy);
  stats.TxtGold = LabelOf(*stats.ButtonBuy, "Amount");
  stats.ButtonWatchAds =
      Bind(AddVideoButton(screen, "WatchAds", ActionPlace(), ""), stats, &UI_CarStats::OnClickWatchAds);
  stats.TxtNumberWatchAds = LabelOf(*stats.ButtonWatchAds);
  // Select, play and the video button share one place and would cover each other if shown
  // together.
  stats.ButtonEquip = Bind(AddTextButton(screen, "Equip", ActionPlace(), "SELECT"), stats, &UI_CarStats::OnClickEquip);
  stats.ButtonPlay = Bind(AddTextButton(screen, "Play", ActionPlace(), "PLAY", Theme::Green, "play_arrow"), stats,
                          &UI_CarStats::OnClickPlay);
  stats.PanelSelected = AddActionNotice(screen, "SELECTED", "check_circle", Theme::Green);
}

std::vector<std::string> CarNames() {
  std::vector<std::string> names;
  for (const PlayerCar& car : PlayerCars) names.emplace_back(car.Name);
  return names;
}

}  // namespace

void AddGarageScreen(Object& canvas, UI_Home& home) {
  Object& host = Ui::AddElement(canvas, "Garage screen");
  auto& garage = host.Add<UI_Garage>();
  auto& stats = host.Add<UI_CarStats>();

  // The host stays active and only this child is hidden, so UI_Garage and UI_CarStats exist while
  // another screen is open.
  Object& screen = *(garage.Panel = Hidden(Ui::AddElement(host, "Screen")));
  // Invisible and as large as the screen. It is added before the arrows and buttons, so that they
  // lie above it and still get their touches.
  garage.Swipe = Ui::AddBlocker(screen, "Swipe", Place::Fill(), {.Top = Colors::Clear}).Owner().Add<UI_Swipe>();
  AddScreenHeading(screen, "GARAGE");
  AddCarouselTitle(screen, CarNames(), [] { return UI_Garage::Instance().GetCar().Require<CarSlot>().Id; });
  AddArrows(screen, garage);
  AddFigures(screen, stats);
  AddActions(screen, stats);

  home.GarageUiList = {screen, Stages::AddShowroom(garage)};
}

}  // namespace wd::Screens
