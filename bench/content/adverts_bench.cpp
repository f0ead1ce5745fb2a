#include <benchmark/benchmark.h>

#include "content/adverts/adverts.h"

namespace wd {
namespace {

/// Part of every start.
void PaintHouseAdverts(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(HouseAdverts());
}
BENCHMARK(PaintHouseAdverts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wd
