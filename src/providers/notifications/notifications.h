#pragma once

#include <chrono>
#include <string>

#include "providers/provider.h"

namespace wd {

struct Notification {
  std::string Title;
  std::string Text;
  std::chrono::seconds Delay{};  // from now
  std::string SmallIcon;
  std::string LargeIcon;
  std::string CustomData;
};

/// Reminders that the device shows while the game is closed.
class Notifications : public Provider<Notifications> {
 public:
  virtual void Initialize(bool cancelPending) = 0;
  virtual void Schedule(const Notification& notification) = 0;
};

}  // namespace wd
