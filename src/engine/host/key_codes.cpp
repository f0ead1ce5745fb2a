/*
 * Translates SDL's codes for keys, mouse buttons and gamepad buttons into the engine's keys,
 * through small tables that share one linear search.
 */
#include "engine/host/key_codes.h"

#include <SDL.h>

namespace wd {
namespace {

/// `Count` codes in a row that map to keys in a row.
struct Mapping {
  int Code;
  Key First;
  int Count = 1;
};

// The offset into a run carries over to the key: SDL_SCANCODE_C is 2 past A, so it gives the key 2
// past Key::A. Both enums must therefore list a run in the same order. SDL puts 0 after 9, so the
// tenth key from Digit1 has to be the one for 0.
Key LookUp(int code, std::initializer_list<Mapping> mappings) {
  for (const Mapping& mapping : mappings) {
    const int offset = code - mapping.Code;
    if (offset >= 0 && offset < mapping.Count) return Key(int(mapping.First) + offset);
  }
  return Key::None;
}

}  // namespace

Key KeyOfScancode(int scancode) {
  return LookUp(scancode, {{SDL_SCANCODE_A, Key::A, 26},          {SDL_SCANCODE_1, Key::Digit1, 10},
                           {SDL_SCANCODE_F1, Key::F1, 12},        {SDL_SCANCODE_UP, Key::Up},
                           {SDL_SCANCODE_DOWN, Key::Down},        {SDL_SCANCODE_LEFT, Key::Left},
                           {SDL_SCANCODE_RIGHT, Key::Right},      {SDL_SCANCODE_SPACE, Key::Space},
                           {SDL_SCANCODE_RETURN, Key::Return},    {SDL_SCANCODE_ESCAPE, Key::Escape},
                           {SDL_SCANCODE_AC_BACK, Key::Escape},   {SDL_SCANCODE_TAB, Key::Tab},
                           {SDL_SCANCODE_MINUS, Key::Minus},      {SDL_SCANCODE_EQUALS, Key::Equals},
                           {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
                           {SDL_SCANCODE_LALT, Key::LeftAlt},     {SDL_SCANCODE_LCTRL, Key::LeftControl},
                           {SDL_SCANCODE_KP_2, Key::Keypad2},     {SDL_SCANCODE_KP_8, Key::Keypad8}});
}

Key KeyOfMouseButton(int button) {
  return LookUp(
      button,
      {{SDL_BUTTON_LEFT, Key::MouseLeft}, {SDL_BUTTON_RIGHT, Key::MouseRight}, {SDL_BUTTON_MIDDLE, Key::MouseMiddle}});
}

Key KeyOfPadButton(int button) {
  // The first run covers A, B, X, Y and Back, the second Start up to the right of the D-pad. The
  // Guide button between them gives Key::None.
  return LookUp(button, {{SDL_CONTROLLER_BUTTON_A, Key::PadSouth, 5}, {SDL_CONTROLLER_BUTTON_START, Key::PadStart, 9}});
}

// SDL answers an unknown name with SDL_SCANCODE_UNKNOWN, which is in no run.
Key KeyNamed(const std::string& name) { return KeyOfScancode(SDL_GetScancodeFromName(name.c_str())); }

}  // namespace wd
