#pragma once

#include <optional>

#include "bake/models/sculpture.h"

namespace wd {

struct ModelRecipe {
  std::string Name;
  std::vector<Sculpture> Models;
  std::optional<IVec3> FragmentSize;  // the first model gets a fragment file of such blocks
};

std::vector<ModelRecipe> AllModels();

}  // namespace wd
