/*
 * Builds one horizontally scrolling level map for each of the three modes and enters its layer in
 * the home screen's lists. AddMap works from the mode that its Map type reports: it lays down
 * scenery, then roads, then one card per level, and collects the cards' slots in the map. All
 * positions derive from CardCenter, so cards, roads, scenery and the scroll's width stay in step
 * when the spacing changes. Which levels look finished, current or locked in colour, glow and
 * check mark is decided while building, from the highest unlocked level.
 */
#include <fmt/format.h>

#include "content/screens/menu_screens.h"
#include "engine/core/random.h"
#include "framework/widgets/button_feedback.h"
#include "game/menu/level_maps.h"

namespace wd::Screens {
namespace {

using namespace Widgets;

constexpr Vec2 CardSize{216, 236};
constexpr float Stride = 286;  // from card to card
constexpr float Meander = 92;  // above and below the middle
constexpr float EndMargin = 70;

Vec2 CardCenter(int index) {
  // Cards zigzag: index 0 is centred at x = 70 + 108 = 178, 92 below the middle, and index 1 at x
  // = 464, 92 above it.
  return {EndMargin + CardSize.x / 2 + Stride * float(index), index % 2 ? Meander : -Meander};
}

// A place at the left anchor is measured from the element's left edge but is already centred in
// height, so only half the width is taken off.
Place Around(Vec2 center, Vec2 size) { return Place::At(Anchor::Left, center - Vec2{size.x / 2, 0}, size); }

/// The road from a card to the next; its marks are gold once it has been driven.
void AddRoad(Object& map, int index, bool isDriven) {
  // Neighbours differ by 286 across and 184 up or down, so a road is about 340 long and tilted by
  // some 33 degrees, alternately up and down.
  const Vec2 from = CardCenter(index), way = CardCenter(index + 1) - from;
  const Sprite asphalt{.Top = Rgb(0x4b566e), .BorderWidth = 4, .Border = Theme::Text};
  Object& road = Ui::AddImage(map, "Road", Around(from + way / 2.0f, {glm::length(way), 62}), asphalt).Owner();
  road.SetLocalRotation(Euler(0, 0, std::atan2(way.y, way.x) * RadToDeg));
  const Grid marks{.Columns = 5, .Cell = {20, 7}, .Gap = Vec2{13}};
  for (int i = 0; i < marks.Columns; ++i) {
    Ui::AddImage(road, "Mark", marks[i], {.Top = isDriven ? Theme::Gold : Theme::Muted, .CornerRadius = 3});
  }
}

/// Islets and waves in the gaps that the cards leave.
void AddChart(Object& map, int levelCount) {
  // Seeding with the level count gives the same scenery whenever a map of that many levels is
  // built. Adding or reordering draws below moves everything that follows.
  RandomStream random(levelCount);
  for (int i = 0; i < levelCount; ++i) {
    // The factor mirrors the card's height to the other side of the middle and pushes it outward:
    // a card at -92 gets its scenery at about +152, shifted sideways by up to 30.
    const Vec2 gap = CardCenter(i) * Vec2{1, -1.65f} + Vec2{random.Range(-30.0f, 30.0f), 0};
    // Indices 2, 5, 8 and so on get two waves; of the others, 0, 3, 6 get a forest and 1, 4, 7 a
    // landscape.
    if (i % 3 == 2) {
      for (const Vec2& offset : {Vec2{-34, 18}, Vec2{34, -22}}) {
        Ui::AddIcon(map, "waves", Around(gap + offset, Vec2{56}), 56, Rgb(0xffffff, 0.45f));
      }
      continue;
    }
    const Vec2 size{random.Range(130.0f, 180.0f), 76};
    const Sprite beach{.Top = Rgb(0xf7e3ae), .CornerRadius = 60, .BorderWidth = 7, .Border = Rgb(0x8fe9f5)};
    Object& islet = Ui::AddImage(map, "Islet", Around(gap, size), beach).Owner();
    Ui::AddImage(islet, "Grass", Place::Inset(22, 10, 22, 22),
                 {.Top = Rgb(0x7fd95f), .Bottom = Theme::Green, .CornerRadius = 60});
    AddIcon(islet, i % 3 ? "landscape" : "forest", Place::Centered(Vec2{70}, {0, 28}), 70,
            i % 3 ? Rgb(0xc9c2bb) : Rgb(0x2f9e48));
  }
}

// The cover is built visible; the slot that receives it as PanelLock has to hide it on open
// levels.
Object& AddLock(Object& card) {
  const Sprite shade{.Top = WithAlpha(Theme::Ink, 0.4f), .CornerRadius = 1.5f * Theme::Radius};
  Object& cover = Ui::AddImage(card, "Lock", Place::Fill(), shade).Owner();
  AddIcon(cover, "lock", Place::Band(1, -22, 80), 68);
  return cover;
}

template <class Slot>
Slot& AddCard(Object& map, const LevelConfig& level) {
  const int furthest = LevelModels::HighestUnlocked(level.Type);
  const Place place = Around(CardCenter(level.Level - 1), CardSize);
  // Levels count from 1 and card positions from 0. With 4 as the furthest, levels 1 to 3 get a
  // check mark, 4 gets the glow, and 5 onward the plain panel colour. The glow is made before the
  // card and on the map, so it lies behind and shows 11 on each side.
  if (level.Level == furthest) {
    const Sprite glow{.Top = Theme::Gold, .CornerRadius = 40, .Softness = 16};
    MakePulse(Ui::AddImage(map, "Glow", Around(CardCenter(furthest - 1), CardSize + 22.0f), glow).Owner(), 0.02f);
  }
  const Color color = level.Level <= furthest ? Shaded(LookOf(level.Type).Accent, 0.85f) : Theme::Panel;
  Object& card = AddPanel(map, fmt::format("Level{}", level.Level), place, color);
  card.Add<Quov_ButtonEvents>().Scale = Vec3{0.95f};
  AddModeArt(card, Place::At(Anchor::Top, {0, -16}, {184, 92}), level.Type);
  if (level.Level < furthest) {
    AddIcon(card, "check_circle", Place::At(Anchor::TopRight, {14, 14}, Vec2{58}), 58, Theme::Green);
  }

  auto& slot = card.Add<Slot>();
  slot.TxtLevel = AddTitle(card, "Number", Place::Band(1, -114, 50, 14), "", 40);
  Object& reward = AddPlate(card, "Reward", Place::At(Anchor::Bottom, {0, 22}, {160, 46})).Owner();
  slot.TxtReward = AddPrice(reward, Place::Inset(6, 0, 12, 0), 31);
  slot.PanelLock = AddLock(card);
  return slot;
}

/// Returns the screen's layer.
template <class Map>
Object& AddMap(Object& canvas) {
  auto& map = Ui::AddElement(canvas, "Level map").Add<Map>();
  // Layer and screen are both inactive, so both must be activated before the map shows: the layer
  // is what the home screen's list holds, the screen is the popup's panel.
  Object& layer = Hidden(Ui::AddElement(map.Owner(), "Layer"));
  Object& screen = Hidden(Ui::AddElement(layer, "Screen"));
  map.PopupBase = map.Owner().template Add<PopupBase>();
  map.PopupBase->PanelMain = screen;
  map.PopupBase->TweenType = PopupBase::PopupTweenType::Static;

  const ModeLook& look = LookOf(map.Mode());
  Ui::AddBlocker(screen, "Sea", Place::Fill(-2), {.Top = Rgb(0x35c3e8), .Bottom = Rgb(0x0c62b8)});
  AddScreenHeading(screen, look.Name);
  AddText(screen, "Goal", Place::Band(0, 66, 40), look.Goal, 30, Theme::Gold);

  const auto levels = LevelModels::DataList(map.Mode());
  const int count = int(levels.size());
  // Ten levels put the last centre at 178 + 9 * 286 = 2752, which makes the content 2930 wide with
  // the same margin at both ends.
  const float width = CardCenter(count - 1).x + CardSize.x / 2 + EndMargin;
  map.Scroll = Ui::AddHorizontalScroll(screen, "Levels", Place::Inset(0, 116, 0, 106), width);
  Object& content = map.Scroll->Content->Owner();
  AddChart(content, count);
  // Roads run from centre to centre, so they are made before the cards that cover their ends. Road
  // i leaves level i + 1 and is gold once that level is behind the player: with level 3 unlocked,
  // roads 0 and 1 are.
  for (int i = 0; i + 1 < count; ++i) AddRoad(content, i, i + 1 < LevelModels::HighestUnlocked(map.Mode()));
  // Cards are placed by their level number but roads by index, so the list must hold levels 1 to
  // `count` without gaps.
  for (const LevelConfig& level : levels) map.Slots.push_back(AddCard<typename Map::Slot>(content, level));
  return layer;
}

}  // namespace

void AddLevelMaps(Object& canvas, UI_Home& home) {
  home.MapCrashUiList = {AddMap<PopupCrashMap>(canvas)};
  home.MapDummyUiList = {AddMap<PopupDummyMap>(canvas)};
  home.MapDemolitionUiList = {AddMap<PopupDemolitionMap>(canvas)};
}

}  // namespace wd::Screens
