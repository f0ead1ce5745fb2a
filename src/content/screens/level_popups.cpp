/*
 * Builds the win, lose and pause popups of a level and binds their buttons to the logic components
 * behind them. Each builder takes a closed popup from AddPopup, puts its logic on the popup's base
 * object through AddLogic, then fills the panel and hands the logic the parts it has to reveal or
 * update. Parts made with Hidden are inactive and parts made with Faded have zero alpha; nothing
 * here turns them on, so that is left to the logic. The win popup has two steps, both built hidden
 * because they occupy the same rows at the panel's bottom.
 */
#include "content/screens/level_popups.h"

#include <fmt/format.h>

#include "content/screens/screen_kit.h"
#include "content/screens/settings_popup.h"
#include "game/flow/constants.h"
#include "game/flow/sound_utils.h"
#include "game/hud/mobile_controller.h"
#include "game/popups/popup_lose.h"
#include "game/popups/popup_pause.h"
#include "game/popups/popup_win.h"
#include "save/game_context.h"

namespace wd::Screens {
namespace {

using namespace Widgets;

/// Where the parts of the level popups lie, in canvas units. Buttons stand in rows counted up from a panel's bottom.
namespace Layout {

constexpr float Padding = 32;  // from a panel's edges
constexpr float Gap = 16;      // between buttons, and between rows
constexpr float RowHeight = 96;
// The panel's 640 less 32 on either side leaves rows of 576, which split into halves of 280 with
// the gap of 16 between them.
constexpr float RowWidth = WidthBesideAd - 2 * Padding;
constexpr float HalfWidth = (RowWidth - Gap) / 2;

constexpr Vec2 WinSize{WidthBesideAd, 556}, LoseSize{WidthBesideAd, 530}, PauseSize{WidthBesideAd, 430};

constexpr Vec2 CupCorner{Padding + 6, -76};
constexpr float CupSide = 210;
constexpr Vec2 RewardCorner{-Padding, -68}, RewardSize{330, 124};
constexpr float HeadingDrop = 10, HeadingHeight = 32;  // in the reward's well
constexpr Vec2 AmountRise{0, 10}, AmountSize{260, 70};
constexpr Vec2 FreeGoldCorner{-Padding, -206};
constexpr float OfferWidth = 340;  // the multiplier video, with the claim beside it

// Row 0 ends 32 + 96 = 128 above the panel's bottom, so the meter stands 18 clear of it and
// reaches up to 218.
constexpr float MeterRise = 146;  // its bottom above the panel's
constexpr float MeterHeight = 72;
// Four cells and three gaps of 8 take 560 of the row's 576, so a fifth would need narrower cells.
constexpr Vec2 MeterCell{134, 56};
constexpr float MeterGap = 8;

constexpr Vec2 LoseEmblemCorner{0, -58};
constexpr float LoseEmblemSide = 170;
// The emblem ends 58 + 170 = 228 below the panel's top and the verdict 274 below it. The upper of
// two button rows begins at 530 - 240 = 290, which leaves 16 between them.
constexpr float VerdictDrop = 46;  // its bottom below the emblem's
constexpr float VerdictHeight = 40;

}  // namespace Layout

/// In the row of buttons `row` up from a panel's bottom, `left` from the row's start.
Place InRow(int row, float left, float width) {
  using namespace Layout;
  // Each row adds its height and one gap: row 0 begins at 32, row 1 at 144 and row 2 at 256.
  return Place::At(Anchor::BottomLeft, {Padding + left, Padding + float(row) * (RowHeight + Gap)}, {width, RowHeight});
}
Place FullRow(int row) { return InRow(row, 0, Layout::RowWidth); }
Place LeftHalf(int row) { return InRow(row, 0, Layout::HalfWidth); }
Place RightHalf(int row) { return InRow(row, Layout::HalfWidth + Layout::Gap, Layout::HalfWidth); }

/// Lights the multiplier that a video would pay now.
class MultiplierLights : public Component {
 public:
  std::vector<Ref<Object>> Lights;

