#pragma once

#include "engine/core/jobs.h"
#include "engine/geometry/mesh.h"
#include "voxel/meshing/greedy_sweep.h"

namespace wd::Krumbel {

/// The arrays of one rebuild. The main thread makes the record and reads it only after the job has ended; the job
/// takes its memory once, and never grows it.
struct GreedyJob {
  CulledGrid blocks;
  std::vector<int> batchStarts;  // the first slice of each batch, then the slice count
  std::vector<int> firstFace;    // where each slice's rectangles begin in `rects`, then their room in all
  std::vector<int> quadCounts;   // for each slice
  std::unique_ptr<MaskRect[]> rects;
  MeshPtr mesh;

  void Execute();

 private:
  template <class Visit>
  void ForSlicesByBatch(Visit&& visit);
  void CountFaces(const FaceFinder& faces);
  void MergeFaces(const FaceFinder& faces);
  void WriteMesh();
};

/// Meshes a grid on the workers, once. The builders differ in how they split the slices into batches.
class GreedyBuilder {
 public:
  GreedyBuilder() = default;
  GreedyBuilder(const GreedyBuilder&) = delete;

  bool IsCompleted() const { return handle.IsCompleted(); }
  /// These wait for the job. Whichever is called first uses up its record.
  Quads GetQuads();
  MeshPtr GetVoxelObject(bool use32BitInt);
  void Dispose();

 protected:
  /// Each batch is a run of slices that one worker sweeps in order; the last start is the slice count.
  void Schedule(const VoxelData& chunk, std::vector<int> batchStarts);

 private:
  std::unique_ptr<GreedyJob> greedyJob;
  Job handle;  // last, so that it is waited for before the record goes
};

/// One batch for each axis.
class MeshBuilder : public GreedyBuilder {
 public:
  void StartMeshDrawing(const VoxelData& chunk, bool parallel);
};

/// Batches of 64 slices.
class MeshBuilderParallel : public GreedyBuilder {
 public:
  void StartMeshDrawing(const VoxelData& chunk, bool parallel);
};

/// One batch for all.
class MeshBuilderSafe : public GreedyBuilder {
 public:
  void StartMeshDrawing(const VoxelData& chunk);
};

}  // namespace wd::Krumbel
