#include "voxel/meshing/mesh_builders.h"

#include <numeric>

namespace wd::Krumbel {
namespace {

constexpr int SlicesInBatch = 64;

std::vector<int> OneBatch(IVec3 size) { return {0, SliceCount(size)}; }

std::vector<int> BatchesOf(int slices, IVec3 size) {
  std::vector<int> starts;
  for (int start = 0; start < SliceCount(size); start += slices) starts.push_back(start);
  starts.push_back(SliceCount(size));
  return starts;
}

std::vector<int> BatchByAxis(IVec3 size) { return {0, size.x + 1, size.x + size.y + 2, SliceCount(size)}; }

/// Quad k takes vertices 4k to 4k + 3 and indices 6k to 6k + 5.
void WriteQuad(const MaskRect& rect, Slice slice, std::size_t k, Mesh& mesh) {
  const MeshQuad quad = rect.ToQuad(slice);
  const int side = quad.mask.normal;
  const auto first = std::uint32_t(4 * k);
  std::uint32_t* index = mesh.SubMeshes[0].data() + 6 * k;
  for (int corner : {0, 2 - side, 2 + side, 3, 1 + side, 1 - side}) *index++ = first + corner;
  std::ranges::copy(std::array{quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topRight},
                    mesh.Vertices.begin() + first);
  std::ranges::copy(std::array<Vec2, 4>{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}}, mesh.Uvs[0].begin() + first);
  std::fill_n(mesh.Colors.begin() + first, 4, Rgb(quad.mask.color));
  Vec3 outward{0};
  outward[slice.axis] = float(-side);
  std::fill_n(mesh.Normals.begin() + first, 4, outward);
}

}  // namespace

void GreedyJob::Execute() {
  const FaceFinder faces(blocks);
  CountFaces(faces);
  MergeFaces(faces);
  WriteMesh();
  if (cooking) cooked = std::make_shared<CookedMesh>(mesh, cooking->scale, cooking->findsSharpEdges);
}

/// Calls visit(slice number, slice mask) for every slice that shows a face, one batch on each worker.
template <class Visit>
void GreedyJob::ForSlicesByBatch(Visit&& visit) {
  ParallelFor(int(batchStarts.size()) - 1, [&](int batch) {
    std::optional<SliceMask> mask;
    for (int number = batchStarts[batch]; number < batchStarts[batch + 1]; ++number) {
      if (!firstFace.empty() && firstFace[number] == firstFace[number + 1]) continue;
      visit(number, mask ? *mask : mask.emplace(blocks.Solid().Size()));
    }
  });
}

void GreedyJob::CountFaces(const FaceFinder& faces) {
  std::vector<int> counts(batchStarts.back() + 1, 0);
  ForSlicesByBatch(
      [&](int number, SliceMask&) { counts[number + 1] = faces.CountFaces(SliceOf(number, blocks.Size())); });
  std::partial_sum(counts.begin(), counts.end(), counts.begin());
  firstFace = std::move(counts);
}

void GreedyJob::MergeFaces(const FaceFinder& faces) {
  const auto room = std::size_t(firstFace.back());
  if (memory.rectRoom < room) memory = {.rects = std::make_unique_for_overwrite<MaskRect[]>(room), .rectRoom = room};
  quadCounts.assign(batchStarts.back(), 0);
  ForSlicesByBatch([&](int number, SliceMask& mask) {
    quadCounts[number] = mask.Sweep(faces, SliceOf(number, blocks.Size()), memory.rects.get() + firstFace[number]);
  });
}

void GreedyJob::WriteMesh() {
  std::vector<std::size_t> firstQuad(quadCounts.size() + 1, 0);
  std::partial_sum(quadCounts.begin(), quadCounts.end(), firstQuad.begin() + 1);
  const std::size_t count = firstQuad.back();
  mesh = std::make_shared<Mesh>();
  if (const MeshPtr recycled = std::move(memory.mesh)) TakeArrays(*recycled);
  mesh->SubMeshes.resize(1);
  mesh->SubMeshes[0].resize(6 * count);
  mesh->Vertices.resize(4 * count);
  mesh->Normals.resize(4 * count);
  mesh->Colors.resize(4 * count);
  mesh->Uvs[0].resize(4 * count);
  ForSlicesByBatch([&](int number, SliceMask&) {
    const Slice slice = SliceOf(number, blocks.Size());
    for (int k = 0; k < quadCounts[number]; ++k) {
      WriteQuad(memory.rects[firstFace[number] + k], slice, firstQuad[number] + k, *mesh);
    }
  });
}

/// Only the arrays that a voxel mesh fills. They keep their length, so that growing them sets only what is new.
void GreedyJob::TakeArrays(Mesh& recycled) {
  mesh->Vertices = std::move(recycled.Vertices);
  mesh->Normals = std::move(recycled.Normals);
  mesh->Colors = std::move(recycled.Colors);
  mesh->Uvs[0] = std::move(recycled.Uvs[0]);
  mesh->SubMeshes = std::move(recycled.SubMeshes);
}

void GreedyBuilder::Schedule(const VoxelData& chunk, std::vector<int> batchStarts) {
  MeshingMemory recycled = std::exchange(_recycled, {});
  Dispose();
  greedyJob = std::make_unique<GreedyJob>(GreedyJob{.blocks = CulledGrid(chunk),
                                                    .batchStarts = std::move(batchStarts),
                                                    .memory = std::move(recycled),
                                                    .cooking = std::exchange(_cooking, {})});
  handle = Job([job = greedyJob.get()] { job->Execute(); });
}

Quads GreedyBuilder::GetQuads() {
  handle.Complete();
  const std::unique_ptr<GreedyJob> job = std::move(greedyJob);
  Quads quads;
  if (!job) return quads;
  for (std::size_t number = 0; number < job->quadCounts.size(); ++number) {
    const Slice slice = SliceOf(int(number), job->blocks.Size());
    for (int k = 0; k < job->quadCounts[number]; ++k)
      quads.push_back(job->memory.rects[job->firstFace[number] + k].ToQuad(slice));
  }
  return quads;
}

MeshPtr GreedyBuilder::GetVoxelObject(bool use32BitInt) {
  handle.Complete();
  const std::unique_ptr<GreedyJob> job = std::move(greedyJob);
  if (job) {
    _recycled = std::move(job->memory);
    _cooked = std::move(job->cooked);
  }
  const MeshPtr mesh = job ? job->mesh : std::make_shared<Mesh>();
  if (mesh->SubMeshes.empty()) mesh->SubMeshes.emplace_back();
  const bool isLong = use32BitInt || mesh->Vertices.size() > Mesh::MaxShortIndexVertices;
  mesh->Format = isLong ? IndexFormat::UInt32 : IndexFormat::UInt16;
  return mesh;
}

void GreedyBuilder::Dispose() {
  handle = {};
  greedyJob.reset();
}

void MeshBuilder::StartMeshDrawing(const VoxelData& chunk, bool parallel) {
  Schedule(chunk, parallel ? BatchByAxis(chunk.Size()) : OneBatch(chunk.Size()));
}

void MeshBuilderParallel::StartMeshDrawing(const VoxelData& chunk, bool parallel) {
  Schedule(chunk, parallel ? BatchesOf(SlicesInBatch, chunk.Size()) : OneBatch(chunk.Size()));
}

void MeshBuilderSafe::StartMeshDrawing(const VoxelData& chunk) { Schedule(chunk, OneBatch(chunk.Size())); }

}  // namespace wd::Krumbel
