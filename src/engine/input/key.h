#pragma once

namespace wd {

// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Up, Down, Left, Right, Space, Return, Escape, Tab, Minus, Equals,
  LeftShift, RightShift, LeftAlt, LeftControl, Keypad2, Keypad8,
  MouseLeft, MouseRight, MouseMiddle,
  PadSouth, PadEast, PadWest, PadNorth, PadBack, PadStart, PadLeftStick, PadRightStick,
  PadLeftShoulder, PadRightShoulder, PadUp, PadDown, PadLeft, PadRight,
  Count,
};
// clang-format on

/// Sticks go from -1 to 1, y up; triggers from 0 to 1. The mouse's are its movement in this frame.
enum class Analog { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, MouseX, MouseY, MouseWheel, Count };

}  // namespace wd
