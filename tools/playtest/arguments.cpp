/*
 * Turns a command's words into numbers, times and choices. A word of the wrong form ends in
 * Reject, which throws std::invalid_argument saying what was wanted; a missing one throws
 * std::out_of_range from Word.
 */
#include "playtest/arguments.h"

#include <fmt/format.h>

#include <charconv>
#include <span>

namespace wd {
namespace {

constexpr float LongestWait = 1e6f;  // s

[[noreturn]] void Reject(const std::string& word, std::string_view wanted) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", word, wanted));
}

template <class T>
T Parse(const std::string& word, std::string_view wanted) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" yields 12 and only the check
  // of `end` refuses it. It also accepts "inf" and "nan", which isfinite turns away.
  if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) Reject(word, wanted);
  return value;
}

}  // namespace

std::string Arguments::Words(std::size_t first, std::size_t end) const {
  // Needs first <= end <= Count(), since subspan does not check.
  return fmt::to_string(fmt::join(std::span{_words}.subspan(first, end - first), " "));
}

float Arguments::Number(std::size_t index) const { return Parse<float>(Word(index), "a number"); }
int Arguments::Whole(std::size_t index) const { return Parse<int>(Word(index), "a whole number"); }

float Arguments::Seconds(std::size_t index) const {
  const float seconds = Number(index);
  if (seconds < 0 || seconds > LongestWait) Reject(Word(index), "a time in seconds");
  return seconds;
}

int Arguments::Choice(std::size_t index, const std::vector<std::string>& choices) const {
  const auto found = std::ranges::find(choices, Word(index));
  if (found == choices.end()) Reject(Word(index), fmt::to_string(fmt::join(choices, " or ")));
  return int(found - choices.begin());
}

}  // namespace wd
