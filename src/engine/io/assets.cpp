/*
 * Finds the shipped files relative to the running program, and reads or writes whole files as
 * strings. A name passes through Locate, which yields a path only inside the assets folder, before
 * ReadFile opens it or List walks it. TryRead reports failure as an empty optional, and Read turns
 * that into an exception.
 */
#include "engine/io/assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace wd {

namespace fs = std::filesystem;

const fs::path& Assets::Folder() {
  static const fs::path folder = [] {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    // Locate compares resolved paths with this one, so it must be resolved too.
    return fs::weakly_canonical(fs::exists(programs / "assets") ? programs / "assets"
                                                                : programs / "../share/wreckdive");
  }();
  return folder;
}

std::optional<fs::path> Assets::Locate(std::string_view name) {
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  std::error_code error;
  // Symbolic links and dots are resolved before the check, so a link that leads out is refused as
  // well. An absolute name replaces the folder in this join; if it lies elsewhere, its relative
  // path starts with ".." and fails too.
  const fs::path path = fs::weakly_canonical(Folder() / name, error);
  const fs::path within = path.lexically_relative(Folder());
  if (error || within.empty() || *within.begin() == "..") return std::nullopt;
  return path;
}

std::optional<std::string> Assets::TryRead(std::string_view name) {
  const auto path = Locate(name);
  return path ? ReadFile(*path) : std::nullopt;
}

std::string Assets::Read(std::string_view name) {
  auto bytes = TryRead(name);
  if (!bytes) throw std::runtime_error(fmt::format("{}: there is no such file among the assets", name));
  return *std::move(bytes);
}

std::vector<std::string> Assets::List(std::string_view folder) {
  std::vector<std::string> names;
  const auto path = Locate(folder);
  if (!path || !fs::is_directory(*path)) return names;
  for (const auto& entry : fs::directory_iterator(*path)) {
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(Folder()).string());
  }
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  // Gives an error for a folder, which opening alone might not.
  const auto size = fs::file_size(path, error);
  std::ifstream file;
  if (!error) file.open(path, std::ios::binary);
  if (!file.is_open()) return std::nullopt;
  std::string bytes(size, '\0');
  if (!file.read(bytes.data(), std::streamsize(size))) return std::nullopt;
  return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), std::streamsize(bytes.size()));
  if (!file.flush()) throw std::runtime_error(fmt::format("{} could not be written", path.string()));
}

}  // namespace wd
