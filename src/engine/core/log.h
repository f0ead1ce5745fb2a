#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/current.h"

namespace wd::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
/// Messages below this level are counted and captured, but not printed.
void SetPrintLevel(Level level);
/// Since the process started.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Collects the messages while it lives, in place of printing them.
struct Capture : Current<Capture> {
  std::vector<std::string> Infos, Warnings, Errors;
};

}  // namespace wd::Log
