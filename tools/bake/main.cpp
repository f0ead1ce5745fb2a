#include <fmt/format.h>

#include "bake/sound/catalogue.h"
#include "engine/core/jobs.h"
#include "engine/io/assets.h"

namespace wd {
namespace {

void BakeSounds(const std::filesystem::path& folder) {
  const std::vector<SoundRecipe> recipes = AllSounds();
  ParallelFor(int(recipes.size()),
              [&](int i) { WriteFile(folder / (recipes[i].Name + ".wav"), recipes[i].Make().ToWav()); });
}

}  // namespace
}  // namespace wd

/// Writes the generated assets into the assets folder beside it.
int main() {
  try {
    wd::BakeSounds(wd::Assets::Folder() / "sounds");
  } catch (const std::exception& failure) {
    fmt::print(stderr, "bake: {}\n", failure.what());
    return 1;
  }
}
