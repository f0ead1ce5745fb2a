/*
 * Checks the reminders that the component schedules when it starts: their delays, titles and texts
 * as written to the local notifications file, and the raw calls it makes to the device. The first
 * test starts a new component at ten times of day, and the second swaps the file for a recorder.
 */
#include "services/notifications/reminders.h"

#include <set>

#include "services/services_fixture.h"

namespace wd {
namespace {

using namespace testing;
using namespace std::chrono;
using RemindersTest = ServicesTest;

TEST_F(RemindersTest, EachStartReplacesTheScheduleAndTheFirstReminderAvoidsTheNight) {
  LocalProviders::Install();
  // The first reminder is due after 12 h, but one falling between 21:00 and 9:00 moves to the
  // nearer end of that night. A start at 14:59:59 would land just before 3:00 and goes back to
  // 21:00, 6 h away; a start at 15:00 lands on 3:00 and waits 18 h, until 9:00.
  const std::pair<seconds, seconds> startsAndDelays[]{
      {10h + 30min + 40s, 10h + 29min},
      {10h + 10s, 10h + 59min},  // cut, not rounded, to whole minutes
      {16h + 20s, 16h + 59min},
      {15h - 1s, 6h},
      {15h, 18h},
      {16h, 17h},
      {21h, 12h},
      {23h, 12h},
      {8h, 12h},
      {9h, 12h},
  };
  std::set<std::string> texts;
  for (const auto& [start, firstDelay] : startsAndDelays) {
    Object::Create("Reminders").Add<PindleAndroidNotificationCustom>().Title = "Title";
    Clock::Get().Wall = floor<days>(Time::Wall()) + start;
    // A frame of zero length starts the component without moving time past the chosen second.
    RunFrames(1, 0);

    const auto pending = Lines(LocalNotifications::FileName);
    // Still 11 after later starts, since a new schedule replaces the old one instead of adding to
    // it.
    ASSERT_EQ(pending.size(), 11u);
    for (int i = 0; i < 11; ++i) {
      const DataNode entry = DataNode::Parse(pending[i], "schedule");
      // Later reminders count from the start, not from the first reminder. The hours convert to
      // seconds here, so entry 1 expects 82800.
      EXPECT_EQ(entry["delay_s"].As<int>(), (i == 0 ? firstDelay : 23h * i).count()) << "at " << start.count() << " s";
      EXPECT_EQ(entry["title"].As<std::string>(), "Title");
      texts.insert(entry["text"].As<std::string>());
    }
  }
  EXPECT_THAT(texts, UnorderedElementsAre(
                         "Make your rank great again.",
                         "This is the perfect time to have fun, destroy the bike, and receive a big reward.",
                         "Crash test dummy, Please check the safety of your bike and receive an attractive reward.",
                         "Relieve stress by destroying concrete monsters with your own bike."));
}

/// Notes what the component asks of the device.
struct RecordingNotifications : Notifications {
  void Initialize(bool cancelPending) override { Calls.push_back(cancelPending ? "cancel" : "keep"); }
  void Schedule(const Notification& notification) override {
    Calls.push_back("schedule");
    Scheduled.push_back(notification);
  }

  std::vector<std::string> Calls;
  std::vector<Notification> Scheduled;
};

TEST_F(RemindersTest, TheScheduleIsClearedFirstAndRemindersCarryNoIconsOrData) {
  RecordingNotifications device;
  Object::Create("Reminders").Add<PindleAndroidNotificationCustom>();
  RunFrames(1);
  // One call to clear, then 11 to schedule.
  std::vector<std::string> calls(12, "schedule");
  calls.front() = "cancel";
  EXPECT_EQ(device.Calls, calls);
  EXPECT_THAT(device.Scheduled,
              Each(AllOf(Field(&Notification::SmallIcon, IsEmpty()), Field(&Notification::LargeIcon, IsEmpty()),
                         Field(&Notification::CustomData, IsEmpty()))));
}

}  // namespace
}  // namespace wd
