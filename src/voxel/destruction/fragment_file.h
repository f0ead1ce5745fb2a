#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace wd::Krumbel {

struct FragmentCells {
  int Number = 0;
  std::vector<int> Indices;  // in the model's grid; never empty

  bool operator==(const FragmentCells&) const = default;
};

/// "models/tower_0.txt" for model 0 of "models/tower.vox".
std::string FragmentFilePath(std::string modelPath, int modelIndex);

/// Reads "1,2,3;4,5;". Blank segments keep their numbers and make no fragment. Throws std::invalid_argument for
/// anything that is no cell of the grid, and for more fragments than the grid has cells.
std::vector<FragmentCells> ParseFragments(std::string_view text, IVec3 gridSize);

}  // namespace wd::Krumbel
