#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/io/assets.h"
#include "engine/io/temporary_folder.h"

namespace wd {
namespace {

constexpr int Frames = 600;  // 10 s of play, through the crash of the first crash level
// Each is run three times, and the median of the runs' figures is given beside them: on a shared host one run's
// figures move by a quarter from run to run.
constexpr int Runs = 3;
// The drive on two threads is held to a budget near its usual figure, so its median is taken over more runs.
constexpr int BudgetedRuns = 5;

/// Drives level 1 of the mode on held throttle in a fresh playtest, drawing each frame at 1280 x 720. The rasteriser
/// reads `environment` as it loads, so it goes to a process of its own. Returns each frame's milliseconds.
std::vector<double> DrawnFrames(const std::string& environment, const std::string& mode) {
  const TemporaryFolder folder;
  const std::filesystem::path script = folder.Path() / "script";
  {
    std::ofstream out(script);
    out << fmt::format("level {} 1 0\ntap Skip\nkey Up down\n", mode);
    for (int i = 0; i < Frames; ++i) out << "frames 1\n";
  }
  const std::string program = (Assets::Folder().parent_path() / "playtest").string();
  const std::string command =
      fmt::format("{} '{}' --size 1280x720 < '{}' 2>/dev/null", environment, program, script.string());
  std::vector<double> times;
  const std::unique_ptr<FILE, int (*)(FILE*)> answers(popen(command.c_str(), "r"), pclose);
  char line[512];
  while (answers && std::fgets(line, sizeof line, answers.get())) {
    const nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
    if (answer.contains("median_ms")) times.push_back(answer["median_ms"]);
  }
  return times;
}

double Share(std::vector<double> times, double share) {
  std::ranges::sort(times);
  return times[std::size_t(share * double(times.size() - 1))];
}

/// Two rasteriser threads, as on a phone with two big cores. Budget: a median of 18 ms and a 95th percentile of 30.
void CrashLevelOnTwoThreads(benchmark::State& state) {
  std::vector<double> times;
  for (auto _ : state) times = DrawnFrames("LP_NUM_THREADS=2", "crash");
  if (times.size() < Frames) return state.SkipWithError("playtest drew too few frames");
  times.erase(times.begin());  // that of the level's first frame
  state.counters = {{"median_ms", Share(times, 0.5)}, {"p95_ms", Share(times, 0.95)}};
}
BENCHMARK(CrashLevelOnTwoThreads)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(BudgetedRuns);

/// A first run, with no compiled shaders kept from before. Budget: 150 ms for the level's first frame, and no later
/// frame longer than twice the median. `worst_frame` counts from the first: a worst frame that moves from run to run
/// is the machine's, one that stays is the game's.
void FirstUseCold(benchmark::State& state) {
  const std::string mode = std::array{"crash", "dummy", "demolition"}[state.range(0)];
  std::vector<double> times;
  for (auto _ : state) times = DrawnFrames("MESA_SHADER_CACHE_DISABLE=true", mode);
  if (times.size() < Frames) return state.SkipWithError("playtest drew too few frames");
  const double first = times.front();
  times.erase(times.begin());
  state.counters = {{"first_ms", first},
                    {"median_ms", Share(times, 0.5)},
                    {"worst_over_median", Share(times, 1) / Share(times, 0.5)},
                    {"worst_frame", double(std::ranges::max_element(times) - times.begin() + 1)}};
}
BENCHMARK(FirstUseCold)
    ->DenseRange(0, 2)
    ->ArgName("mode")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(Runs);

}  // namespace
}  // namespace wd
