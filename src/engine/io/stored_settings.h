#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/current.h"

namespace wd {

/// Key-value settings that outlast the process. A write is on disk when it returns; one that fails is logged once
/// and holds for this run only. A value of another type than the one asked for reads as the fallback.
class StoredSettings : public Current<StoredSettings> {
 public:
  /// Opens "settings.db" in the folder. With an empty path nothing is stored.
  explicit StoredSettings(const std::filesystem::path& folder);
  ~StoredSettings();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool Has(std::string_view key);
  static void Delete(std::string_view key);
  static void DeleteAll();

  /// The data folder, where other files may be kept too; empty when nothing is stored.
  static const std::filesystem::path& Folder() { return Get()._folder; }

  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

 private:
  template <class T>
  T Read(std::string_view key, T fallback) const;
  void Write(std::string_view key, Value value);
  template <class Change>
  void Persist(Change change);

  std::filesystem::path _folder;
  Values _values;
  std::unique_ptr<class SettingsFile> _file;
  bool _hasReportedFailure = false;
};

}  // namespace wd
