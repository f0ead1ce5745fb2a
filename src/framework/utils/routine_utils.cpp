/*
 * Waits, then calls back. The callback is a by-value parameter, so the suspended coroutine keeps
 * its own copy.
 */
#include "framework/utils/routine_utils.h"

namespace wd::RoutineUtils {

Routine Run(float time, std::function<void()> callback) {
  co_await WaitSeconds(time);
  if (callback) callback();
}

Routine Run(float time, int index, std::function<void(int)> callback) {
  co_await WaitSeconds(time);
  if (callback) callback(index);
}

}  // namespace wd::RoutineUtils
