/*
 * Checks the helpers for pools, prefabs, JSON, text, stored times and delayed calls. Two kinds of
 * time are at work: RunSeconds moves the game on frame by frame, while adding to Clock::Get().Wall
 * shifts the wall clock without running a frame. The gift, countdown and stopwatch helpers keep
 * their state as text or numbers in StoredSettings, so tests read it there and also plant
 * unreadable values. The wall clock starts on Monday, January 5, 2026, at 10:00.
 */
#include <clocale>
#include <cstdlib>
#include <locale>

#include "engine/io/stored_settings.h"
#include "engine/io/temporary_folder.h"
#include "engine/scene/resources.h"
#include "framework/base/mono_base.h"
#include "framework/online/geo.h"
#include "framework/utils/json_utils.h"
#include "framework/utils/pool_utils.h"
#include "framework/utils/prefap_utils.h"
#include "framework/utils/routine_utils.h"
#include "framework/utils/string_utils.h"
#include "framework/utils/timer_utils.h"
#include "support/engine_test.h"

namespace wd {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using namespace Varnok;

class UtilsTest : public EngineTest {
 protected:
  /// How often the gift calls back after the wall clock has moved on.
  template <class Gift>
  static int CallsAfter(std::chrono::hours wait, Gift gift) {
    Clock::Get().Wall += wait;
    int calls = 0;
    // A call counts only if it hands back the key it was given.
    gift("gift", [&](const std::string& key) { calls += key == "gift"; });
    return calls;
  }

  const Template Spark{"Spark", [](Object& root) { root.Add<MonoBase>(); }};
};

TEST_F(UtilsTest, SpawnsGoBackToTheirPoolOnce) {
  auto& pool = Object::Create("Effects").Add<Pool>();
  pool.Name = "Pools";
  pool.Items = {Spark};
  const Quat turned = Euler(0, 90, 0);
  Object& first = PoolUtils::Spawn("Spark", {1, 2, 3}, turned);
  Object& second = PoolUtils::Spawn<MonoBase>(Spark, {}).Owner();
  EXPECT_EQ(first.Position(), Vec3(1, 2, 3));
  EXPECT_EQ(first.Rotation(), turned);

  PoolUtils::AddTemp(first);
  PoolUtils::ClearTemp();
  EXPECT_FALSE(first.IsActive());
  EXPECT_THAT(PoolUtils::PoolSpawnTempList(), IsEmpty());
  // The item is already back in its pool. Were it taken in a second time, the next two spawns
  // would both return the same object.
  PoolUtils::Despawn(first);
  EXPECT_EQ(&PoolUtils::Spawn("Spark", {}), &first);
  EXPECT_NE(&PoolUtils::Spawn("Spark", {}), &first);

  Object& switchedOff = PoolUtils::Spawn("Spark", {});
  switchedOff.SetActive(false);
  PoolUtils::Despawn(switchedOff);
  EXPECT_NE(&PoolUtils::Spawn("Spark", {}), &switchedOff) << "an inactive item is left alone";

  // Only items passed to AddTemp are cleared. That list is empty by now, so first stays active to
  // the end of the test.
  PoolUtils::ClearTemp();
  // The second item goes back to the pool after a second, and brief is destroyed after the same
  // time, which empties its Ref. Both are still there at 0.9 s and gone at 1.1 s; lasting was
  // given no time and stays.
  PoolUtils::Despawn(second, 1);
  const Ref lasting = PoolUtils::SpawnInstantiate(Spark, {4, 5, 6}, turned),
            brief = PoolUtils::SpawnInstantiate(Spark, {}, {}, 1);
  EXPECT_EQ(lasting->Position(), Vec3(4, 5, 6));
  EXPECT_EQ(lasting->Rotation(), turned);
  RunSeconds(0.9f);
  EXPECT_TRUE(second.IsActive() && brief);
  RunSeconds(0.2f);
  EXPECT_FALSE(second.IsActive() || brief);
  EXPECT_TRUE(first.IsActive() && lasting);
}

TEST_F(UtilsTest, APrefabIsNamedAfterTheLastSegmentOfItsPath) {
  Object& parent = Object::Create("Parent");
  parent.SetPosition({5, 0, 0});
  // Slashes at the end of a path do not count as an empty last segment.
  for (const char* path : {"Level_7", "Levels/Level_7", "Levels/Level_7//"}) {
    Resources::Store(path, Spark);
    EXPECT_EQ(PrefapUtils::LoadPrefab<MonoBase>(path, true, nullptr)->Owner().Name, "Level_7");
  }
  const Object* placed = PrefapUtils::LoadPrefab("Level_7", false, &parent, 2, {1, 2, 3});
  EXPECT_FALSE(placed->IsActive());
  // The position passed in is a world position: under a parent at x = 5, the 1 becomes 1 - 5 = -4.
  EXPECT_EQ(placed->LocalPosition(), Vec3(-4, 2, 3));
  EXPECT_EQ(placed->LocalScale(), Vec3{2});
  // A path without a resource gives null here, but the typed form throws, as it has no component
  // to return.
  EXPECT_EQ(PrefapUtils::LoadPrefab("Level_8", true, nullptr, 2, {}), nullptr);
  EXPECT_ANY_THROW(PrefapUtils::LoadPrefab<MonoBase>("Level_8", true, nullptr));
}

TEST_F(UtilsTest, ARecordIsReadFromATextResource) {
  // The key city does not belong to the record and is skipped whatever its value; the country that
  // is missing stays empty. The quotes inside the code must be escaped again on the way out.
  Resources::Store<std::string>("geo", R"({"city": [1], "countryCode": "\"Q\""})");
  EXPECT_EQ(JsonUtils::ExportDataString(JsonUtils::ParserDataFromTxtFile<GeoIP>("geo")),
            R"({"country":"","countryCode":"\"Q\""})");
  EXPECT_THROW(JsonUtils::ParserDataFromTxtFile<GeoIP>("nowhere"), DataError);
}

