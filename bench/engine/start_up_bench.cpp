#include <benchmark/benchmark.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/io/assets.h"

namespace wd {
namespace {

/// The milliseconds that the drawing of the first frame took, from playtest's answer, or nothing.
std::optional<double> FirstFrameMilliseconds(FILE* answers) {
  char line[512];
  while (std::fgets(line, sizeof line, answers)) {
    const nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
    if (answer.contains("median_ms")) return answer["median_ms"].get<double>();
  }
  return std::nullopt;
}

/// A fresh process on a first run, with no compiled shaders kept from before, from its start until it has drawn the
/// first frame and left again. Budget: 0.3 s. `frame_ms` is what the first frame itself took of that.
void StartUpToFirstFrame(benchmark::State& state) {
  const std::filesystem::path program = Assets::Folder().parent_path() / "playtest";
  const std::string command =
      fmt::format("echo 'frames 1' | MESA_SHADER_CACHE_DISABLE=true '{}' 2>/dev/null", program.string());
  std::vector<double> frames;
  for (auto _ : state) {
    const std::unique_ptr<FILE, int (*)(FILE*)> answers(popen(command.c_str(), "r"), pclose);
    const std::optional<double> frame = answers ? FirstFrameMilliseconds(answers.get()) : std::nullopt;
    if (!frame) return state.SkipWithError("playtest drew no frame");
    frames.push_back(*frame);
  }
  std::ranges::sort(frames);
  state.counters["frame_ms"] = frames[frames.size() / 2];
}
BENCHMARK(StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace wd
