#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace wd::Krumbel {

struct FileVoxel {
  IVec3 Position;
  std::uint32_t Color = 0;  // 0xrrggbb
};

struct VoxModel {
  IVec3 Size;                     // z is up
  std::vector<FileVoxel> Voxels;  // as the file has them: they may repeat, or lie outside `Size`
};

struct VoxFile {
  static constexpr int LongestSide = 256;
  /// Of all models together. A model's grid is dense, and a few bytes can declare a full-sized one.
  static constexpr std::int64_t MostCells = 8 * LongestSide * LongestSide * LongestSide;

  std::vector<VoxModel> Models;

  /// Nothing for bytes that are no whole .vox file, or that pass the limits above.
  static std::optional<VoxFile> Parse(std::string_view bytes);
};

}  // namespace wd::Krumbel
