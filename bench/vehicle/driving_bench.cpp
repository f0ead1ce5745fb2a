#include <benchmark/benchmark.h>

#include <ctime>

#include "content/proving_ground/proving_ground.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "playtest/playtest.h"

namespace wd {
namespace {

double CpuMilliseconds() { return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC; }

/// The proving ground, with the player's car as its only vehicle.
struct LoneCar : Playtest {
  LoneCar() : Playtest({.Scene = "ProvingGround"}) {
    for (Vantor::VehicleController* vehicle : Scene::FindAll<Vantor::VehicleController>()) {
      if (vehicle != Car()) vehicle->Owner().Destroy();
    }
  }
};

/// Weaving down the straight, with input and camera. Budget: 150 times real time.
void DriveOneCar(benchmark::State& state) {
  constexpr int Seconds = 8;
  const Log::Capture quiet;
  LoneCar game;
  game.SetKey("Up", true);
  for (auto _ : state) {
    game.Throw({}, {0, 0, 10});
    for (int second = 0; second < Seconds; ++second) {
      const std::string side = second % 2 == 0 ? "Left" : "Right";
      game.SetKey(side, true);
      game.RunFrames(5);
      game.SetKey(side, false);
      game.RunFrames(53);
    }
  }
  state.counters["times_real_time"] = {Seconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(DriveOneCar)->Unit(benchmark::kMillisecond);

/// Into the wall at 120 km/h. Budget: no frame above 4 ms.
void CrashIntoWall(benchmark::State& state) {
  const Log::Capture quiet;
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LoneCar game;
    game.Throw({0, 0, ProvingGround::WallZ - 15}, {0, 0, 120 / 3.6f});
    game.RunFrames(10);
    state.ResumeTiming();
    for (int frame = 0; frame < 180; ++frame) {
      const double before = CpuMilliseconds();
      game.RunFrames(1);
      worst = std::max(worst, CpuMilliseconds() - before);
    }
  }
  state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(CrashIntoWall)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace wd
