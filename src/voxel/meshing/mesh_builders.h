#pragma once

#include "engine/core/jobs.h"
#include "engine/geometry/mesh.h"
#include "voxel/meshing/greedy_sweep.h"

namespace wd::Krumbel {

/// Meshes a copy of a grid on the workers, once. The builders differ in how they split the sweep.
class GreedyBuilder {
 public:
  GreedyBuilder() = default;
  GreedyBuilder(const GreedyBuilder&) = delete;

  bool IsCompleted() const { return handle.IsCompleted(); }
  /// These wait for the job. Whichever is called first uses up its quads.
  Quads GetQuads();
  MeshPtr GetVoxelObject(bool use32BitInt);
  void Dispose();

 protected:
  using Execute = void (*)(const VoxelData& blocks, int iteration, Quads& quads);

  /// Each worker takes `batchSize` iterations at a time.
  void Schedule(VoxelData chunk, Execute execute, int iterations, int batchSize);

 private:
  /// One list for each batch: the workers share nothing, and the order never depends on their timing.
  std::vector<Quads> _batches;
  Job handle;  // last, so that it is waited for before the lists go
};

/// One iteration for each axis.
class MeshBuilder : public GreedyBuilder {
 public:
  void StartMeshDrawing(VoxelData chunk, bool parallel);
};

/// One iteration for each slice.
class MeshBuilderParallel : public GreedyBuilder {
 public:
  void StartMeshDrawing(VoxelData chunk, bool parallel);
};

/// One iteration for all.
class MeshBuilderSafe : public GreedyBuilder {
 public:
  void StartMeshDrawing(VoxelData chunk);
};

}  // namespace wd::Krumbel
