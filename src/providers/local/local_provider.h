#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace wd {

/// Base of the providers that need no network and send nothing anywhere.
class LocalProvider : public Component {
 protected:
  /// Runs the action on a later frame, after `delay` seconds of real time.
  void Post(std::function<void()> action, float delay = 0) { StartRoutine(Deliver(std::move(action), delay)); }

 private:
  static Routine Deliver(std::function<void()> action, float delay) {
    co_await WaitRealSeconds(delay);
    action();
  }
};

}  // namespace wd
