#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace wd {

/// A file in the data folder with one line of JSON for each entry. When it is full it becomes "<name>.old", in place
/// of the one before. Without a data folder nothing is kept; a failure to write is logged once.
class Journal {
 public:
  static constexpr std::uintmax_t MaxBytes = 128 * 1024;

  explicit Journal(std::string_view fileName);

  /// Adds the wall-clock time to the entry.
  void Append(nlohmann::ordered_json entry);
  void Clear();

 private:
  std::filesystem::path _path;
  bool _hasReportedFailure = false;
};

}  // namespace wd
