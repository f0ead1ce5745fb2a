#include "content/driving/player_rig.h"

#include "engine/ui/layout.h"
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
  const Grid row{.Columns = 6, .Cell = Vec2{84}, .Gap = Vec2{12}, .Anchor = Anchor::TopRight, .Offset = Vec2{-20}};
  int next = 0;
  const auto add = [&](const char* name, const char* icon) -> Button& {
    const Sprite look{Rgb(0x14233c, 0.55f), Rgb(0x14233c, 0.7f), 24, 2, Rgb(0xffffff, 0.5f)};
    Button& button = Ui::AddButton(screen.Owner(), name, row[next++], look);
    Ui::AddIcon(button.Owner(), icon, Place::Fill(), 48);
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
