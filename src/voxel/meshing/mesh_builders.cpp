#include "voxel/meshing/mesh_builders.h"

#include <algorithm>
#include <utility>

namespace wd::Krumbel {
namespace {

constexpr int AxisCount = 3;
constexpr int SlicesInBatch = 64;

void VoxelRenderJob(const VoxelData& blocks, int axis, Quads& quads) { SweepAxis(blocks, axis, quads); }

void VoxelRenderJobParallel(const VoxelData& blocks, int index, Quads& quads) {
  int axis = 0;
  while (index > blocks.Size()[axis]) index -= blocks.Size()[axis++] + 1;
  SweepSlice(blocks, axis, index - 1, quads);
}

void VoxelRenderJobSafe(const VoxelData& blocks, int, Quads& quads) {
  for (int axis = 0; axis < AxisCount; ++axis) SweepAxis(blocks, axis, quads);
}

void AddToMesh(const MeshQuad& quad, Mesh& mesh) {
  const int first = int(mesh.Vertices.size()), side = quad.mask.normal;
  for (int corner : {0, 2 - side, 2 + side, 3, 1 + side, 1 - side}) mesh.SubMeshes[0].push_back(first + corner);
  mesh.Vertices.insert(mesh.Vertices.end(), {quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topRight});
  mesh.Uvs[0].insert(mesh.Uvs[0].end(), {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
  mesh.Colors.insert(mesh.Colors.end(), 4, Rgb(quad.mask.color));
  const Vec3 along = Normalized(glm::cross(quad.topLeft - quad.bottomLeft, quad.bottomRight - quad.bottomLeft));
  mesh.Normals.insert(mesh.Normals.end(), 4, along * float(-side));
}

}  // namespace

void GreedyBuilder::Schedule(VoxelData chunk, Execute execute, int iterations, int batchSize) {
  Dispose();
  _batches.resize((iterations + batchSize - 1) / batchSize);
  handle = Job([=, this, blocks = std::move(chunk)] {
    ParallelFor(int(_batches.size()), [&](int batch) {
      const int end = std::min((batch + 1) * batchSize, iterations);
      for (int i = batch * batchSize; i < end; ++i) execute(blocks, i, _batches[batch]);
    });
  });
}

Quads GreedyBuilder::GetQuads() {
  handle.Complete();
  std::vector<Quads> batches = std::exchange(_batches, {});
  if (batches.size() == 1) return std::move(batches.front());
  Quads quads;
  for (const Quads& batch : batches) quads.insert(quads.end(), batch.begin(), batch.end());
  return quads;
}

MeshPtr GreedyBuilder::GetVoxelObject(bool use32BitInt) {
  const Quads quads = GetQuads();
  const std::size_t vertexCount = 4 * quads.size();
  auto mesh = std::make_shared<Mesh>();
  mesh->Format = use32BitInt || vertexCount > Mesh::MaxShortIndexVertices ? IndexFormat::UInt32 : IndexFormat::UInt16;
  mesh->SubMeshes.emplace_back().reserve(6 * quads.size());
  mesh->Vertices.reserve(vertexCount);
  mesh->Normals.reserve(vertexCount);
  mesh->Colors.reserve(vertexCount);
  mesh->Uvs[0].reserve(vertexCount);
  for (const MeshQuad& quad : quads) AddToMesh(quad, *mesh);
  return mesh;
}

void GreedyBuilder::Dispose() {
  handle = {};
  _batches.clear();
}

void MeshBuilder::StartMeshDrawing(VoxelData chunk, bool parallel) {
  Schedule(std::move(chunk), VoxelRenderJob, AxisCount, parallel ? 1 : AxisCount);
}

void MeshBuilderParallel::StartMeshDrawing(VoxelData chunk, bool parallel) {
  const int slices = chunk.Size().x + chunk.Size().y + chunk.Size().z + AxisCount;
  Schedule(std::move(chunk), VoxelRenderJobParallel, slices, parallel ? SlicesInBatch : slices);
}

void MeshBuilderSafe::StartMeshDrawing(VoxelData chunk) { Schedule(std::move(chunk), VoxelRenderJobSafe, 1, 1); }

}  // namespace wd::Krumbel
