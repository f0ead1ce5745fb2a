/*
 * Builds what lies over a running level: readouts, driving controls, buttons, a repair warning and
 * the two intros. AddHud completes the controller that the player's rig made, then returns the
 * hidden HUD for the intros to keep out of sight while they show. Components that must work while
 * the HUD is off sit on the canvas, which stays active. Level and mode are read from GameContext
 * once, as the texts are built.
 */
#include "content/screens/hud.h"

#include <fmt/format.h>

#include "content/driving/dashboard.h"
#include "content/driving/player_rig.h"
#include "content/screens/clear_of_world_labels.h"
#include "content/screens/screen_kit.h"
#include "game/flow/intros.h"
#include "game/hud/hud_buttons.h"
#include "game/hud/hud_labels.h"
#include "game/hud/repair_warning.h"
#include "save/game_context.h"

namespace wd::Screens {
namespace {

using namespace Widgets;

// From one button's edge to the next, a gap of 14 included. The level's name uses it too, to start
// after the two buttons on its left.
constexpr float ButtonStep = Theme::TouchSize + 14;

std::string LevelTitle() {
  return fmt::format("LEVEL {}", GameContext::GetCurrentLevel(GameContext::CurrentLevelType()));
}

void AddReadouts(Object& hud) {
  const ModeLook& mode = LookOf(GameContext::CurrentLevelType());
  Object& level = Ui::AddElement(hud, "Level", Cornered(Anchor::TopLeft, {240, 80}, {2 * ButtonStep + 4, 2}));
  AddText(level, "Mode", Place::Band(1, 0, 30), mode.Name, 24, Theme::Gold, Anchor::Left);
  AddText(level, "Number", Place::Band(0, 4, 46), LevelTitle(), 42, Theme::Text, Anchor::Left);

  Object& speed = AddPlate(hud, "Speed", Cornered(Anchor::Top, {220, 64}, {0, 8})).Owner();
  speed.Add<UI_Speed>().TxtSpeed = AddText(speed, "Value", Place::Fill(8), "0 KMH", 40);
}

/// `host` stays active, so that the singletons are found while the HUD is hidden.
void AddButtons(Object& hud, Object& host) {
  // `index` counts from the given corner towards the middle, so the first button on either side is
  // 0.
  const auto add = [&](const char* name, Vec2 corner, float index, const char* icon, Color color = Theme::Blue) {
    return &AddIconButton(hud, name, Cornered(corner, IconButtonSize, {index * ButtonStep, 0}), icon, color);
  };
  // Pause and replay carry their handlers themselves; the three on the right call components on
  // the host.
  Attach<UI_ButtonPause>(*add("Pause", Anchor::TopLeft, 0, "pause"));
  Attach<UI_ButtonQuickReplay>(*add("Replay", Anchor::TopLeft, 1, "replay"));
  Bind(*add("Camera", Anchor::TopRight, 0, "videocam"), host.Add<UI_ButtonChangeCameraView>(),
       &UI_ButtonChangeCameraView::OnClick);
  Bind(*add("Reset", Anchor::TopRight, 1, "car_repair"), host.Add<UI_ButtonResetPosition>(),
       &UI_ButtonResetPosition::OnClick);

  auto& restore = host.Add<UI_ButtonRestoreCar>();
  Object& button =
      Bind(*add("Restore", Anchor::TopRight, 2, "build", Theme::Orange), restore, &UI_ButtonRestoreCar::OnClick);
  AddIcon(button, "smart_display", Place::At(Anchor::TopRight, {8, 10}, Vec2{32}), 32, Theme::Gold);
  // Hidden until the handler wants to point at the button. It lies under the button as its child,
  // so it moves along with it.
  restore.Hand = Hidden(AddIcon(button, "touch_app", Place::At(Anchor::Bottom, {8, -58}, Vec2{72}), 72).Owner());
  MakePulse(*restore.Hand, 0.12f);
}

void AddRepairWarning(Object& hud, Object& host) {
  // Stands 12 under the speed plate, which ends at 8 + 64 = 72.
  Image& plate = AddPlate(hud, "Repair warning", Cornered(Anchor::Top, {350, 50}, {0, 84}));
  // Both ends of the gradient are set, which makes the plate one flat red.
  plate.Look.Top = plate.Look.Bottom = Theme::Red;
  AddIcon(plate.Owner(), "warning", Place::At(Anchor::Left, {18, 0}, Vec2{34}), 34, Theme::Gold);
  AddText(plate.Owner(), "Text", Place::Inset(58, 0, 20, 0), "REPAIR YOUR CAR!", 28);
  // The component is on the host because the plate starts hidden; it gets the plate's CanvasGroup,
  // through which the whole plate can fade.
  host.Add<UI_RepairCarWarning>().Panel = Hidden(plate.Owner()).Add<CanvasGroup>();
}

/// The level's name and goal, and the way out of the intro. The goal stands above the bottom edge, or under the name
/// while a label of the level passes behind it there.
Object& AddIntro(Object& canvas, std::string name, Vec2 skipCorner) {
  constexpr Vec2 TitleSize{600, 84}, GoalSize{680, 54};
  const ModeLook& mode = LookOf(GameContext::CurrentLevelType());
  Object& intro = Hidden(Ui::AddElement(canvas, std::move(name)));
  AddTitle(intro, "Level", Cornered(Anchor::Top, TitleSize), LevelTitle(), 76, Theme::Gold);
  const Place aboveBottom = Cornered(Anchor::Bottom, GoalSize, {0, 40});
  Object& goal = AddPlate(intro, "Goal", aboveBottom).Owner();
  // The first dock must be the place the plate was made with, as the component moves to it on
  // start. The second lies lower than the top by the title's height of 84, right under the name.
  goal.Add<ClearOfWorldLabels>().Docks = {aboveBottom, Cornered(Anchor::Top, GoalSize, {0, TitleSize.y})};
  AddText(goal, "Text", Place::Inset(24, 0, 24, 0), mode.Goal, 30);
  Attach<UI_ButtonSkipIntro>(
      AddTextButton(intro, "Skip", Cornered(skipCorner, {240, 96}), "SKIP", Theme::Blue, "fast_forward"));
  return intro;
}

}  // namespace

Object& AddHud(Object& canvas, UI_MobileController& controls) {
  Object& hud = Hidden(Ui::AddElement(canvas, "Hud"));
  controls.ControlList = AddControlSchemes(hud);
  AddReadouts(hud);
  // Appended after the input and the camera that the player's rig has put there, so AddPlayer must
  // have run before.
  controls.InitializeObjectList.emplace_back(Dashboard::Add(hud, Dashboard::Reading::Gear));
  AddButtons(hud, canvas);
  AddRepairWarning(hud, canvas);
  hud.Add<UI_Marketing>().HideList = {hud};  // on the HUD, so that its keys rest during intros and under popups
  return hud;
}

void AddIntros(Object& canvas, Object& hud) {
  // Skip goes to the left here, because the next button takes the right corner; the dummy intro
  // has no such button and puts it on the right.
  Object& pages = AddIntro(canvas, "Preview", Anchor::BottomLeft);
  const Place corner = Cornered(Anchor::BottomRight, {240, 96});
  Button& next = AddTextButton(pages, "Next", corner, "NEXT", Theme::Green, "arrow_forward");
  // Looks the preview up at each click, so it need not exist when the screen is built.
  next.OnClick.Add(next, [] { CameraPreview::Instance().OnClickNext(); });
  auto& preview = canvas.Add<UI_CrashPreview>();
  preview.ShowList = {pages};
  preview.HideList = {hud};

  // Both intros are made for each level, whatever its mode, and each stays hidden until its own
  // component shows it and hides the HUD.
  auto& dummy = canvas.Add<UI_Dummy>();
  dummy.ShowList = {AddIntro(canvas, "Dummy intro", Anchor::BottomRight)};
  dummy.HideList = {hud};
}

}  // namespace wd::Screens
