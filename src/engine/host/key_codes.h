#pragma once

#include <string>

#include "engine/input/key.h"

namespace wd {

// Each gives Key::None for what the game has no key for.
Key KeyOfScancode(int scancode);
Key KeyOfMouseButton(int button);
Key KeyOfPadButton(int button);
/// By SDL's names: "Up", "Space", "R", "Left Shift".
Key KeyNamed(const std::string& name);

}  // namespace wd
