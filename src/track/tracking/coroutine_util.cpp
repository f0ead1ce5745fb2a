/*
 * Builds small routines that run an action, chain two routines or spread an action over several
 * frames.
 */
#include "track/tracking/coroutine_util.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace wd::RacetrackCoroutineUtil {

Routine EmptyCoroutine() { co_return; }

Routine Do(std::function<void()> action) {
  action();
  co_await NextFrame();
}

Routine Then(Routine first, Routine second) {
  co_await first;
  co_await second;
}

Routine LerpUnscaled(float duration, std::function<void(float)> action) {
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::RealDelta();
    // The clamp makes the last call pass exactly 1. A `duration` of 0 gets no call.
    action(Clamp01(elapsed / duration));
    co_await WaitEndOfFrame();
  }
}

}  // namespace wd::RacetrackCoroutineUtil
