#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/io/assets.h"

namespace wd {
namespace {

/// A fresh process on a first run, with no compiled shaders kept from before, from its start until it has drawn the
/// first frame and left again. Budget: 0.3 s.
void StartUpToFirstFrame(benchmark::State& state) {
  const std::filesystem::path program = Assets::Folder().parent_path() / "playtest";
  const std::string command =
      fmt::format("echo 'frames 1' | MESA_SHADER_CACHE_DISABLE=true '{}' | grep -q median_ms", program.string());
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("playtest drew no frame");
  }
}
BENCHMARK(StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace wd
