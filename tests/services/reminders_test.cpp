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
  const std::pair<seconds, seconds> startsAndDelays[]{
      {10h + 30min + 40s, 10h + 29min},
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
    RunFrames(1, 0);

    const auto pending = Lines(LocalNotifications::FileName);
    ASSERT_EQ(pending.size(), 11u);
    for (int i = 0; i < 11; ++i) {
      const DataNode entry = DataNode::Parse(pending[i], "schedule");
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

}  // namespace
}  // namespace wd
