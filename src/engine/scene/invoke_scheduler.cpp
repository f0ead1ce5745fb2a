/*
 * Keeps delayed calls and runs those that are due by the game clock; an ended entry has a null
 * owner and is erased at the start of the next RunDue.
 */
#include "engine/scene/invoke_scheduler.h"

#include "engine/core/time.h"

namespace wd {

void InvokeScheduler::Add(Component& owner, float delay, std::optional<float> period, std::function<void()> action) {
  _entries.push_back({owner, Clock::Get().Now + delay, period, std::move(action)});
}

void InvokeScheduler::Cancel(const Component& owner) {
  for (Entry& entry : _entries) {
    if (entry.Owner.Get() == &owner) entry.Owner = nullptr;
  }
}

void InvokeScheduler::RunDue() {
  std::erase_if(_entries, [](const Entry& entry) { return !entry.Owner; });
  const double now = Clock::Get().Now;
  // Entries added by an action lie past count and wait for the next call.
  for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
    Entry& entry = _entries[i];
    Component* owner = entry.Owner.Get();
    if (!owner || !Clock::HasReached(now, entry.Due)) continue;
    if (entry.Period) {
      // Missed repeats are dropped: with Due 1.0, a period of 0.1 and now 1.35, the next Due is
      // 1.3501, not 1.1.
      entry.Due = std::max(entry.Due + *entry.Period, now + 1e-4);
    } else {
      entry.Owner = nullptr;
    }
    Guarded(*owner, entry.Action);
  }
}

}  // namespace wd
