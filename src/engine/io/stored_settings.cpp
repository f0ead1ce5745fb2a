/*
 * Keeps all settings in memory and mirrors changes to a SettingsFile. The constructor loads the
 * database once; getters then read only the map, while setters and deletes go through Persist to
 * the file first and then change the map. Without an open file the same calls still work, in
 * memory alone.
 */
#include "engine/io/stored_settings.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/io/settings_file.h"

namespace wd {
namespace {

namespace fs = std::filesystem;

/// Moves a damaged database, with its log, to a name that is not taken.
void SetAside(const fs::path& file, std::string_view reason) {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  // The log must move with its database, or SQLite could take it for the log of the new one under
  // the old name.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (const fs::path part = file.string() + suffix; fs::exists(part)) fs::rename(part, aside.string() + suffix);
  }
  Log::Warning("The settings could not be read ({}); they are kept as {}", reason, aside.string());
}

}  // namespace

StoredSettings::StoredSettings(const fs::path& folder) : _folder(folder) {
  if (folder.empty()) return;
  const fs::path path = folder / "settings.db";
  const auto open = [&] {
    auto file = std::make_unique<SettingsFile>(path);
    _values = file->ReadAll();
    // Set last, so that Persist does not write to a database whose values could not be read.
    _file = std::move(file);
  };
  try {
    fs::create_directories(folder);
    try {
      open();
    } catch (const SettingsFileError& error) {
      if (!error.IsDamaged) throw;
      // The failed connection is already closed here, as unwinding destroyed it, so the files can
      // be moved.
      SetAside(path, error.what());
      open();
    }
  } catch (const std::runtime_error& error) {
    Log::Error("Progress will not be saved: {} cannot be opened ({})", path.string(), error.what());
  }
}

// Defined here because the header only declares SettingsFile, and the unique_ptr needs the full
// type to delete it.
StoredSettings::~StoredSettings() = default;

template <class T>
T StoredSettings::Read(std::string_view key, T fallback) const {
  const auto found = _values.find(key);
  const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

template <class Change>
void StoredSettings::Persist(Change change) {
  try {
    if (_file) change(*_file);
  } catch (const SettingsFileError& error) {
    if (!std::exchange(_hasReportedFailure, true)) Log::Error("Progress could not be saved: {}", error.what());
  }
}

void StoredSettings::Write(std::string_view key, Value value) {
  // The file has to be written before the value is moved into the map.
  Persist([&](SettingsFile& file) { file.Write(key, value); });
  _values.insert_or_assign(std::string(key), std::move(value));
}

int StoredSettings::GetInt(std::string_view key, int fallback) { return Get().Read(key, fallback); }

float StoredSettings::GetFloat(std::string_view key, float fallback) { return Get().Read(key, fallback); }

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
  return Get().Read(key, std::string(fallback));
}

void StoredSettings::SetInt(std::string_view key, int value) { Get().Write(key, value); }

void StoredSettings::SetFloat(std::string_view key, float value) { Get().Write(key, value); }

void StoredSettings::SetString(std::string_view key, std::string_view value) { Get().Write(key, std::string(value)); }

// True for a value of any type, so a getter for another type may still give its fallback.
bool StoredSettings::Has(std::string_view key) { return Get()._values.contains(key); }

void StoredSettings::Delete(std::string_view key) {
  Get().Persist([&](SettingsFile& file) { file.Delete(key); });
  Get()._values.erase(std::string(key));
}

void StoredSettings::DeleteAll() {
  Get().Persist([](SettingsFile& file) { file.DeleteAll(); });
  Get()._values.clear();
}

}  // namespace wd
