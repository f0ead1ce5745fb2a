/*
 * Bakes the generated assets in one run, turning recipes for sounds and models into files under
 * the assets folder. Sounds come first, so an exception that reaches main from them leaves the
 * models unwritten.
 */
#include <fmt/format.h>

#include "bake/models/models.h"
#include "bake/sound/catalogue.h"
#include "engine/core/jobs.h"
#include "engine/io/assets.h"

namespace wd {
namespace {

void BakeSounds(const std::filesystem::path& folder) {
  const std::vector<SoundRecipe> recipes = AllSounds();
  // Recipes run in parallel, so no two may share a name, or two jobs would write the same file.
  ParallelFor(int(recipes.size()),
              [&](int i) { WriteFile(folder / (recipes[i].Name + ".wav"), recipes[i].Make().ToWav()); });
}

void BakeModels(const std::filesystem::path& folder) {
  for (const auto& [name, models, fragmentSize] : AllModels()) {
    WriteFile(folder / (name + ".vox"), ToVoxFile(models));
    if (fragmentSize) WriteFile(folder / (name + "_0.txt"), ToFragmentFile(models.front(), *fragmentSize));
  }
}

}  // namespace
}  // namespace wd

/// Writes the generated assets into the assets folder beside it.
int main() {
  try {
    wd::BakeSounds(wd::Assets::Folder() / "sounds");
    wd::BakeModels(wd::Assets::Folder() / "models");
  } catch (const std::exception& failure) {
    fmt::print(stderr, "bake: {}\n", failure.what());
    return 1;
  }
}
