/*
 * Times the building of a track from its description to a first raycast against it. WindingTrack
 * writes the description as JSON text and parses it, outside the timing; each pass then loads and
 * builds it in a new engine.
 */
#include <benchmark/benchmark.h>

#include "content/tracks/track_loader.h"
#include "engine/host/engine.h"
#include "engine/physics/physics.h"
#include "track/build/mesh_manager.h"
#include "track/build/trackloom.h"

namespace wd {
namespace {

/// Banked, rolling bends of 50 m, hardly any two alike.
DataNode WindingTrack(int metres) {
  std::string curves;
  for (int i = 0; i < metres / 50; ++i) {
    // Steps of 1.7 radians keep the bends from repeating. For i = 1 the sine is about 0.99, so the
    // turn is 59.5 and the bank 14.9. The style changes after four curves.
    const float swing = std::sin(float(i) * 1.7f);
    curves += fmt::format(R"({}{{"length": 50, "turn": {}, "bank": {}, "slope": {}, "style": "{}"}})", i > 0 ? "," : "",
                          swing * 60, swing * 15, std::sin(float(i)) * 6, i / 4 % 2 == 0 ? "open" : "barriers");
  }
  return DataNode::Parse(R"([{"decor": ["pillars", "lamps", "chevrons"], "curves": [)" + curves + "]}]", "winding");
}

void BuildingAWindingTrack(benchmark::State& state) {
  const DataNode file = WindingTrack(int(state.range(0)));
  std::optional<Engine> engine;
  for (auto _ : state) {
    state.PauseTiming();
    // emplace() destroys the engine of the pass before, so its objects do not pile up, and neither
    // that nor the start of the new one is timed.
    engine.emplace();
    if (state.range(1) != 0) Object::Create("Registry").Add<RacetrackMeshManager>();
    state.ResumeTiming();

    Trackloom::Rebuild(*LoadTracks(file, Object::Create("Level")).Tracks[0]);
    // The first query makes the colliders.
    benchmark::DoNotOptimize(Physics::Raycast({0, 1, 1}, -Axis::Up, 2));
  }
}
BENCHMARK(BuildingAWindingTrack)
    ->ArgNames({"metres", "registry"})
    ->ArgsProduct({{1000, 10'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wd
