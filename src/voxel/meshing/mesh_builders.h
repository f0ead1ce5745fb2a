#pragma once

#include <optional>
#include <utility>

#include "engine/core/jobs.h"
#include "engine/geometry/mesh.h"
#include "engine/physics/cooked_mesh.h"
#include "voxel/meshing/greedy_sweep.h"

namespace wd::Krumbel {

/// Memory that one rebuild of an object leaves to the next, so that its job writes into pages already in use
/// rather than fresh ones. The mesh must be held by nobody else: its arrays move into the new mesh.
struct MeshingMemory {
  MeshPtr mesh;
  std::vector<MaskRect> rects;
};

/// The still collider shape that a job makes for its mesh, at the collider's scale.
struct ColliderCooking {
  Vec3 scale{1};
  bool findsSharpEdges = false;
};

/// The arrays of one rebuild. The main thread makes the record and reads it only after the job has ended; the job
/// takes its memory once, and never grows it.
struct GreedyJob {
  CulledGrid blocks;
  std::vector<int> batchStarts;  // the first slice of each batch, then the slice count
  std::vector<int> firstFace;    // where each slice's rectangles begin in `rects`, then their room in all
  std::vector<int> quadCounts;   // for each slice
  MeshingMemory memory;          // the recycled memory on the way in, the rectangles' memory on the way out
  MeshPtr mesh;
  std::optional<ColliderCooking> cooking;
  std::shared_ptr<const CookedMesh> cooked;

  void Execute();

 private:
  template <class Visit>
  void ForSlicesByBatch(Visit&& visit);
  void MakeRoom(const FaceFinder& faces);
  void MergeFaces(const FaceFinder& faces);
  void WriteMesh();
  void GrowMesh(std::size_t quads);
  void TakeArrays(Mesh& recycled);
  bool IsSpread() const { return batchStarts.size() > 2; }  // over more batches than one
};

/// Meshes a grid on the workers, once. The builders differ in how they split the slices into batches.
class GreedyBuilder {
 public:
  GreedyBuilder() = default;
  GreedyBuilder(const GreedyBuilder&) = delete;

  /// Gives the next StartMeshDrawing memory to write into.
  void Recycle(MeshingMemory memory) { _recycled = std::move(memory); }
  /// Has the next StartMeshDrawing make the collider's shape too, off the main thread.
  void CookCollider(ColliderCooking cooking) { _cooking = cooking; }
  bool IsCompleted() const { return handle.IsCompleted(); }
  /// These wait for the job. Whichever is called first uses up its record.
  Quads GetQuads();
  MeshPtr GetVoxelObject(bool use32BitInt);
  void Dispose();
  /// After GetVoxelObject: the memory that its rectangles took, for the next rebuild of the same object.
  MeshingMemory TakeMemory() { return std::exchange(_recycled, {}); }
  /// After GetVoxelObject: the collider's shape, when it was asked for.
  std::shared_ptr<const CookedMesh> TakeCookedCollider() { return std::exchange(_cooked, {}); }

 protected:
  /// Each batch is a run of slices that one worker sweeps in order; the last start is the slice count.
  void Schedule(const VoxelData& chunk, std::vector<int> batchStarts);

 private:
  MeshingMemory _recycled;
  std::optional<ColliderCooking> _cooking;
  std::shared_ptr<const CookedMesh> _cooked;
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
