/*
 * Writes entries to a log file, one line each, and moves the file aside before it would outgrow
 * its limit. The file is opened and closed again for each entry.
 */
#include "providers/local/journal.h"

#include <fmt/chrono.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/stored_settings.h"

namespace wd {
namespace {

std::filesystem::path OlderFile(std::filesystem::path path) { return path += ".old"; }

std::string WallTime() {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(Time::Wall()).time_since_epoch();
  return fmt::format("{:%FT%T}", fmt::gmtime(std::time_t{seconds.count()}));
}

}  // namespace

Journal::Journal(std::string_view fileName) {
  if (!StoredSettings::Folder().empty()) _path = StoredSettings::Folder() / fileName;
}

void Journal::Append(nlohmann::ordered_json entry) {
  if (_path.empty()) return;
  entry["time"] = WallTime();
  // No indent keeps the entry on one line, and invalid UTF-8 is replaced where the default would
  // throw.
  const std::string line = entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';

  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(_path, failure);
  // A missing file sets the failure and skips this. With 131000 bytes stored, a line of 100 would
  // pass the limit of 131072, so the file is renamed and a new one begun.
  if (!failure && size + line.size() > MaxBytes) std::filesystem::rename(_path, OlderFile(_path), failure);

  std::ofstream file{_path, std::ios::app};
  file << line << std::flush;
  if (!file && !std::exchange(_hasReportedFailure, true)) Log::Warning("Cannot write to {}", _path.string());
}

void Journal::Clear() {
  if (_path.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(_path, ignored);
  std::filesystem::remove(OlderFile(_path), ignored);
}

}  // namespace wd
