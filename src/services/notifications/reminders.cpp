#include "services/notifications/reminders.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "providers/notifications/notifications.h"

namespace wd {
namespace {

using namespace std::chrono;

constexpr hours Morning{9}, Afternoon{15}, Evening{21};
constexpr hours FollowUpPeriod{23};
constexpr int FollowUpCount = 10;

/// Aims at the coming evening or morning. At those hours themselves, and through the night, the reminder comes half a
/// day on, in the daytime: adding 12 hours to the time of day instead would wake a player at 4:00 after a start at
/// 8:00.
minutes FirstDelay(milliseconds timeOfDay) {
  if (timeOfDay <= Morning || timeOfDay >= Evening) return 12h;
  return floor<minutes>((timeOfDay < Afternoon ? Evening : Morning + 24h) - timeOfDay);
}

}  // namespace

void PindleAndroidNotificationCustom::OnStarted() {
  Notifications::Get().Initialize(/*cancelPending=*/true);
  PushNotification12Hour();
  for (int i = 1; i <= FollowUpCount; ++i) SendNotification(FollowUpPeriod * i);
}

void PindleAndroidNotificationCustom::PushNotification12Hour() {
  _timePush = FirstDelay(Time::Wall() - floor<days>(Time::Wall()));
  SendNotification(_timePush);
}

void PindleAndroidNotificationCustom::SendNotification(seconds delay) {
  Notifications::Get().Schedule({Title, Random().Pick(_messageList), delay});
}

}  // namespace wd
