#pragma once

namespace wd::GameEnum {

/// The numbers are part of stored keys.
enum class LevelType { Crash = 0, Dummy = 1, Demolition = 2 };
enum class GameMode { Stunts, Puzzle, Challenge, FreeStyle };
enum class CostType { Gold, Diamond };

}  // namespace wd::GameEnum