/// A record whose list does not start empty.
struct Owned {
  std::vector<int> Owners{0};
  // The generic self binds to const and mutable records alike, so one list of fields can serve
  // reading and writing.
  static void Fields(auto& self, auto field) { field("Owners", self.Owners); }
};

TEST_F(UtilsTest, AListReadFromJsonTakesThePlaceOfItsDefault) {
  // The list is replaced, not extended: the result is 3, 4 and not 0, 3, 4. A null empties it, and
  // only a missing key keeps the default.
  EXPECT_THAT(JsonUtils::ParserDataFromJsonString<Owned>(R"({"Owners":[3,4]})").Owners, ElementsAre(3, 4));
  EXPECT_THAT(JsonUtils::ParserDataFromJsonString<Owned>(R"({"Owners":null})").Owners, IsEmpty());
  EXPECT_THAT(JsonUtils::ParserDataFromJsonString<Owned>("{}").Owners, ElementsAre(0));
}

TEST_F(UtilsTest, GoldAndTimesReadAsPlayersExpect) {
  using namespace StringUtils;
  // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds. The shorter forms drop the larger
  // units instead of adding them in, so M_S gives 03:04. In the same way 3900 seconds, an hour and
  // five minutes, give 5, and 67.9 gives 07, with the fraction cut off.
  const std::pair<std::string, const char*> cases[]{
      {Currency(0), "0"},
      {Currency(999), "999"},
      {Currency(12000), "12,000"},
      {Currency(-123456), "-123,456"},
      {Currency(2147483647), "2,147,483,647"},
      {ConvertSecondTo_D_H_M_S(93784), "01:02:03:04"},
      {ConvertSecondTo_H_M_S(93784), "02:03:04"},
      {ConvertSecondTo_M_S(93784), "03:04"},
      {ConvertSecondTo_M_S_MS(62.05f), "01:02:050"},
      {ConvertSecondTo_M(300), "00:05"},
      {ConvertSecondTo_M_Single(3900), "5"},
      {ConvertSecondTo_S(67.9f), "07"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  EXPECT_THAT(GenerateUniqueId(), AllOf(MatchesRegex("[0-9a-f]{15}"), Ne(GenerateUniqueId())));
}

TEST_F(UtilsTest, TheDailyGiftComesOnceOnEachLaterDay) {
  using TimerUtils::DailyGift;
  EXPECT_EQ(CallsAfter(0h, DailyGift), 1);
  EXPECT_EQ(StoredSettings::GetString("gift"), "Monday, January 5, 2026");
  EXPECT_EQ(CallsAfter(13h, DailyGift), 0) << "at 23:00";
  EXPECT_EQ(CallsAfter(1h, DailyGift), 1) << "at midnight";
  // The stored day is January 6. The clock goes back to the 5th and then returns to the 6th, and
  // neither is later than the stored day.
  EXPECT_EQ(CallsAfter(-24h, DailyGift), 0) << "with the clock set back";
  EXPECT_EQ(CallsAfter(24h, DailyGift), 0) << "and set right again";
  EXPECT_EQ(CallsAfter(24h * 40, DailyGift), 1);

  // Both texts speak of 2099 and would hold the gift back for years if they were taken as dates. A
  // text that cannot be read counts as no date: the gift comes, today's date replaces the text,
  // and the second call gives nothing.
  for (const char* text : {"Montag, 5. Januar 2099", "Monday, February 31, 2099"}) {
    StoredSettings::SetString("gift", text);
    EXPECT_EQ(CallsAfter(0h, DailyGift), 1) << text;
    EXPECT_EQ(CallsAfter(0h, DailyGift), 0) << text;
  }
}

/// Runs the process in a German locale for as long as it lives; the locale is compiled into a folder of its own.
class GermanLocale {
 public:
  GermanLocale() {
    const std::string compile = fmt::format("localedef -i de_DE -f UTF-8 '{}/{}'", _folder.Path().string(), Name);
    if (std::system(compile.c_str()) != 0) throw std::runtime_error("localedef cannot compile the German locale");
    // setlocale looks for compiled locales in this folder, so the variable must be set before the
    // call below.
    setenv("LOCPATH", _folder.Path().c_str(), 1);
    if (!std::setlocale(LC_ALL, Name)) throw std::runtime_error("the German locale does not load");
    // The C++ streams follow the global std::locale, so both it and the C locale are switched.
    std::locale::global(std::locale{Name});
  }
  // The destructor resets the locale of the whole process, so a copy that ended early would take
  // it from the original.
  GermanLocale(const GermanLocale&) = delete;
  GermanLocale& operator=(const GermanLocale&) = delete;
  ~GermanLocale() {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
  }

 private:
  static constexpr const char* Name = "de_DE.UTF-8";
  // Being a member, the folder exists before the constructor's body compiles into it, and is
  // removed only after the destructor's body has switched the locale back.
  TemporaryFolder _folder;
};

TEST_F(UtilsTest, TheDailyGiftReadsItsDaysAloneOfTheProcesssLocale) {
  using TimerUtils::DailyGift;
  const GermanLocale german;
  EXPECT_EQ(CallsAfter(0h, DailyGift), 1);
  EXPECT_EQ(StoredSettings::GetString("gift"), "Monday, January 5, 2026");
  EXPECT_EQ(CallsAfter(1h, DailyGift), 0);
  EXPECT_EQ(CallsAfter(24h, DailyGift), 1);

  // The parts stand in the order of the stored form, so a reader that used the process's locale
  // would accept this text and hold the gift back until 2099.
  StoredSettings::SetString("gift", "Montag, Januar 5, 2099");
  EXPECT_EQ(CallsAfter(0h, DailyGift), 1) << "a text in the names of the process's locale is no stored day";
}

TEST_F(UtilsTest, TheGiftInADayIsOfferedUntilItIsReceived) {
  using TimerUtils::GiftInDay;
  // The very first call calls back twice; later ones call back once, even on a new day.
  EXPECT_EQ(CallsAfter(0h, GiftInDay), 2);
  EXPECT_EQ(CallsAfter(1h, GiftInDay), 1);
  TimerUtils::SetGiftInDayReceived("gift");
  // The received mark is kept under the key with _a added: 1 once received, and 0 again when a new
  // day begins.
  EXPECT_EQ(StoredSettings::GetInt("gift_a"), 1);
  EXPECT_EQ(CallsAfter(1h, GiftInDay), 0);
  EXPECT_EQ(CallsAfter(24h, GiftInDay), 1);
  EXPECT_EQ(StoredSettings::GetInt("gift_a"), 0) << "a new day's gift is not received yet";
  EXPECT_EQ(CallsAfter(1h, GiftInDay), 1);
}

TEST_F(UtilsTest, ACountdownRunsOnTheWallClock) {
  // Moves the wall clock on, then asks once about a countdown of 60 seconds, returning the seconds
  // left and whether it has ended.
  const auto pollAfter = [](std::chrono::milliseconds wait) {
    Clock::Get().Wall += wait;
    std::pair leftAndEnded{0, false};
    TimerUtils::CountDownTime(
        "timer", 60, [&](auto, int left) { leftAndEnded.first = left; }, [&](auto) { leftAndEnded.second = true; });
    return leftAndEnded;
  };
  // Resetting a countdown that was never started does not create one.
  TimerUtils::ResetCountDown("timer");
  EXPECT_FALSE(StoredSettings::Has("timer"));
  StoredSettings::SetString("timer", "soon");
  // A start that cannot be read is replaced by the present time, so the full 60 seconds are left.
  EXPECT_THAT(pollAfter(0s), Pair(60, false));
  EXPECT_EQ(StoredSettings::GetString("timer"), "01/05/2026 10:00:00");
  // The rest is rounded up: 0.1 s left reads as 1. At exactly 60 s it reads 0 without having
  // ended; the end is reported once the time is past, here at -1.
  EXPECT_THAT(pollAfter(59900ms), Pair(1, false));
  EXPECT_THAT(pollAfter(100ms), Pair(0, false));
  EXPECT_THAT(pollAfter(1s), Pair(-1, true));
  TimerUtils::ResetCountDown("timer");
  EXPECT_THAT(pollAfter(5s), Pair(55, false));

  StoredSettings::SetString("timer", "soon");
  TimerUtils::ResetCountDown("timer");
  EXPECT_EQ(StoredSettings::GetString("timer"), "01/05/2026 10:01:06") << "a stored one restarts whatever its text";
  TimerUtils::DeleteCountDown("timer");
  EXPECT_FALSE(StoredSettings::Has("timer"));
}

TEST_F(UtilsTest, AStopwatchKeepsItsStartUntilReset) {
  EXPECT_EQ(TimerUtils::GetTimeGame("watch"), 0ms) << "never started";
  TimerUtils::SetTimeGame("watch");
  Clock::Get().Wall += 90s;
  // A second start is ignored while one is stored, so the 90 seconds go on counting from the
  // first.
  TimerUtils::SetTimeGame("watch");
  EXPECT_EQ(TimerUtils::GetTimeGame("watch"), 90s);
  TimerUtils::ResetTimeGame("watch");
  EXPECT_EQ(StoredSettings::GetString("watch"), "01/05/2026 10:01:30");
  Clock::Get().Wall += 2s;
  EXPECT_EQ(TimerUtils::GetTimeGame("watch"), 2s);
}

TEST_F(UtilsTest, ADelayedCallGetsItsIndexAfterThatMuchGameTime) {
  int heard = 0;
  auto& host = Object::Create("Host").Add<MonoBase>();
  host.StartRoutine(RoutineUtils::Run(1, 7, [&](int index) { heard = index; }));
  // Both calls fall due together, and the order shows in the result: 7 and then times ten makes
  // 70, while the other way round would leave 7.
  host.StartRoutine(RoutineUtils::Run(1, [&] { heard *= 10; }));
  RunSeconds(0.5f);
  // Game time stops at 0.5 s, so the second that runs here does not count. The later steps bring
  // it to 0.9 s and then 1.1 s.
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_EQ(heard, 0) << "while time stands still";
  Time::SetScale(1);
  RunSeconds(0.4f);
  EXPECT_EQ(heard, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(heard, 70) << "in the order in which they were started";
}

}  // namespace
}  // namespace wd
