/*
 * Builds what deals in gold on the menu: the counter with its video button, the popup that offers
 * free gold, and the daily gifts. Each popup has a component on its base that receives the labels,
 * slots and buttons made here, and whose methods the buttons call. Both popups draw their coins
 * with AddCoinHeap. Many texts start empty, for those components to fill.
 */
#include <fmt/format.h>

#include "content/screens/menu_screens.h"
#include "game/flow/constants.h"
#include "game/menu/daily_rewards.h"
#include "game/menu/gold.h"

namespace wd::Screens {
namespace {

using namespace Widgets;

/// A heap of `count` coins, at most six, in a square of that side.
void AddCoinHeap(Object& parent, Vec2 center, float side, int count) {
  // Centers of the coins as fractions of the side, the front coin first. A count above six would
  // make `at` throw; zero draws nothing.
  constexpr std::array<Vec2, 6> Heap{
      {{0, -0.2f}, {-0.3f, -0.14f}, {0.3f, -0.14f}, {-0.16f, 0.08f}, {0.16f, 0.08f}, {0, 0.27f}}};
  // The first three coins lie low in the full heap, at -0.2 and -0.14. Raised by 0.17 they come to
  // -0.03 and 0.03, so a small heap looks centered too.
  const float lift = count <= 3 ? 0.17f : 0;
  // Goes backwards, so that the front coin is added last and covers the others.
  for (int i = count - 1; i >= 0; --i) {
    AddCoin(parent, Place::Centered(Vec2{side * 0.5f}, center + (Heap.at(i) + Vec2{0, lift}) * side));
  }
}

void AddRewardArt(Object& parent, const DailyRewardConfig& reward) {
  // A gift of both stacks the trail's icon, the text and the coins from top to bottom; a single
  // one sits in the middle. A trail id of zero or less means no trail.
  const bool isBoth = reward.Gold > 0 && reward.TrailId > 0;
  if (reward.TrailId > 0) {
    const float size = isBoth ? 104 : 76;
    AddIcon(parent, "auto_awesome", Place::Centered(Vec2{size}, {0, isBoth ? 78 : 0}), size, Rgb(0xe08bff));
  }
  if (isBoth) AddText(parent, "Extra", Place::Centered({160, 30}, {0, 10}), "TRAIL +", 28);
  if (reward.Gold > 0) {
    // More gold makes a bigger heap: 3999 gives three coins, 4000 gives five and 8000 gives six.
    AddCoinHeap(parent, {0, isBoth ? -70 : 0}, isBoth ? 116 : 86, reward.Gold < 4000 ? 3 : reward.Gold < 8000 ? 5 : 6);
  }
}

DailyRewardSlot& AddDay(Object& panel, const Place& place, const DailyRewardConfig& reward) {
  Object& card = AddWell(panel, fmt::format("Day{}", reward.Day), place).Owner();
  auto& slot = card.Add<DailyRewardSlot>();
  const Sprite lit{.Top = Theme::Orange,
                   .Bottom = Shaded(Theme::Orange, 0.75f),
                   .CornerRadius = Theme::Radius,
                   .BorderWidth = 5,
                   .Border = Theme::Gold};
  // The layers depend on the order: this highlight lies under the texts and the reward, while the
  // shade of a claimed day is added last and dims them all. It reaches 3 past the card on each
  // side, so its border frames the card.
  slot.ActivePanel = Ui::AddImage(card, "Due", Place::Fill(-3), lit).Owner();
  slot.TxtDay = AddText(card, "Day", Place::Band(1, -8, 34), "", 30, Theme::Gold);
  slot.GoldPanel = Ui::AddElement(card, "Reward");
  AddRewardArt(*slot.GoldPanel, reward);
  slot.TxtGold = AddText(*slot.GoldPanel, "Amount", Place::Band(0, 8, 36, 10), "", 32);

  const Sprite shade{.Top = WithAlpha(Theme::Ink, 0.66f), .CornerRadius = Theme::Radius};
  slot.ClaimPanel = Ui::AddImage(card, "Claimed", Place::Fill(), shade).Owner();
  AddIcon(*slot.ClaimPanel, "check_circle", Place::Fill(), 80, Theme::Green);
  return slot;
}

}  // namespace

void AddGoldBar(Object& canvas) {
  const Place corner = Cornered(Anchor::TopRight, {270, Theme::TouchSize});
  Attach<UI_ButtonReward>(AddGoldVideoButton(canvas, "FreeGold", corner, fmt::format("+{}", Constants::GoldReward)));
  // Shifted by the button's width of 270 and a gap of 14, to stand at its left.
  Object& counter = AddPlate(canvas, "Gold", Cornered(Anchor::TopRight, {236, 64}, {284, 10})).Owner();
  counter.Add<UI_PanelGold>().TxtGold = AddPrice(counter, Place::Inset(9, 0, 20, 0), 42);
}

void AddFreeGoldPopup(Object& canvas) {
  const Popup popup =
      AddPopup(canvas, "Free gold", {"FREE GOLD", {560, 470}, Theme::Orange, PopupBase::PopupTweenType::Static});
  auto& motion = *(popup.Base.Animator = popup.Panel.Add<Animator>());
  // Keys are pairs of time and value. Both states swell to 1.05: opening settles at 1 after 0.25,
  // and closing shrinks to 0 by 0.4.
  motion.States = {{"Open", Curve::Smooth({{0, 0.5f}, {0.15f, 1.05f}, {0.25f, 1}})},
                   {"Close", Curve::Smooth({{0, 1}, {0.1f, 1.05f}, {0.4f, 0}})}};
  motion.EntryState = "Open";

  auto& rewards = popup.Base.Owner().Add<PopupRewards>();
  rewards.PopupBase = popup.Base;
  AddCoinHeap(popup.Panel, {0, 80}, 190, 6);
  Ui::AddLabel(popup.Panel, "Reason", Place::Band(0, 146, 72, 50), "Not enough gold.\nWatch a video to top up!",
               Theme::Body());
  const Place bottom = Place::At(Anchor::Bottom, {0, 32}, {400, 100});
  rewards.TxtGold = LabelOf(Bind(AddVideoButton(popup.Panel, "WatchAds", bottom, ""), rewards, &PopupRewards::OnClick));
  // Goes through PopupRewards, as the video button does, and not straight to the popup's base.
  Bind(AddCloseButton(popup.Panel), rewards, &PopupRewards::Hide);
}

void AddDailyPopup(Object& canvas) {
  const Popup popup = AddPopup(canvas, "Daily rewards", {"DAILY GIFTS", {900, 560}, Theme::Orange});
  auto& daily = popup.Base.Owner().Add<PopupDailyRewards>();
  daily.PopupBase = popup.Base;

  const Grid days{
      .Columns = 3, .Rows = 2, .Cell = {192, 168}, .Gap = Vec2{14}, .Anchor = Anchor::TopLeft, .Offset = {32, -66}};
  // The seventh day fills the space beside the grid. The grid is 604 wide and starts at 32, so it
  // ends at 636; this card starts at 900 - 32 - 218 = 650, which leaves the same gap of 14. Its
  // height is that of both rows, 350.
  const Place lastDay = Place::At(Anchor::TopRight, {-32, -66}, {218, days.Size().y});
  for (const DailyRewardConfig& reward : DailyRewardModels::DataList) {
    // Days count from 1 and the grid's cells from 0. A day past the seventh would land on top of
    // the seventh.
    daily.Slots.push_back(AddDay(popup.Panel, reward.Day <= 6 ? days[reward.Day - 1] : lastDay, reward));
  }

  // The buttons lie over the note, which shows when they have gone.
  const auto inRow = [](float x, float width) { return Place::At(Anchor::Bottom, {x, 30}, {width, 96}); };
  Ui::AddLabel(popup.Panel, "Note", inRow(0, 290), "A new gift each day, for seven days", Theme::Body(), Theme::Muted);
  daily.ButtonClaim = Bind(AddTextButton(popup.Panel, "Claim", inRow(0, 320), "CLAIM", Theme::Green), daily,
                           &PopupDailyRewards::OnClickClaim);
  // Lines up with the last day's card: centered 309 right of the middle and 218 wide, it ends at
  // 418, which is 32 from the panel's edge.
  daily.ButtonClaimX2 =
      Bind(AddVideoButton(popup.Panel, "WatchAds", inRow(309, 218), "x2"), daily, &PopupDailyRewards::OnClickClaimX2);
  Bind(AddCloseButton(popup.Panel), daily, &PopupDailyRewards::Hide);
}

}  // namespace wd::Screens