  void OnLateFrame() override {
    // Factors count from 1 and the list from 0, so a multiplier of 3 lights entry 2. Setting every
    // entry each time also puts out the one that was lit before.
    for (int i = 0; i < std::ssize(Lights); ++i) Lights[i]->SetActive(i + 1 == PopupWin::Instance().Multiplier());
  }
};

// The logic goes on the base's object, not on the layer or the panel, because that object stays
// active while the popup is closed. `Logic` must have the members PopupBase and ShowHideList.
template <class Logic>
Logic& AddLogic(const Popup& popup, Object& hud) {
  auto& logic = popup.Base.Owner().Add<Logic>();
  logic.PopupBase = popup.Base;
  logic.ShowHideList = popup.Base.Owner().Add<UI_ShowHideList>();
  logic.ShowHideList->HideList = {hud};
  return logic;
}

// Unlike Hidden, this leaves the element active and only sets its alpha to zero. The returned
// group is what the logic keeps in order to fade the element in, so a group that nobody stores
// would stay invisible.
CanvasGroup& Faded(Object& element) {
  auto& group = element.Add<CanvasGroup>();
  group.Alpha = 0;
  return group;
}

/// A large icon in a glow.
CanvasGroup& AddEmblem(Object& panel, const Place& place, std::string icon, Color color) {
  Object& emblem = Ui::AddElement(panel, "Emblem", place);
  const Sprite glow{.Top = WithAlpha(color, 0.45f), .CornerRadius = 200, .Softness = 46};
  // The pulse sits on the glow alone, as it rewrites its object's scale every frame; on the emblem
  // it would shake the icon too and override any other scaling.
  MakePulse(Ui::AddImage(emblem, "Glow", Place::Fill(6), glow).Owner());
  AddIcon(emblem, std::move(icon), Place::Fill(), place.SizeDelta.y * 0.9f, color);
  return Faded(emblem);
}

void AddMultiplierMeter(Object& step) {
  // The number of shades, the grid's columns and the loop's bound are all 4 and have to change
  // together, along with the range of PopupWin's multiplier.
  constexpr std::array Shades{Theme::Blue, Theme::Green, Theme::Orange, Theme::Red};
  const Grid cells{.Columns = 4, .Cell = Layout::MeterCell, .Gap = Vec2{Layout::MeterGap}};
  const Place place = Place::At(Anchor::Bottom, {0, Layout::MeterRise}, {Layout::RowWidth, Layout::MeterHeight});
  Object& meter = AddWell(step, "Multipliers", place).Owner();
  auto& lights = meter.Add<MultiplierLights>();
  for (int i = 0; i < 4; ++i) {
    const Sprite dim{.Top = WithAlpha(Shades[i], 0.3f), .CornerRadius = 14};
    const Sprite lit{.Top = Shades[i], .CornerRadius = 16, .BorderWidth = 4, .Border = Colors::White};
    Object& cell = Ui::AddImage(meter, "Multiplier", cells[i], dim).Owner();
    lights.Lights.push_back(Ui::AddImage(cell, "Light", Place::Fill(-4), lit).Owner());
    AddText(cell, "Factor", Place::Fill(), fmt::format("x{}", i + 1), 38);
  }
}

void AddEarnings(Object& panel, PopupWin& win) {
  using namespace Layout;
  win.Cup = AddEmblem(panel, Place::At(Anchor::TopLeft, CupCorner, Vec2{CupSide}), "emoji_events", Theme::Gold);

  Object& reward = AddWell(panel, "Reward", Place::At(Anchor::TopRight, RewardCorner, RewardSize)).Owner();
  AddText(reward, "Heading", Place::Band(1, -HeadingDrop, HeadingHeight), "YOU EARNED", 26, Theme::Muted);
  win.TxtGold = AddPrice(reward, Place::At(Anchor::Bottom, AmountRise, AmountSize), 56);
  win.Reward = Faded(reward);

  // The reward ends 68 + 124 = 192 below the panel's top, so this button follows after 14.
  const Place below = Place::At(Anchor::TopRight, FreeGoldCorner, {RewardSize.x, Theme::TouchSize});
  Button& free = AddGoldVideoButton(panel, "FreeGold", below, fmt::format("+{}", Constants::GoldReward));
  // Bind returns the button's object, so the fade covers the whole button with its face and price.
  win.ButtonFree = Faded(Bind(free, win, &PopupWin::OnClickFreeReward));
}

void AddOffer(Object& panel, PopupWin& win) {
  Object& step = *(win.Step0 = Hidden(Ui::AddElement(panel, "Offer")));
  AddMultiplierMeter(step);
  using namespace Layout;
  // The offer takes 340; the claim starts at 356 and gets the remaining 576 - 340 - 16 = 220.
  const Place offer = InRow(0, 0, OfferWidth), claim = InRow(0, OfferWidth + Gap, RowWidth - OfferWidth - Gap);
  // The amount starts empty and is left for the logic to write through TxtGoldVideoAds. The label
  // is found by the name that AddPrice gives it, so renaming it there breaks this lookup.
  win.ButtonX4 = Bind(AddGoldVideoButton(step, "WatchAds", offer, ""), win, &PopupWin::OnClickGoldReward);
  win.TxtGoldVideoAds = LabelOf(*win.ButtonX4, "Amount");
  Bind(AddTextButton(step, "Claim", claim, "CLAIM", Theme::Green), win, &PopupWin::OnClickClaim);
}

/// Two rows of buttons; the upper one is left to the caller.
template <class Result>
Object& AddWaysOut(Object& panel, Result& result, int row) {
  // `row` takes the two halves and the other row is for the caller's full-width button: the win
  // popup passes 1 and puts CONTINUE in row 0, the lose popup passes 0 and puts SKIP LEVEL in row
  // 1.
  Object& buttons = Ui::AddElement(panel, "Ways out");
  Bind(AddTextButton(buttons, "Home", LeftHalf(row), "HOME", Theme::Blue, "home"), result, &Result::OnClickHome);
  Bind(AddTextButton(buttons, "Retry", RightHalf(row), "RETRY", Theme::Blue, "replay"), result, &Result::OnClickRetry);
  // The group is on the container, so a button that the caller adds to the returned object fades
  // in with these two.
  result.GroupButton = Faded(buttons);
  return buttons;
}

}  // namespace

void AddWinPopup(Object& canvas, Object& hud) {
  const Popup popup = AddPopup(canvas, "Win", {"VICTORY!", Layout::WinSize, Theme::Green});
  auto& win = AddLogic<PopupWin>(popup, hud);
  AddEarnings(popup.Panel, win);
  AddOffer(popup.Panel, win);
  // This step is both inactive and at zero alpha: it shows only once Step1 is activated and
  // GroupButton's alpha is raised.
  win.Step1 = Hidden(AddWaysOut(popup.Panel, win, 1));
  Bind(AddTextButton(*win.Step1, "Continue", FullRow(0), "CONTINUE", Theme::Green, "play_arrow"), win,
       &PopupWin::OnClickContinue);
}

void AddLosePopup(Object& canvas, Object& hud) {
  using namespace Layout;
  const Popup popup = AddPopup(canvas, "Lose", {"WIPED OUT!", LoseSize, Theme::Red});
  auto& lose = AddLogic<PopupLose>(popup, hud);
  const Place emblem = Place::At(Anchor::Top, LoseEmblemCorner, Vec2{LoseEmblemSide});
  lose.Cup = AddEmblem(popup.Panel, emblem, "scuba_diving", Rgb(0x6fdcff));
  const Place verdict = Place::At(Anchor::Bottom, {0, -VerdictDrop}, {RowWidth, VerdictHeight});
  // As a child of the emblem, the verdict shares its canvas group and fades in with it.
  AddText(lose.Cup->Owner(), "Verdict", verdict, "THAT DIVE CAME TOO SOON", 30, Theme::Muted);
  Object& buttons = AddWaysOut(popup.Panel, lose, 0);
  Bind(AddVideoButton(buttons, "SkipLevel", FullRow(1), "SKIP LEVEL"), lose, &PopupLose::OnClickSkipLevel);
}

void AddPausePopup(Object& canvas, Object& hud) {
  constexpr auto still = PopupBase::PopupTweenType::Static;
  const Popup popup = AddPopup(canvas, "Paused", {"PAUSED", Layout::PauseSize, Theme::Blue, still});
  auto& pause = AddLogic<PopupPause>(popup, hud);
  const auto add = [&](const char* name, const Place& place, const char* text, const char* icon, Color color) {
    return &AddTextButton(popup.Panel, name, place, text, color, icon);
  };
  Bind(*add("Resume", FullRow(2), "RESUME", "play_arrow", Theme::Green), pause, &PopupPause::OnClickResume);
  Bind(*add("Home", LeftHalf(0), "HOME", "home", Theme::Blue), pause, &PopupPause::OnClickHome);
  Bind(*add("Retry", RightHalf(0), "REPLAY", "replay", Theme::Blue), pause, &PopupPause::OnClickReplay);

  // The level type is read when the callback runs, not when the popup is built, so the music suits
  // the level being played at that moment.
  const SettingsScreen settings =
      AddSettingsPopup(canvas, still, [] { SoundUtils::MusicGamePlay(GameContext::CurrentLevelType()); });
  // The click only shows the settings; nothing bound here closes the pause popup, which is there
  // again when they are hidden.
  Bind(*add("Settings", FullRow(1), "SETTINGS", "settings", Theme::Purple), settings.Popup, &PopupSettings::Show);
  Bind(settings.Close, settings.Popup, &PopupSettings::Hide);
  canvas.Add<SettingCallback>().TabContentSettingCar = settings.Schemes;
}

}  // namespace wd::Screens
