/*
 * Reads the keyboard, mouse buttons and gamepad into the driving values, and runs commands.
 * ReadDevices handles the debug keys, stops if the screen is touched, fills the values from one of
 * the two binding sets, and then goes through the command table. The table ties each command to
 * its key, its button and, for some, a direction of the d-pad.
 */
#include "engine/input/input.h"
#include "vehicle/base/game_controller.h"
#include "vehicle/input/car_controller_input.h"

namespace wd::Vantor {
namespace {

using Driver = CarControllerInput;

struct Command {
  // Pointers to members, so one static table serves each input object with that object's own
  // bindings.
  void (Driver::*Run)();
  Key CarBindings::*FixedKey;
  std::string CarBindings::*Button;
  std::optional<IVec2> Dpad;
};

// A new command needs a key and a button in CarBindings and a row here. Rows are tested in this
// order, and several can run in one frame.
const Command Commands[]{
    {&Driver::NextGear, &Driver::NextGearKey, &Driver::NextGearButton},
    {&Driver::PrevGear, &Driver::PrevGearKey, &Driver::PrevGearButton},
    {&Driver::SwitchLights, &Driver::SwitchLightsKey, &Driver::SwitchLightsButton},
    {&Driver::SwitchLeftTurnSignal, &Driver::SwitchLeftTurnLightsKey, &Driver::SwitchLeftTurnLightsButton, {{-1, 0}}},
    {&Driver::SwitchRightTurnSignal, &Driver::SwitchRightTurnLightsKey, &Driver::SwitchRightTurnLightsButton, {{1, 0}}},
    {&Driver::SwitchAlarm, &Driver::SwitchAlarmKey, &Driver::SwitchAlarmButton, {{0, -1}}},
    {&Driver::ConnectTrailer, &Driver::ConnectTrailerKey, &Driver::ConnectTrailerButton, {{0, 1}}},
    {&Driver::ResetCar, &Driver::ResetCarKey, &Driver::ResetCarButton},
    {&Driver::RestoreCar, &Driver::RestoreCarKey, &Driver::RestoreCarButton},
    {&Driver::ChangeView, &Driver::ChangeViewKey, &Driver::ChangeViewButton},
    {&Driver::TryExitFromCar, &Driver::EnterExitKey, &Driver::EnterExitButton},
};

void ReadDebugKeys(GameController& game) {
  if (Input::WentDown(Key::F3)) game.RestartScene();
  if (Input::WentDown(Key::N)) game.SetNextCar();
  if (Input::WentDown(Key::Equals)) game.ChangeTimeScale(0.1f);
  if (Input::WentDown(Key::Minus)) game.ChangeTimeScale(-0.1f);
}

bool IsScreenTouched() {
  // all_of is true for an empty list, so no touches at all counts as untouched.
  return Input::IsHeld(Key::MouseLeft) || !std::ranges::all_of(Input::Touches(), &Touch::IsLifted);
}

}  // namespace

void CarControllerInput::ReadDevices() {
  if (GameController* game = GameController::Instance()) ReadDebugKeys(*game);
  // Cleared before the early return, so a touched screen never leaves an old true behind.
  _isSteeredByDevice = false;
  // Reading on would overwrite what the on-screen controls have set, with zeros when no key is
  // held.
  if (IsScreenTouched()) return;

  if (UseBindingsFromInputManager) {
    ReadBindings();
  } else {
    ReadKeys();
  }
  _isSteeredByDevice = TargetHorizontal != 0;
  // With fixed keys the press is zero, which matches no direction in the table.
  RunCommands(UseBindingsFromInputManager ? ReadDpadPress() : IVec2{});
}

void CarControllerInput::ReadBindings() {
  TargetHorizontal = Input::Axis(SteerAxis);
  _acceleration = Input::Axis(AccelerationAxis);
  _brakeReverse = Input::Axis(BrakeReverseAxis);
  _pitch = Input::Axis(PitchAxis);
  _boost = Input::IsHeld(BoostButton);
  _handBrake = Input::IsHeld(HandBrakeButton);
}

void CarControllerInput::ReadKeys() {
  const float vertical = Input::Axis(VerticalAxis);
  TargetHorizontal = Input::Axis(HorizontalAxis);
  // An axis at 0.7 gives 0.7 of throttle and no brake; at -0.4 it gives no throttle and 0.4 of
  // brake.
  _acceleration = Clamp01(vertical);
  _brakeReverse = Clamp01(-vertical);
  // Up wins when both keys are held.
  _pitch = Input::IsHeld(PichUpKey) ? 1 : Input::IsHeld(PichDownKey) ? -1 : 0;
  _boost = Input::IsHeld(BoostKey);
  _handBrake = Input::IsHeld(HandBrakeKey);
}

IVec2 CarControllerInput::ReadDpadPress() {
  // The cast cuts off fractions, so 0.9 counts as 0 and only a full deflection is a press.
  const IVec2 now{int(Input::Axis(DpadX)), int(Input::Axis(DpadY))};
  const IVec2 before = std::exchange(_prevDpadValue, now);
  // Reports an axis only as it leaves zero: going from 0 to 1 gives 1, and holding it gives 0 from
  // then on. A jump from -1 straight to 1 is not a press.
  return {before.x == 0 ? now.x : 0, before.y == 0 ? now.y : 0};
}

void CarControllerInput::RunCommands(IVec2 dpadPress) {
  for (const Command& command : Commands) {
    // The dot product is positive when the press has a part in the command's direction. A press of
    // (1, 1) therefore runs both the right turn signal and the trailer command.
    const bool byDpad = command.Dpad && command.Dpad->x * dpadPress.x + command.Dpad->y * dpadPress.y > 0;
    const bool byKey =
        UseBindingsFromInputManager ? Input::WentDown(this->*command.Button) : Input::WentDown(this->*command.FixedKey);
    // One test for both sources, so a button and the d-pad pressed together run the command once,
    // not twice.
    if (byKey || byDpad) (this->*command.Run)();
  }
}

}  // namespace wd::Vantor
