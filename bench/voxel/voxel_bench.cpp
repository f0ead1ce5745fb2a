#include <benchmark/benchmark.h>

#include "content/voxels/voxel_barrier.h"
#include "playtest/playtest.h"
#include "voxel/destruction/sphere_fragments.h"
#include "voxel/meshing/mesh_builders.h"

namespace wd::Krumbel {
namespace {

/// In four bands of colour.
VoxelData Ball(int side) {
  VoxelData grid(IVec3{side});
  const float radius = float(side) / 2;
  for (int i = 0; i < CellCount(grid.Size()); ++i) {
    const IVec3 cell = To3D(i, grid.Size());
    if (glm::length(Vec3{cell} + 0.5f - radius) <= radius) grid.Set(i, {std::uint32_t(cell.z * 4 / side), true});
  }
  return grid;
}

void MeshingABall(benchmark::State& state) {
  const VoxelData ball = Ball(int(state.range(0)));
  for (auto _ : state) {
    MeshBuilderSafe safe;
    MeshBuilderParallel fast;
    const bool isParallel = state.range(1) != 0;
    isParallel ? fast.StartMeshDrawing(ball, true) : safe.StartMeshDrawing(ball);
    benchmark::DoNotOptimize(isParallel ? fast.GetVoxelObject(false) : safe.GetVoxelObject(false));
  }
}
BENCHMARK(MeshingABall)
    ->ArgNames({"side", "parallel"})
    ->ArgsProduct({{62, 126}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void RemovingThirtyVoxels(benchmark::State& state) {
  VoxelData ball = Ball(int(state.range(0)));
  const Vec3 top = Vec3{ball.Size()} * Vec3{0.5f, 0.5f, 1};
  for (auto _ : state) {
    const std::vector<int> nearest = ball.GetNearestVoxels(top, 10, 30);
    for (int index : nearest) ball.Take(index);
    for (int index : nearest) ball.Set(index, {0, true});
  }
}
BENCHMARK(RemovingThirtyVoxels)->Arg(32)->Arg(256)->Unit(benchmark::kMicrosecond);

void CuttingABallIntoSpheres(benchmark::State& state) {
  const VoxelData ball = Ball(int(state.range(0)));
  RandomStream random;
  for (auto _ : state) benchmark::DoNotOptimize(CutSpheres(ball, 2, 5, random));
  state.SetItemsProcessed(state.iterations() * ball.ActiveCount());
}
BENCHMARK(CuttingABallIntoSpheres)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

void FiveSecondsOfSmashingThroughABarrier(benchmark::State& state) {
  Playtest game({.Scene = "ProvingGround"});
  for (auto _ : state) {
    state.PauseTiming();
    game.OpenScene("ProvingGround");
    Object& barrier = Object::Create("Barrier");
    barrier.SetPosition({0, 0, 20});
    BuildInert([&] { AddVoxelBarrier(barrier, VoxelShape(state.range(0)), 12); });
    game.Wait(0.2f);
    game.Throw({0, 0.1f, 10}, {0, 0, 30});
    state.ResumeTiming();
    game.Wait(5);
  }
}
BENCHMARK(FiveSecondsOfSmashingThroughABarrier)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wd::Krumbel
