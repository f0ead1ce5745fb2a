/*
 * Creates a uniquely named folder under the system's temporary directory and removes it on
 * destruction, ignoring errors because a destructor must not throw.
 */
#include "engine/io/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

namespace wd {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "wreckdive-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "no temporary folder");
  _path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace wd
