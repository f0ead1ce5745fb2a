/*
 * Routes each message to the current Capture if there is one, and otherwise to a coloured stderr
 * logger. Errors are counted before that choice, so the count covers both routes. The count is
 * atomic and one mutex guards the captured lists, but a Capture must outlive the writes of other
 * threads.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>

namespace wd::Log {
namespace {

std::atomic<int> errorCount = 0;

spdlog::logger& Printer() {
  // Made on first use, so that static initialisers can log too.
  static spdlog::logger printer = [] {
    spdlog::logger made("wreckdive", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%^%l%$: %v");
    return made;
  }();
  return printer;
}

spdlog::level::level_enum PrinterLevel(Level level) {
  return level == Level::Info      ? spdlog::level::info
         : level == Level::Warning ? spdlog::level::warn
                                   : spdlog::level::err;
}

void Collect(Capture& capture, Level level, std::string_view message) {
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  (level == Level::Info      ? capture.Infos
   : level == Level::Warning ? capture.Warnings
                             : capture.Errors)
      .emplace_back(message);
}

}  // namespace

void Write(Level level, std::string_view message) {
  if (level == Level::Error) ++errorCount;
  if (Capture::Exists()) {
    Collect(Capture::Get(), level, message);
  } else {
    Printer().log(PrinterLevel(level), spdlog::string_view_t{message.data(), message.size()});
  }
}

// At Warning, an Info is not printed, yet a Capture still receives it.
void SetPrintLevel(Level level) { Printer().set_level(PrinterLevel(level)); }

int ErrorCount() { return errorCount; }

}  // namespace wd::Log
