/*
 * Builds the trail menu: a hidden panel with heading, title, arrows and action buttons, whose
 * buttons and labels are handed to UI_Trail so that it can switch and fill them. The 3D side comes
 * last, when AddTrailStage fills the slots and its stage becomes the home screen's trail list.
 * Titles and slots are matched by index alone.
 */
#include "content/screens/menu_screens.h"
#include "content/stages/stages.h"
#include "content/trails/trails.h"
#include "game/menu/trails.h"

namespace wd::Screens {
namespace {

using namespace Widgets;

void AddActions(Object& screen, UI_Trail& trail) {
  trail.ButtonBuyGold = Bind(AddBuyButton(screen), trail, &UI_Trail::OnClickBuyGold);
  trail.TxtGold = LabelOf(*trail.ButtonBuyGold, "Amount");
  trail.ButtonWatchAds = Bind(AddVideoButton(screen, "WatchAds", ActionPlace(), ""), trail, &UI_Trail::OnClickWatchAds);
  trail.TxtNumberWatchAds = LabelOf(*trail.ButtonWatchAds);
  trail.ButtonEquip = Bind(AddTextButton(screen, "Equip", ActionPlace(), "EQUIP"), trail, &UI_Trail::OnClickEquip);
  trail.ButtonRemove =
      Bind(AddTextButton(screen, "Remove", ActionPlace(), "REMOVE", Theme::Red), trail, &UI_Trail::OnClickRemove);
  trail.PanelDailyReward = AddActionNotice(screen, "DAILY GIFT", "redeem", Theme::Orange);
}

Object& AddEquippedNotice(Object& screen) {
  Image& plate = AddPlate(screen, "Equipped", Cornered(Anchor::Bottom, {340, 64}, {0, 52}));
  plate.Look.Top = plate.Look.Bottom = Theme::Green;
  AddText(plate.Owner(), "Text", Place::Fill(8), "TRAIL EQUIPPED!", 34);
  return Hidden(plate.Owner());
}

// Follows the order of TrailModels::DataList, as AddTrailStage does for the slots, so one index
// serves both.
std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const TrailConfig& trail : TrailModels::DataList) {
    for (char& letter : names.emplace_back(TrailEffect(trail.Id).Name)) letter = char(std::toupper(letter));
  }
  return names;
}

// With no active slot this is the number of slots, one past the last name. It is passed on as a
// function, since the slots are filled only after the title is made.
int ShownIndex() {
  const auto& slots = UI_Trail::Instance().Slots;
  return int(std::ranges::find_if(slots, [](const auto& slot) { return slot->IsActive(); }) - slots.begin());
}

}  // namespace

void AddTrailScreen(Object& canvas, UI_Home& home) {
  auto& trail = Ui::AddElement(canvas, "Trail screen").Add<UI_Trail>();
  Object& screen = *(trail.Panel = Hidden(Ui::AddElement(trail.Owner(), "Screen")));
  AddScreenHeading(screen, "TRAILS");
  AddCarouselTitle(screen, Names(), ShownIndex);
  AddArrows(screen, trail);
  AddActions(screen, trail);
  trail.EquipPanel = AddEquippedNotice(screen);

  home.TrailUiList = {Stages::AddTrailStage(trail)};
}

}  // namespace wd::Screens
