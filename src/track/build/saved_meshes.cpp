/*
 * Builds numbered asset paths: a folder of " Assets/Meshes " and a counter of 7 give
 * "Assets/Meshes/00000007.asset", and the counter moves on to 8.
 */
#include "track/build/saved_meshes.h"

#include <fmt/format.h>

namespace wd {

std::string RacetrackSavedMeshes::GetNewAssetFilename() {
  constexpr const char* WhiteSpace = " \t\n\v\f\r";
  std::string folder = SaveFolder;
  // With nothing but whitespace, npos + 1 wraps to 0 and the whole string goes.
  folder.erase(folder.find_last_not_of(WhiteSpace) + 1);
  folder.erase(0, folder.find_first_not_of(WhiteSpace));
  if (!folder.empty() && !folder.ends_with('/')) folder += '/';
  return fmt::format("{}{:08}.asset", folder, IndexGenerator++);
}

}  // namespace wd
