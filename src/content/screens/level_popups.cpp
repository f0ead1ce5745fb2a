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

constexpr float Padding = 32;
constexpr float RowHeight = 96;
constexpr float RowWidth = WidthBesideAd - 2 * Padding;

/// Lights the multiplier that a video would pay now.
class MultiplierLights : public Component {
 public:
  std::vector<Ref<Object>> Lights;

  void OnLateFrame() override {
    for (int i = 0; i < std::ssize(Lights); ++i) Lights[i]->SetActive(i + 1 == PopupWin::Instance().Multiplier());
  }
};

/// In the row of buttons `row` up from a panel's bottom, `left` from the row's start.
Place InRow(int row, float left, float width) {
  return Place::At(Anchor::BottomLeft, {Padding + left, Padding + float(row) * (RowHeight + 16)}, {width, RowHeight});
}

template <class Logic>
Logic& AddLogic(const Popup& popup, Object& hud) {
  auto& logic = popup.Base.Owner().Add<Logic>();
  logic.PopupBase = popup.Base;
  logic.ShowHideList = popup.Base.Owner().Add<UI_ShowHideList>();
  logic.ShowHideList->HideList = {hud};
  return logic;
}

CanvasGroup& Faded(Object& element) {
  auto& group = element.Add<CanvasGroup>();
  group.Alpha = 0;
  return group;
}

/// A large icon in a glow.
CanvasGroup& AddEmblem(Object& panel, const Place& place, std::string icon, Color color) {
  Object& emblem = Ui::AddElement(panel, "Emblem", place);
  const Sprite glow{.Top = WithAlpha(color, 0.45f), .CornerRadius = 200, .Softness = 46};
  MakePulse(Ui::AddImage(emblem, "Glow", Place::Fill(6), glow).Owner());
  AddIcon(emblem, std::move(icon), Place::Fill(), place.SizeDelta.y * 0.9f, color);
  return Faded(emblem);
}

void AddMultiplierMeter(Object& step) {
  constexpr std::array Shades{Theme::Blue, Theme::Green, Theme::Orange, Theme::Red};
  const Grid cells{.Columns = 4, .Cell = {134, 56}, .Gap = Vec2{8}};
  Object& meter = AddWell(step, "Multipliers", Place::At(Anchor::Bottom, {0, 146}, {RowWidth, 72})).Owner();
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
  win.Cup = AddEmblem(panel, Place::At(Anchor::TopLeft, {Padding + 6, -76}, Vec2{210}), "emoji_events", Theme::Gold);

  Object& reward = AddWell(panel, "Reward", Place::At(Anchor::TopRight, {-Padding, -68}, {330, 124})).Owner();
  AddText(reward, "Heading", Place::Band(1, -10, 32), "YOU EARNED", 26, Theme::Muted);
  win.TxtGold = AddPrice(reward, Place::At(Anchor::Bottom, {0, 10}, {260, 70}), 56);
  win.Reward = Faded(reward);

  const Place below = Place::At(Anchor::TopRight, {-Padding, -206}, {330, Theme::TouchSize});
  Button& free = AddGoldVideoButton(panel, "FreeGold", below, fmt::format("+{}", Constants::GoldReward));
  win.ButtonFree = Faded(Bind(free, win, &PopupWin::OnClickFreeReward));
}

void AddOffer(Object& panel, PopupWin& win) {
  Object& step = *(win.Step0 = Hidden(Ui::AddElement(panel, "Offer")));
  AddMultiplierMeter(step);
  win.ButtonX4 = Bind(AddGoldVideoButton(step, "WatchAds", InRow(0, 0, 340), ""), win, &PopupWin::OnClickGoldReward);
  win.TxtGoldVideoAds = LabelOf(*win.ButtonX4, "Amount");
  Bind(AddTextButton(step, "Claim", InRow(0, 356, 220), "CLAIM", Theme::Green), win, &PopupWin::OnClickClaim);
}

/// Two rows of buttons; the upper one is left to the caller.
template <class Result>
Object& AddWaysOut(Object& panel, Result& result, int row) {
  Object& buttons = Ui::AddElement(panel, "Ways out");
  Bind(AddTextButton(buttons, "Home", InRow(row, 0, 280), "HOME", Theme::Blue, "home"), result, &Result::OnClickHome);
  Bind(AddTextButton(buttons, "Retry", InRow(row, 296, 280), "RETRY", Theme::Blue, "replay"), result,
       &Result::OnClickRetry);
  result.GroupButton = Faded(buttons);
  return buttons;
}

}  // namespace

void AddWinPopup(Object& canvas, Object& hud) {
  const Popup popup = AddPopup(canvas, "Win", {"VICTORY!", {WidthBesideAd, 556}, Theme::Green});
  auto& win = AddLogic<PopupWin>(popup, hud);
  AddEarnings(popup.Panel, win);
  AddOffer(popup.Panel, win);
  win.Step1 = Hidden(AddWaysOut(popup.Panel, win, 1));
  Bind(AddTextButton(*win.Step1, "Continue", InRow(0, 0, RowWidth), "CONTINUE", Theme::Green, "play_arrow"), win,
       &PopupWin::OnClickContinue);
}

void AddLosePopup(Object& canvas, Object& hud) {
  const Popup popup = AddPopup(canvas, "Lose", {"WIPED OUT!", {WidthBesideAd, 530}, Theme::Red});
  auto& lose = AddLogic<PopupLose>(popup, hud);
  lose.Cup = AddEmblem(popup.Panel, Place::At(Anchor::Top, {0, -58}, Vec2{170}), "scuba_diving", Rgb(0x6fdcff));
  AddText(lose.Cup->Owner(), "Verdict", Place::At(Anchor::Bottom, {0, -46}, {RowWidth, 40}), "THAT DIVE CAME TOO SOON",
          30, Theme::Muted);
  Object& buttons = AddWaysOut(popup.Panel, lose, 0);
  Bind(AddVideoButton(buttons, "SkipLevel", InRow(1, 0, RowWidth), "SKIP LEVEL"), lose, &PopupLose::OnClickSkipLevel);
}

void AddPausePopup(Object& canvas, Object& hud) {
  constexpr auto still = PopupBase::PopupTweenType::Static;
  const Popup popup = AddPopup(canvas, "Paused", {"PAUSED", {WidthBesideAd, 430}, Theme::Blue, still});
  auto& pause = AddLogic<PopupPause>(popup, hud);
  const auto add = [&](const char* name, const Place& place, const char* text, const char* icon, Color color) {
    return &AddTextButton(popup.Panel, name, place, text, color, icon);
  };
  Bind(*add("Resume", InRow(2, 0, RowWidth), "RESUME", "play_arrow", Theme::Green), pause, &PopupPause::OnClickResume);
  Bind(*add("Home", InRow(0, 0, 280), "HOME", "home", Theme::Blue), pause, &PopupPause::OnClickHome);
  Bind(*add("Retry", InRow(0, 296, 280), "REPLAY", "replay", Theme::Blue), pause, &PopupPause::OnClickReplay);

  const SettingsScreen settings =
      AddSettingsPopup(canvas, still, [] { SoundUtils::MusicGamePlay(GameContext::CurrentLevelType()); });
  Bind(*add("Settings", InRow(1, 0, RowWidth), "SETTINGS", "settings", Theme::Purple), settings.Popup,
       &PopupSettings::Show);
  Bind(settings.Close, settings.Popup, &PopupSettings::Hide);
  canvas.Add<SettingCallback>().TabContentSettingCar = settings.Schemes;
}

}  // namespace wd::Screens
