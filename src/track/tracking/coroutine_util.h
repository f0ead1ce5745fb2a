#pragma once

#include <functional>

#include "engine/scene/routine.h"

namespace wd::RacetrackCoroutineUtil {

Routine EmptyCoroutine();
/// Calls `action` at once, and ends a frame later.
Routine Do(std::function<void()> action);
Routine Then(Routine first, Routine second);
inline Routine Then(Routine first, std::function<void()> action) {
  return Then(std::move(first), Do(std::move(action)));
}
/// Calls `action` each frame with the share of `duration` that has passed in real time.
Routine LerpUnscaled(float duration, std::function<void(float)> action);

}  // namespace wd::RacetrackCoroutineUtil
