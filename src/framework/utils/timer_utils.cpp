/*
 * Keeps daily gifts and stopwatches as texts in the stored settings, and reads them back against
 * the wall clock. A gift stores a day, a stopwatch a moment to the second; the two formats differ,
 * so one key cannot serve both. A countdown is a stopwatch whose length is not stored: the caller
 * passes it in each time.
 */
#include "framework/utils/timer_utils.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>

#include "engine/core/time.h"
#include "engine/io/stored_settings.h"

namespace wd::TimerUtils {
namespace {

using namespace std::chrono;

/// The texts are written with English names of days and months, so they are read in the classic locale, whatever
/// locale the process runs in.
std::optional<LocalTime> ReadStored(const std::string& key, const char* format) {
  std::istringstream text{StoredSettings::GetString(key)};
  text.imbue(std::locale::classic());
  // Fields that the format lacks stay zero, so a stored day reads as its midnight.
  std::tm parts{};
  text >> std::get_time(&parts, format);
  // Text left over after the format counts as unreadable too.
  if (text.fail() || text.peek() != std::char_traits<char>::eof()) return std::nullopt;
  const auto date = year{parts.tm_year + 1900} / (parts.tm_mon + 1) / parts.tm_mday;
  // get_time accepts a day that its month lacks, such as February 30; this check refuses it.
  if (!date.ok()) return std::nullopt;
  return local_days{date} + hours{parts.tm_hour} + minutes{parts.tm_min} + seconds{parts.tm_sec};
}

std::optional<LocalTime> StoredDay(const std::string& key) { return ReadStored(key, "%A, %B %d, %Y"); }
std::optional<LocalTime> StoredMoment(const std::string& key) { return ReadStored(key, "%m/%d/%Y %H:%M:%S"); }

// The wall time is local already, so gmtime splits it without another time zone shift.
std::tm NowInParts() { return fmt::gmtime(std::time_t{floor<seconds>(Time::Wall()).time_since_epoch().count()}); }

void StoreToday(const std::string& key) {
  const std::tm now = NowInParts();
  StoredSettings::SetString(key, fmt::format("{0:%A, %B} {1}, {0:%Y}", now, now.tm_mday));
}

void StoreNow(const std::string& key) {
  StoredSettings::SetString(key, fmt::format("{:%m/%d/%Y %H:%M:%S}", NowInParts()));
}

// Turns at midnight, not after 24 hours: a day stored at 23:59 is over two minutes later.
bool IsOver(LocalTime day) { return floor<days>(Time::Wall()) > day; }

std::string ReceivedKey(const std::string& key) { return key + "_a"; }

}  // namespace

void DailyGift(const std::string& key, const KeyCallback& nextDayCallback) {
  if (const auto day = StoredDay(key); day && !IsOver(*day)) return;
  // Runs before the day is stored, so a callback that throws leaves the gift due. It must not be
  // empty, unlike those of CountDownTime.
  nextDayCallback(key);
  StoreToday(key);
}

void GiftInDay(const std::string& key, const KeyCallback& nextDayCallback) {
  const auto day = StoredDay(key);
  if (!day) DailyGift(key, nextDayCallback);
  // Tested before a new day clears the flag: a gift received yesterday gives one callback in this
  // call, an unreceived one gives two.
  if (StoredSettings::GetInt(ReceivedKey(key)) == 0) nextDayCallback(key);
  if (day && IsOver(*day)) {
    nextDayCallback(key);
    StoredSettings::SetInt(ReceivedKey(key), 0);
    StoreToday(key);
  }
}

void SetGiftInDayReceived(const std::string& key) { StoredSettings::SetInt(ReceivedKey(key), 1); }

void CountDownTime(const std::string& key, int time, const TimeCallback& timeCallback,
                   const KeyCallback& endTimeCallback) {
  InitCountdown(key);
  const milliseconds elapsed = GetTimeGame(key);
  // Goes below zero after the end: with a `time` of 60 and 75 s elapsed it reports -15. The end
  // callback then runs in each call too, until the countdown is reset or deleted.
  if (timeCallback) timeCallback(key, int(time - duration_cast<seconds>(elapsed).count()));
  if (endTimeCallback && elapsed > seconds{time}) endTimeCallback(key);
}

void InitCountdown(const std::string& key) { SetTimeGame(key); }

void ResetCountDown(const std::string& key) {
  if (StoredSettings::Has(key)) StoreNow(key);
}

void DeleteCountDown(const std::string& key) { StoredSettings::Delete(key); }

void SetTimeGame(const std::string& key) {
  // An unreadable text is overwritten as well.
  if (!StoredMoment(key)) StoreNow(key);
}

milliseconds GetTimeGame(const std::string& key) { return Time::Wall() - StoredMoment(key).value_or(Time::Wall()); }

void ResetTimeGame(const std::string& key) { StoreNow(key); }

}  // namespace wd::TimerUtils
