#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace wd {

/// A voxel model as a rule that gives each cell its colour; z is up, and y leads toward the viewer.
struct Sculpture {
  static constexpr std::uint32_t Air = 0;

  IVec3 Size;
  std::function<std::uint32_t(IVec3 cell)> ColorAt;  // 0xrrggbb
};

/// The block that a cell belongs to when blocks of that size are laid like bricks, every other course shifted.
IVec3 BlockOf(IVec3 cell, IVec3 blockSize);

/// The bytes of a .vox file. Throws for more than 255 colours.
std::string ToVoxFile(std::span<const Sculpture> models);
/// The text of a fragment file that breaks the model into such blocks.
std::string ToFragmentFile(const Sculpture& model, IVec3 blockSize);

}  // namespace wd
