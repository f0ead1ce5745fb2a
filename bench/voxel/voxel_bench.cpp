/*
 * Times the life of a voxel object: turning a grid into a mesh, rebuilding it after a hit, taking
 * voxels out, cutting it into spheres, and driving a car through a barrier. Ball, Noise and
 * LoneVoxel make the grids, and ShapeOf picks one by the benchmark's argument. The grids are made
 * before the timed loops, so their making is not in the figures.
 */
#include <benchmark/benchmark.h>

#include "content/voxels/voxel_barrier.h"
#include "playtest/playtest.h"
#include "voxel/destruction/sphere_fragments.h"
#include "voxel/meshing/mesh_builders.h"
#include "voxel/model/voxel_object.h"

namespace wd::Krumbel {
namespace {

/// In four bands of colour.
VoxelData Ball(int side) {
  VoxelData grid(IVec3{side});
  const float radius = float(side) / 2;
  for (int i = 0; i < CellCount(grid.Size()); ++i) {
    const IVec3 cell = To3D(i, grid.Size());
    // A cell is solid if its centre, half a cell from its corner, lies within the radius. The band
    // is a whole-number division: at 62 a side, z = 15 gives 60 / 62 = 0 and z = 16 gives 64 / 62
    // = 1, up to 3 at the top.
    if (glm::length(Vec3{cell} + 0.5f - radius) <= radius) grid.Set(i, {std::uint32_t(cell.z * 4 / side), true});
  }
  return grid;
}

/// Solid at random, in four colours: the worst case for merging.
VoxelData Noise(int side, float density) {
  VoxelData grid(IVec3{side});
  RandomStream random;
  for (int i = 0; i < CellCount(grid.Size()); ++i) {
    if (random.Chance(density)) grid.Set(i, {std::uint32_t(random.Range(1, 5)), true});
  }
  return grid;
}

// Nearly all empty, so the time goes into the search through the grid and hardly into making
// faces.
VoxelData LoneVoxel(int side) {
  VoxelData grid(IVec3{side});
  grid.Set(ToIndex(IVec3{side / 2}, grid.Size()), {1, true});
  return grid;
}

// The values are the benchmark's `shape` argument, run as a dense range from the first to the
// last. A new shape must stay between those two, or the range must be changed with it.
enum Shape { BandedBall62, BandedBall126, Noise62, LoneVoxelIn256 };

VoxelData ShapeOf(std::int64_t shape) {
  switch (Shape(shape)) {
    case BandedBall62:
      return Ball(62);
    case BandedBall126:
      return Ball(126);
    case Noise62:
      return Noise(62, 0.3f);
    case LoneVoxelIn256:
      break;
  }
  return LoneVoxel(256);
}

/// From the grid to the engine's mesh, on one worker. Targets: 0.6, 6, 15 and 5 ms. A first mesh takes fresh
/// memory; a rebuild writes into that of the mesh that showed before the one that shows now, as an object's do.
void MeshingOnOneWorker(benchmark::State& state) {
  const VoxelData grid = ShapeOf(state.range(0));
  const bool rebuilds = state.range(1) != 0;
  MeshPtr shown, retired;
  MeshingMemory spare;
  for (auto _ : state) {
    MeshBuilderSafe builder;
    if (rebuilds) {
      // The mesh handed back is two builds old. Pass 1 shows A; pass 2 shows B and retires A; pass
      // 3 writes into A while B still shows. The first two passes of a rebuild therefore have no
      // old mesh to reuse.
      spare.mesh = std::move(retired);
      // The exchange leaves `spare` empty, so its memory has one owner while the builder works.
      builder.Recycle(std::exchange(spare, {}));
    }
    builder.StartMeshDrawing(grid);
    MeshPtr mesh = builder.GetVoxelObject(true);
    spare = builder.TakeMemory();
    retired = std::exchange(shown, std::move(mesh));
  }
  // Each quad has four vertices of its own.
  state.counters["quads"] = double(shown->Vertices.size() / 4);
  state.counters["solid"] = grid.ActiveCount();
}
BENCHMARK(MeshingOnOneWorker)
    ->ArgNames({"shape", "rebuild"})
    ->ArgsProduct({benchmark::CreateDenseRange(BandedBall62, LoneVoxelIn256, 1), {0, 1}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// `Fast` across the workers should clearly beat it on one from 126 cells a side.
void MeshingFast(benchmark::State& state) {
  const VoxelData ball = Ball(int(state.range(0)));
  for (auto _ : state) {
    MeshBuilderParallel builder;
    builder.StartMeshDrawing(ball, state.range(1) != 0);
    benchmark::DoNotOptimize(builder.GetVoxelObject(true));
  }
}
BENCHMARK(MeshingFast)
    ->ArgNames({"side", "parallel"})
    ->ArgsProduct({{62, 126, 254}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// From a hit on a 126-cell ball until its new mesh, and its collider if it has one, are in place. Target: 10 ms.
void RebuildingAfterAHit(benchmark::State& state) {
  Engine engine;
  auto& ball = Object::Create("Ball").Add<VoxelObject>();
  // The settings come before BuildModel, and the frames after it give the first mesh time to
  // appear before anything is timed.
  ball.buildObject = false;
  ball.destructible = true;
  ball.destructionType = DestructionType::PassiveVoxelRemoval;
  ball.use32BitInt = true;
  ball.generationType = GenerationType(state.range(0));
  ball.createCollider = state.range(1) != 0;
  ball.scheduleParallel = true;
  const VoxelData grid = Ball(126);
  VoxModel model{grid.Size()};
  for (int i = 0; i < CellCount(grid.Size()); ++i) {
    // The model lists solid voxels only; the cells left out stay empty.
    if (grid.Blocks()[i].active) model.Voxels.push_back(grid.Describe(i));
  }
  ball.BuildModel(model, 0);
  for (int frame = 0; frame < 3; ++frame) engine.Frame(Playtest::FrameTime);

  const MeshRenderer& renderer = *ball.MeshFiler();
  float depth = 0;
  for (auto _ : state) {
    // Holding the old mesh keeps it alive, so the new one cannot turn up at the same address and
    // the comparison below can be relied on to end the wait.
    const MeshPtr before = renderer.SharedMesh;
    depth += 1;
    // Each hit lands one cell deeper down the middle of the ball, so that it meets voxels the last
    // one left: z = 125, then 124, down to 25 at a depth of 101, after which it starts from the
    // top again.
    const Vec3 top = ball.MeshFiler()->Owner().TransformPoint({63, 63, 126 - depth});
    ball.AddDestruction(1, top, Axis::Up);
    while (renderer.SharedMesh == before) engine.Frame(Playtest::FrameTime);
    engine.Frame(Playtest::FrameTime);  // the step that takes in the collider's new shape
    if (depth > 100) depth = 0;
  }
}
BENCHMARK(RebuildingAfterAHit)
    ->ArgNames({"generation", "collider"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void RemovingThirtyVoxels(benchmark::State& state) {
  VoxelData ball = Ball(int(state.range(0)));
  // The middle of the ball's upper end in z: {16, 16, 32} for a side of 32.
  const Vec3 top = Vec3{ball.Size()} * Vec3{0.5f, 0.5f, 1};
  for (auto _ : state) {
    const std::vector<int> nearest = ball.GetNearestVoxels(top, 10, 30);
    for (int index : nearest) ball.Take(index);
    // Puts the voxels back, so the next pass finds the same cells solid and does the same work.
    // The refill is part of the time.
    for (int index : nearest) ball.Set(index, {0, true});
  }
}
BENCHMARK(RemovingThirtyVoxels)->Arg(32)->Arg(256)->Unit(benchmark::kMicrosecond);

void CuttingABallIntoSpheres(benchmark::State& state) {
  const VoxelData ball = Ball(int(state.range(0)));
  // One stream runs on through the passes, so they do not repeat the same cuts.
  RandomStream random;
  for (auto _ : state) benchmark::DoNotOptimize(CutSpheres(ball, 2, 5, random));
  // Gives the rate in solid voxels, which lets the three sizes be compared.
  state.SetItemsProcessed(state.iterations() * ball.ActiveCount());
}
BENCHMARK(CuttingABallIntoSpheres)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

void FiveSecondsOfSmashingThroughABarrier(benchmark::State& state) {
  Playtest game({.Scene = "ProvingGround"});
  for (auto _ : state) {
    state.PauseTiming();
    // Opened anew in each pass, as the last one left a broken barrier behind.
    game.OpenScene("ProvingGround");
    Object& barrier = Object::Create("Barrier");
    barrier.SetPosition({0, 0, 20});
    BuildInert([&] { AddVoxelBarrier(barrier, VoxelShape(state.range(0)), 12); });
    game.Wait(0.2f);
    // The car starts 10 short of the barrier at 30 a second, so it hits about a third of a second
    // into the timed part.
    game.Throw({0, 0.1f, 10}, {0, 0, 30});
    state.ResumeTiming();
    game.Wait(5);
  }
}
BENCHMARK(FiveSecondsOfSmashingThroughABarrier)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wd::Krumbel
