/*
 * Builds the settings popup with two tabs, one to choose a steering scheme and one with switches
 * for music, sound and vibration. Each Add function takes its item's position from the current
 * length of the list that it then appends to, so the order of calls in AddSettingsPopup decides
 * both layout and numbering. Clicks reach the setting components through Attach, while the close
 * button is returned unbound for the caller to connect.
 */
#include "content/screens/settings_popup.h"

#include "content/screens/screen_kit.h"
#include "framework/widgets/button_feedback.h"

namespace wd::Screens {
namespace {

using namespace Widgets;

/// Colours a switch's track by its state.
class SwitchTrack : public Component {
 public:
  Ref<SettingSwitch> Setting;

  // Reading the state every frame keeps the colour right however the setting was changed.
  // `Setting` must be assigned as soon as the component is added, as it is used without a check.
  void OnLateFrame() override { Owner().Require<Image>().Tint = Setting->IsOn() ? Theme::Green : Theme::Grey; }
};

/// Returns the tab's page.
Object& AddTab(TabManager& tabs, std::string name, std::string text, std::string icon) {
  // The row has two columns of 280, matching the two tabs; a third needs more columns and narrower
  // cells.
  const Grid row{.Columns = 2, .Cell = {280, Theme::TouchSize}, .Anchor = Anchor::Top, .Offset = {0, -64}};
  const Sprite idle{.Top = Theme::Well, .CornerRadius = Theme::Radius};
  Image& face = Ui::AddBlocker(tabs.Owner(), name + "Tab", row[int(tabs.TabButtonList.size())], idle);
  AddIcon(face.Owner(), std::move(icon), Place::At(Anchor::Left, {20, 0}, Vec2{44}), 44);
  AddText(face.Owner(), "Caption", Place::Inset(70, 0, 16, 0), std::move(text), 32);
  face.Owner().Add<Quov_ButtonNoEvents>().Scale = Vec3{0.96f};

  auto& tab = face.Owner().Add<TabButton>();
  tab.TabImage = face;
  tab.TabDeActiveSprite = idle;
  tab.TabActiveSprite = {.Top = Theme::Blue, .CornerRadius = Theme::Radius, .BorderWidth = 3, .Border = Theme::Text};
  // Each page starts hidden and each tab in its idle look, so which one opens first is left to the
  // TabManager.
  tab.TabContent = Hidden(Ui::AddElement(tabs.Owner(), std::move(name), Place::Inset(32, 170, 32, 36)));
  // Button and page are appended together, so the same index in both lists belongs to the same
  // tab.
  tabs.TabButtonList.push_back(tab);
  tabs.ContentList.push_back(tab.TabContent);
  return *tab.TabContent;
}

void AddScheme(TabContent_SettingCar& page, std::string name, std::string text, std::string icon, std::string hint) {
  // The id is the number of schemes added before: buttons get 0, the wheel 1 and tilt 2.
  // Reordering the calls would therefore change which scheme an id selects.
  const int id = int(page.SettingList.size());
  // Three cards of 182 and two gaps of 15 fill the page's width exactly: 576, which is the popup's
  // 640 less 32 on either side.
  const Grid cards{.Columns = 3, .Cell = {182, 300}, .Gap = Vec2{15}};
  Image& card = AddWell(page.Owner(), std::move(name), cards[id]);
  // Lets the whole card take the press, not just a part of it.
  card.CatchesPointer = true;
  auto& choice = Attach<SettingControlCar>(MakePressable(card.Owner()));
  choice.Id = id;
  const Sprite frame{
      .Top = WithAlpha(Theme::Green, 0.25f), .CornerRadius = Theme::Radius, .BorderWidth = 5, .Border = Theme::Green};
  // Built visible on every card; the choice has to hide it where its scheme is not the selected
  // one.
  choice.PanelSelected = Ui::AddImage(card.Owner(), "Selected", Place::Fill(), frame).Owner();
  AddIcon(*choice.PanelSelected, "check_circle", Place::At(Anchor::TopRight, {-10, -10}, Vec2{40}), 40, Theme::Green);
  AddIcon(card.Owner(), std::move(icon), Place::Band(1, -46, 110), 104);
  AddText(card.Owner(), "Name", Place::Band(0, 92, 40, 10), std::move(text), 32, Theme::Gold);
  Ui::AddLabel(card.Owner(), "Hint", Place::Band(0, 20, 66, 14), std::move(hint), Theme::Body(23), Theme::Muted);
  page.SettingList.push_back(choice);
}

template <class Setting>
Button& AddSwitch(TabContent_SettingSystem& page, std::string name, std::string text, std::string icon) {
  // Three rows of 92 and two gaps of 12 make 300, and the page is 510 - 170 - 36 = 304 high, so a
  // fourth switch would not fit.
  const Grid rows{.Rows = 3, .Cell = {576, 92}, .Gap = Vec2{12}};
  Image& row = AddWell(page.Owner(), std::move(name), rows[int(page.SettingList.size())]);
  row.CatchesPointer = true;
  AddIcon(row.Owner(), std::move(icon), Place::At(Anchor::Left, {24, 0}, Vec2{52}), 52, Theme::Gold);
  AddText(row.Owner(), "Name", Place::Inset(96, 0, 170, 0), std::move(text), 36, Theme::Text, Anchor::Left);
  Button& button = MakePressable(row.Owner());
  auto& setting = Attach<Setting>(button);

  // The pill has no fill of its own, as SwitchTrack tints the track to show the state.
  const Sprite pill{.CornerRadius = 40, .BorderWidth = 3, .Border = Theme::Ink};
  Object& track = Ui::AddImage(row.Owner(), "Track", Place::At(Anchor::Right, {-22, 0}, {124, 60}), pill).Owner();
  track.Add<SwitchTrack>().Setting = setting;
  setting.SwitchIcon = Ui::AddImage(track, "Knob", Place::Centered(Vec2{50}), pill).Owner();
  // The track is 124 wide and the knob 50, so a shift of 32 to either side leaves 62 - 32 - 25 = 5
  // between the knob and the track's end.
  setting.PositionOn = {32, 0, 0};
  setting.PositionOff = -setting.PositionOn;
  page.SettingList.push_back(setting);
  return button;
}

}  // namespace

SettingsScreen AddSettingsPopup(Object& parent, PopupBase::PopupTweenType motion, std::function<void()> playMusic) {
  const Popup popup = AddPopup(parent, "Settings popup", {"SETTINGS", {WidthBesideAd, 510}, Theme::Purple, motion});
  auto& settings = popup.Base.Owner().Add<PopupSettings>();
  settings.PopupBase = popup.Base;
  auto& tabs = popup.Panel.Add<TabManager>();

  auto& schemes = AddTab(tabs, "Controls", "CONTROLS", "sports_esports").Add<TabContent_SettingCar>();
  AddScheme(schemes, "SchemeButtons", "BUTTONS", "swap_horizontal_circle", "Steer with two arrows");
  AddScheme(schemes, "SchemeWheel", "WHEEL", "motion_photos_on", "Turn the wheel with a thumb");
  AddScheme(schemes, "SchemeTilt", "TILT", "screen_rotation", "Lean the phone to steer");

  auto& system = AddTab(tabs, "System", "SYSTEM", "tune").Add<TabContent_SettingSystem>();
  // AddSwitch has already attached the switch's own handler, so `playMusic` is added behind it. It
  // is bound to every click on this switch, whether that turns the music on or off.
  AddSwitch<SettingMusic>(system, "Music", "MUSIC", "music_note").OnClick.Add(settings, std::move(playMusic));
  AddSwitch<SettingSound>(system, "Sound", "SOUND", "volume_up");
  AddSwitch<SettingVibration>(system, "Vibration", "VIBRATION", "vibration");

  // The schemes page goes back too, so that the caller can register it elsewhere, as the pause
  // popup does with its SettingCallback.
  return {settings, popup.Layer, AddCloseButton(popup.Panel), schemes};
}

}  // namespace wd::Screens
