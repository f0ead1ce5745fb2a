#pragma once

#include <array>
#include <chrono>
#include <string>

#include "framework/base/mono_base.h"

namespace wd {

/// Replaces the pending reminders to play: one for the coming evening or morning, and ten more 23 hours apart.
class PindleAndroidNotificationCustom : public Varnok::MonoBase {
 public:
  std::string Title;

  void OnStarted() override;

  void PushNotification12Hour();
  void SendNotification(std::chrono::seconds delay);

 private:
  static constexpr std::array _messageList{
      "Make your rank great again.",
      "This is the perfect time to have fun, destroy the bike, and receive a big reward.",
      "Crash test dummy, Please check the safety of your bike and receive an attractive reward.",
      "Relieve stress by destroying concrete monsters with your own bike.",
  };
  std::chrono::minutes _timePush{};  // the delay of the first, as worked out at the start
};

}  // namespace wd
