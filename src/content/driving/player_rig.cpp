#include "content/driving/player_rig.h"

#include "content/ui/widgets.h"
#include "framework/widgets/button_feedback.h"
#include "vehicle/base/player_controller.h"
#include "vehicle/ui/mobile_ui.h"

namespace wd {
namespace {

using namespace Vantor;

CarControllerInput& AddPlayer(Object& root) {
  auto& player = root.Add<PlayerController>();
  CarControllerInput& input = AddDriverInput(root);
  player.InitializeObjects = {input, AddFollowCamera(root, input)};
  return input;
}

void AddCommandButtons(UI::MobileUI& screen) {
  const Grid row{
      .Columns = 6, .Cell = Vec2{Theme::TouchSize}, .Anchor = Anchor::TopRight, .Offset = Vec2{-Theme::Margin}};
  int next = 0;
  const auto add = [&](const char* name, const char* icon) -> Button& {
    Button& button = Widgets::AddIconButton(screen.Owner(), name, row[next++], icon);
    button.Owner().Require<Quov_ButtonNoEvents>().NoSound = true;  // such a scene needs no sound manager
    return button;
  };
  screen.SelectNextControl = add("NextControls", "sports_esports");
  screen.SetNextCarBtn = add("NextCar", "two_wheeler");
  screen.ChangeViewBtn = add("Camera", "videocam");
  screen.RestoreCarBtn = add("Restore", "build");
  screen.ResetCarBtn = add("Reset", "vertical_align_top");
  screen.RestartSceneBtn = add("Restart", "replay");
}

void AddTouchPlayer(Object& root) {
  CarControllerInput& input = AddPlayer(root);
  auto& screen = Ui::AddCanvas("Touch screen", 0, &root).Add<UI::MobileUI>();
  screen.UserInput = input;
  screen.AllControls = AddControlSchemes(screen.Owner());
  AddCommandButtons(screen);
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
