/*
 * Times two costs that should stay small: a frame over many objects with nothing to do, and the
 * storing of one setting.
 */
#include <benchmark/benchmark.h>

#include "engine/host/engine.h"
#include "engine/io/stored_settings.h"
#include "engine/io/temporary_folder.h"
#include "engine/render/mesh_renderer.h"

namespace wd {
namespace {

void FrameOverTenThousandIdleObjects(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 10'000; ++i) Object::Create("Idle").Add<MeshRenderer>();
  for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(FrameOverTenThousandIdleObjects)->Unit(benchmark::kMicrosecond);

void StoringOneSetting(benchmark::State& state) {
  const TemporaryFolder folder;
  // Declared after `folder`, so it is destroyed first, while the folder object is still there.
  const StoredSettings settings(folder.Path());
  int value = 0;
  // The counter makes each value differ from the last, so no pass stores what is already there.
  for (auto _ : state) StoredSettings::SetString("record", std::string(600, 'x') + std::to_string(++value));
}
BENCHMARK(StoringOneSetting)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace wd
