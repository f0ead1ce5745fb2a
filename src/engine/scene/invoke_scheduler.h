#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/core/current.h"
#include "engine/scene/component.h"

namespace wd {

class InvokeScheduler : public Current<InvokeScheduler> {
 public:
  void Add(Component& owner, float delay, std::optional<float> period, std::function<void()> action);
  void Cancel(const Component& owner);
  /// A repeating invoke runs once a frame at the most.
  void RunDue();

 private:
  struct Entry {
    Ref<Component> Owner;  // null once it is over
    double Due;
    std::optional<float> Period;
    std::function<void()> Action;
  };

  std::deque<Entry> _entries;  // an action may add entries without moving its own
};

}  // namespace wd
