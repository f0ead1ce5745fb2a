#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/io/stored_settings.h"

struct sqlite3;

namespace wd {

struct SettingsFileError : std::runtime_error {
  SettingsFileError(const std::string& reason, bool isDamaged) : std::runtime_error(reason), IsDamaged(isDamaged) {}

  bool IsDamaged;  // the file is not our database, as opposed to out of reach for now
};

/// The settings' database. Every operation throws a SettingsFileError when it fails.
class SettingsFile {
 public:
  explicit SettingsFile(const std::filesystem::path& path);

  StoredSettings::Values ReadAll();
  void Write(std::string_view key, const StoredSettings::Value& value);
  void Delete(std::string_view key);
  void DeleteAll();

 private:
  void Open(const std::filesystem::path& path, const char* locking);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace wd
