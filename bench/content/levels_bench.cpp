#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <ctime>

#include "playtest/autopilot/autopilot.h"
#include "playtest/playtest.h"
#include "save/level_models.h"

namespace wd {
namespace {

using GameEnum::LevelType;

constexpr int Car = 7;

void AddLevelsOf(LevelType mode, benchmark::internal::Benchmark* run) {
  for (const LevelConfig& level : LevelModels::DataList(mode)) run->Args({int(mode), level.Level});
  run->ArgNames({"mode", "level"})->Unit(benchmark::kMillisecond);
}

void EveryLevel(benchmark::internal::Benchmark* run) {
  for (const LevelType mode : {LevelType::Crash, LevelType::Dummy, LevelType::Demolition}) AddLevelsOf(mode, run);
}

void Open(Playtest& game, const benchmark::State& state) {
  game.OpenLevel(LevelType(state.range(0)), int(state.range(1)), Car);
}

/// The whole scene, up to the end of its first frame. It may take 150 ms.
void LevelLoad(benchmark::State& state) {
  Playtest game{{.Ads = AdStock::None}};
  for (auto _ : state) Open(game, state);
}
BENCHMARK(LevelLoad)->Apply(EveryLevel)->Iterations(5);

/// Without drawing, it is to run at 150 times real time.
void LevelPlay(benchmark::State& state) {
  Playtest game{{.Ads = AdStock::None}};
  Open(game, state);
  float seconds = 0;
  for (auto _ : state) seconds += game.RunAutopilot(60);
  state.counters["times_real_time"] = {seconds, benchmark::Counter::kIsRate};
}
BENCHMARK(LevelPlay)->Apply(EveryLevel)->Iterations(1);

/// Frames from all through a run, at 1280 x 720. The budget is 150 draws, 60,000 triangles, a median of 22 ms on the
/// software rasteriser, and 300 MB.
void LevelDraw(benchmark::State& state) {
  Playtest game{{.Ads = AdStock::None}};
  Open(game, state);
  DrawCounts most = game.DrawFrames(2).Most;  // the intro
  game.SkipIntro();
  std::vector<double> times;
  for (auto _ : state) {
    Autopilot autopilot;
    for (int frame = 1; frame < 3600 && game.Result().empty(); ++frame) {
      autopilot.Drive(Playtest::FrameTime);
      if (frame % 40 != 0) {
        game.RunFrames(1);
        continue;
      }
      const FrameReport report = game.DrawFrames(1);
      times.push_back(report.MedianMs);
      most = {std::max(most.Draws, report.Most.Draws), std::max(most.Triangles, report.Most.Triangles)};
    }
  }
  std::ranges::sort(times);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters = {{"draws", most.Draws},
                    {"triangles", most.Triangles},
                    {"median_ms", times[times.size() / 2]},
                    {"peak_mb", double(usage.ru_maxrss) / 1024}};
}
BENCHMARK(LevelDraw)->Apply(EveryLevel)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime();

/// From the approach until the win, without drawing. The worst frame may take 1 ms.
void DemolitionFrame(benchmark::State& state) {
  Playtest game{{.Ads = AdStock::None}};
  Open(game, state);
  game.SkipIntro();
  double worst = 0;
  for (auto _ : state) {
    Autopilot autopilot;
    for (int frame = 0; frame < 3600 && game.Result().empty(); ++frame) {
      autopilot.Drive(Playtest::FrameTime);
      const std::clock_t before = std::clock();
      game.RunFrames(1);
      worst = std::max(worst, 1000.0 * double(std::clock() - before) / CLOCKS_PER_SEC);
    }
  }
  state.counters["worst_cpu_ms"] = worst;
}
BENCHMARK(DemolitionFrame)->Apply([](auto* run) { AddLevelsOf(LevelType::Demolition, run); }) -> Iterations(1);

}  // namespace
}  // namespace wd
