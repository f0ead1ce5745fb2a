/*
 * Formats amounts and time spans as text and makes short ids. The time formats share Split, which
 * cuts a span into components, and differ in which of them they print.
 */
#include "framework/utils/string_utils.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/random.h"

namespace wd::StringUtils {
namespace {

struct Span {
  long long Days, Hours, Minutes, Seconds, Milliseconds;
};

Span Split(double seconds) {
  // Rounding comes before the split, so that a carry reaches the larger units: 59.9996 s become
  // 60'000 ms, which read as 1 minute and 0 seconds.
  const long long ms = std::llround(seconds * 1000);
  return {ms / 86'400'000, ms / 3'600'000 % 24, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000};
}

}  // namespace

std::string Currency(int amount) {
  std::string text = std::to_string(amount);
  const int firstDigit = amount < 0 ? 1 : 0;
  // Works from the right: "-123456" gets its comma at 4, and the next place, 1, is the first
  // digit, so none follows the sign.
  for (int at = int(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
}

std::string ConvertSecondTo_D_H_M_S(float second) {
  const Span span = Split(second);
  return fmt::format("{:02}:{:02}:{:02}:{:02}", span.Days, span.Hours, span.Minutes, span.Seconds);
}

std::string ConvertSecondTo_H_M_S(int second) {
  // Hours wrap at 24: 90'000 s read "01:00:00".
  return fmt::format("{:02}:{}", Split(second).Hours, ConvertSecondTo_M_S(second));
}

std::string ConvertSecondTo_M_S(int second) {
  const Span span = Split(second);
  return fmt::format("{:02}:{:02}", span.Minutes, span.Seconds);
}

std::string ConvertSecondTo_M_S_MS(float second) {
  const Span span = Split(second);
  return fmt::format("{:02}:{:02}:{:03}", span.Minutes, span.Seconds, span.Milliseconds);
}

std::string ConvertSecondTo_M(float second) { return fmt::format("00:{:02}", Split(second).Minutes); }

std::string ConvertSecondTo_M_Single(float second) { return std::to_string(Split(second).Minutes); }

std::string ConvertSecondTo_S(float second) { return fmt::format("{:02}", Split(second).Seconds); }

std::string GenerateUniqueId() {
  std::string id = Random().Guid();
  std::erase(id, '-');
  return id.substr(0, 15);
}

}  // namespace wd::StringUtils
