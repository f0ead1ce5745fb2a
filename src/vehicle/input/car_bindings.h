/*
 * Holds the default keys, axes and buttons that the player's input reads.
 * UseBindingsFromInputManager picks the set, and the mouse axes at the end serve both.
 */
#pragma once

#include <string>

#include "engine/input/key.h"

namespace wd::Vantor {

/// What the player's input listens to: fixed keys with two named axes, or named axes and buttons alone.
struct CarBindings {
  bool UseBindingsFromInputManager = false;

  std::string HorizontalAxis = "Horizontal";
  // One axis for both pedals: its positive half accelerates and its negative half brakes.
  std::string VerticalAxis = "Vertical";
  // The pitch keys act for as long as they are held, as do the handbrake and boost; the other keys
  // act once when they go down.
  Key PichUpKey = Key::Keypad8;
  Key PichDownKey = Key::Keypad2;
  Key NextGearKey = Key::LeftShift;
  Key PrevGearKey = Key::RightShift;
  Key SwitchLightsKey = Key::L;
  Key SwitchLeftTurnLightsKey = Key::Q;
  Key SwitchRightTurnLightsKey = Key::E;
  Key SwitchAlarmKey = Key::X;
  Key ConnectTrailerKey = Key::T;
  Key ResetCarKey = Key::R;
  Key RestoreCarKey = Key::F2;
  Key ChangeViewKey = Key::C;
  Key HandBrakeKey = Key::Space;
  Key BoostKey = Key::LeftAlt;
  Key EnterExitKey = Key::F;

  std::string SteerAxis = "Steer";
  // Unlike VerticalAxis, this and the brake axis are passed on as read, without clamping.
  std::string AccelerationAxis = "Acceleration";
  std::string BrakeReverseAxis = "BrakeReverse";
  std::string PitchAxis = "Pitch";
  std::string NextGearButton = "NextGear";
  std::string PrevGearButton = "PrevGear";
  std::string SwitchLightsButton = "SwitchLights";
  std::string SwitchLeftTurnLightsButton = "SwitchLeftTurnLights";
  std::string SwitchRightTurnLightsButton = "SwitchRightTurnLights";
  std::string SwitchAlarmButton = "SwitchAlarm";
  std::string ConnectTrailerButton = "ConnectTrailer";
  std::string ResetCarButton = "ResetCar";
  std::string RestoreCarButton = "RestoreCar";
  std::string ChangeViewButton = "ChangeView";
  std::string HandBrakeButton = "HandBrake";
  std::string BoostButton = "Boost";
  std::string EnterExitButton = "EnterExit";
  // The d-pad is read only with named bindings, where it doubles the turn signals, the alarm and
  // the trailer.
  std::string DpadX = "DpadX";
  std::string DpadY = "DpadY";

  std::string MouseX = "Mouse X";
  std::string MouseY = "Mouse Y";
};

}  // namespace wd::Vantor
