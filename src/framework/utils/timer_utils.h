#pragma once

#include <chrono>
#include <functional>
#include <string>

/// Timers on the wall clock, kept as English date texts in the stored settings. A text that is no date counts as
/// missing. Callbacks get the key, and run before the call returns.
namespace wd::TimerUtils {

using KeyCallback = std::function<void(const std::string& key)>;
using TimeCallback = std::function<void(const std::string& key, int secondsLeft)>;

/// Calls back on the first call ever, and on the first call of each later day.
void DailyGift(const std::string& key, const KeyCallback& nextDayCallback);
/// The same, and once more in each call for as long as the gift has not been received.
void GiftInDay(const std::string& key, const KeyCallback& nextDayCallback);
void SetGiftInDayReceived(const std::string& key);

/// Reports what is left of `time` seconds, and the end once they are over. Starts the countdown when none runs.
void CountDownTime(const std::string& key, int time, const TimeCallback& timeCallback,
                   const KeyCallback& endTimeCallback);
void InitCountdown(const std::string& key);
/// Only one that is stored, whatever its text.
void ResetCountDown(const std::string& key);
void DeleteCountDown(const std::string& key);

/// Starts a stopwatch, unless it runs.
void SetTimeGame(const std::string& key);
/// Zero for one that was never started.
std::chrono::milliseconds GetTimeGame(const std::string& key);
void ResetTimeGame(const std::string& key);

}  // namespace wd::TimerUtils
