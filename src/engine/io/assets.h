#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files that ship with the game. Names are relative to the assets folder and cannot leave it.
namespace wd::Assets {

/// Beside the program, or in its prefix's "share/wreckdive" once installed.
const std::filesystem::path& Folder();

/// Nothing for a name that leads out of the folder.
std::optional<std::filesystem::path> Locate(std::string_view name);
/// The file's bytes; nothing when it cannot be read.
std::optional<std::string> TryRead(std::string_view name);
/// Throws an error that names the file when it cannot be read.
std::string Read(std::string_view name);
/// The names of a folder's files, with the folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace wd::Assets

namespace wd {

/// The bytes of any regular file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Creates the folders on the way. Throws when it fails.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace wd
