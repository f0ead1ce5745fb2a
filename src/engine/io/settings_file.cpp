/*
 * Keeps settings as rows of one SQLite table, a key and a value each. The constructor opens the
 * database and makes sure the table exists. After that an operation prepares its own Statement,
 * binds and steps it, or goes through Run for SQL without parameters. Errors from preparing,
 * stepping and running go to Fail, which throws and marks whether the file itself is at fault.
 */
#include "engine/io/settings_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>

namespace wd {
namespace {

[[noreturn]] void Fail(sqlite3* database) {
  const int code = sqlite3_errcode(database);
  // SQLITE_ERROR: our statements are sound, so the table is not the one that we made.
  throw SettingsFileError(sqlite3_errmsg(database),
                          code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR);
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : _database(database) {
    if (sqlite3_prepare_v2(database, sql, -1, &_handle, nullptr) != SQLITE_OK) Fail(database);
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_handle); }

  void Bind(int index, int value) { sqlite3_bind_int(_handle, index, value); }
  void Bind(int index, float value) { sqlite3_bind_double(_handle, index, value); }
  void Bind(int index, std::string_view text) {
    // SQLite copies the text here, so it need not outlive the call. An empty view may hold a null
    // pointer, which would bind NULL, and ReadAll skips NULL values.
    sqlite3_bind_text(_handle, index, text.empty() ? "" : text.data(), int(text.size()), SQLITE_TRANSIENT);
  }

  /// True when it has come to a row.
  bool Step() {
    const int result = sqlite3_step(_handle);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(_database);
    return result == SQLITE_ROW;
  }

  std::string Text(int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_handle, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(_handle, column)) : "";
  }

  StoredSettings::Value Value(int column) {
    const int type = sqlite3_column_type(_handle, column);
    if (type == SQLITE_FLOAT) return float(sqlite3_column_double(_handle, column));
    if (type != SQLITE_INTEGER) return Text(column);
    // A number too large for an int is clamped: 5000000000 reads as 2147483647.
    return int(std::clamp<sqlite3_int64>(sqlite3_column_int64(_handle, column), INT_MIN, INT_MAX));
  }

 private:
  sqlite3* _database;
  sqlite3_stmt* _handle = nullptr;
};

void Run(sqlite3* database, const char* sql) {
  if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(database);
}

}  // namespace

SettingsFile::SettingsFile(const std::filesystem::path& path) : _database(nullptr, sqlite3_close) {
  try {
    Open(path, "PRAGMA locking_mode = NORMAL");
  } catch (const SettingsFileError& error) {
    if (error.IsDamaged) throw;
    // A full disk has no room for the log's shared index. Holding the file alone needs none, so it can still be read.
    Open(path, "PRAGMA locking_mode = EXCLUSIVE");
  }
}

void SettingsFile::Open(const std::filesystem::path& path, const char* locking) {
  // A retry must first let go of the connection from the failed attempt.
  _database.reset();
  sqlite3* database = nullptr;
  const int result = sqlite3_open(path.c_str(), &database);
  // SQLite usually hands back a connection even when opening fails; it must be owned to be closed,
  // and Fail reads the message from it.
  _database.reset(database);
  if (result != SQLITE_OK) Fail(database);
  sqlite3_busy_timeout(database, 200);
  // The locking mode has to be set before the log is first used, as it decides whether a shared
  // index is needed.
  Run(database, locking);
  // With a write-ahead log, NORMAL survives a killed process without waiting for the disk at each write.
  Run(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  // The value column has no type, so numbers and texts keep the type they were bound with, which
  // Value relies on.
  Run(database, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
}

StoredSettings::Values SettingsFile::ReadAll() {
  StoredSettings::Values values;
  Statement select(_database.get(), "SELECT key, value FROM settings WHERE value IS NOT NULL");
  while (select.Step()) values[select.Text(0)] = select.Value(1);
  return values;
}

void SettingsFile::Write(std::string_view key, const StoredSettings::Value& value) {
  Statement insert(_database.get(), "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
  insert.Bind(1, key);
  // The held type picks the Bind overload, and with it the type of the stored value.
  std::visit([&](const auto& held) { insert.Bind(2, held); }, value);
  insert.Step();
}

void SettingsFile::Delete(std::string_view key) {
  Statement remove(_database.get(), "DELETE FROM settings WHERE key = ?");
  remove.Bind(1, key);
  remove.Step();
}

void SettingsFile::DeleteAll() { Run(_database.get(), "DELETE FROM settings"); }

}  // namespace wd
