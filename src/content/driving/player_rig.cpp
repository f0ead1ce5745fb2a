/*
 * Assembles the player object: a controller, the input, the follow camera and the dashboard, which
 * all work from the same input or car. The touch version builds this first and then adds a canvas
 * whose screen component receives that input, the control schemes and the command buttons. The
 * builders fill in references, and the order in which buttons are added decides their places.
 */
#include "content/driving/player_rig.h"

#include "content/driving/dashboard.h"
#include "content/ui/widgets.h"
#include "framework/widgets/button_feedback.h"
#include "vehicle/base/player_controller.h"
#include "vehicle/ui/mobile_buttons_panel.h"
#include "vehicle/ui/mobile_ui.h"
#include "vehicle/ui/target_frame_switch.h"

namespace wd {
namespace {

using namespace Vantor;

CarControllerInput& AddPlayer(Object& root) {
  auto& player = root.Add<PlayerController>();
  CarControllerInput& input = AddDriverInput(root);
  auto& dashboard = Dashboard::Add(Ui::AddCanvas("Instruments", 0, &root), Dashboard::Reading::SpeedAndGear);
  // What the controller is to set up for its car. The camera is given the input as well, so the
  // input has to be made before it.
  player.InitializeObjects = {input, AddFollowCamera(root, input), dashboard};
  return input;
}

Button& Muted(Button& button) {
  button.Owner().Require<Quov_ButtonNoEvents>().NoSound = true;  // such a scene needs no sound manager
  return button;
}

void AddCommandButtons(UI::MobileUI& screen) {
  const Grid row{
      .Columns = 6, .Cell = Vec2{Theme::TouchSize}, .Anchor = Anchor::TopRight, .Offset = Vec2{-Theme::Margin}};
  // Counts through the grid, so the order of the calls below is the order on the screen. The row
  // has six columns and is full with these six.
  int next = 0;
  const auto add = [&](const char* name, const char* icon) -> Button& {
    return Muted(Widgets::AddIconButton(screen.Owner(), name, row[next++], icon));
  };
  screen.SelectNextControl = add("NextControls", "sports_esports");
  screen.SetNextCarBtn = add("NextCar", "two_wheeler");
  screen.ChangeViewBtn = add("Camera", "videocam");
  screen.RestoreCarBtn = add("Restore", "build");
  screen.ResetCarBtn = add("Reset", "vertical_align_top");
  screen.RestartSceneBtn = add("Restart", "replay");
  // A child of the first button, placed below it, so the name of the scheme moves with that
  // button.
  screen.CurrentControlText =
      Widgets::AddText(screen.SelectNextControl->Owner(), "Scheme", Place::Band(0, -28, 26), "", 22);
}

/// It hangs from the top edge; closed, only the button that opens it shows.
void AddButtonsPanel(UI::MobileUI& screen) {
  constexpr Vec2 Size{552, 232};
  Object& panel =
      Widgets::AddPanel(screen.Owner(), "Buttons panel", Place::At(Anchor::TopLeft, {Theme::Margin, 0}, Size));
  auto& slider = panel.Add<UI::MobileButtonsPanel>();
  // Heights are those of the panel's middle, measured from the top edge. Open, it hangs a margin
  // below that edge; closed, at +116, its lower edge just meets it and the panel is out of sight.
  slider.OpenY = -Size.y / 2 - Theme::Margin;
  slider.CloseY = Size.y / 2;
  // It lies below the panel's own lower edge, so it stays on the screen when the panel is closed.
  // Both buttons take this same place.
  const Place handle = Place::At(Anchor::BottomLeft, {0, -Theme::TouchSize - Theme::Margin}, Vec2{Theme::TouchSize});
  slider.OpenButton = Muted(Widgets::AddIconButton(panel, "OpenPanel", handle, "expand_more"));
  slider.CloseButton = Muted(Widgets::AddIconButton(panel, "ClosePanel", handle, "expand_less"));

  const Grid cells{.Columns = 5, .Rows = 2, .Cell = Vec2{Theme::TouchSize}};
  int next = 0;
  const auto add = [&](const char* name, const char* icon) -> Button& {
    return Muted(Widgets::AddIconButton(panel, name, cells[next++], icon));
  };
  screen.SwitchLeftTurnSignalBtn = add("LeftSignal", "arrow_back");
  screen.SwitchAlarmBtn = add("Hazard", "warning");
  screen.SwitchRightTurnSignalBtn = add("RightSignal", "arrow_forward");
  screen.SwitchLightsBtn = add("Lights", "lightbulb");
  screen.ConnectTrailerBtn = add("Trailer", "rv_hookup");
  screen.PrevGearBtn = add("PrevGear", "remove");
  screen.NextGearBtn = add("NextGear", "add");

  // Seven of the ten cells are taken, so `next` is 7 and cell 8 is the middle of the last three. A
  // button of three cells and two gaps centred there fills the rest of the row. Another button
  // above would break this.
  const Place wide = Place::Centered({3 * cells.Cell.x + 2 * cells.Gap.x, cells.Cell.y}, cells[next + 1].Offset);
  Object& frameRate = Muted(Widgets::AddTextButton(panel, "FrameRate", wide, "")).Owner();
  frameRate.Add<UI::TargetFrameSwitch>().CurrentFpsText = frameRate.FindChild("Caption")->Require<Label>();
}

void AddTouchPlayer(Object& root) {
  // Has to come first, since the screen needs the input that it returns.
  CarControllerInput& input = AddPlayer(root);
  auto& screen = Ui::AddCanvas("Touch screen", 0, &root).Add<UI::MobileUI>();
  screen.UserInput = input;
  // The three schemes arrive hidden, in the order buttons, wheel, tilt.
  screen.AllControls = AddControlSchemes(screen.Owner());
  AddCommandButtons(screen);
  AddButtonsPanel(screen);
}

}  // namespace

CarControllerInput& AddDriverInput(Object& parent) {
  auto& input = parent.AddChild("Driver input").Add<CarControllerInput>();
  input.UseBindingsFromInputManager = true;
  input.RotateCameraWithMousePressed = true;
  return input;
}

Template PlayerTemplate() { return {"Player", AddPlayer}; }
Template TouchPlayerTemplate() { return {"Player", AddTouchPlayer}; }

}  // namespace wd
