#include "voxel/meshing/mesh_builders.h"

#include <array>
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

/// A colour channel of a byte, as Rgb gives it, without a division for each quad.
constexpr std::array<float, 256> ChannelOfByte = [] {
  std::array<float, 256> channels{};
  for (int value = 0; value < 256; ++value) channels[value] = float(value) / 255;
  return channels;
}();

/// Writes the quads of one slice straight into the arrays of a mesh that has room for them: quad k takes vertices
/// 4k to 4k + 3 and indices 6k to 6k + 5. The corners come as MaskRect::ToQuad gives them, from the slice's axes
/// worked out once.
class QuadWriter {
 public:
  QuadWriter(Mesh& mesh, Slice slice)
      : _indices(mesh.SubMeshes[0].data()),
        _vertices(mesh.Vertices.data()),
        _normals(mesh.Normals.data()),
        _colors(mesh.Colors.data()),
        _uvs(mesh.Uvs[0].data()) {
    _base[slice.axis] += float(slice.position + 1);
    _across[(slice.axis + 1) % 3] = 1;
    _up[(slice.axis + 2) % 3] = 1;
    _outward[slice.axis] = 1;
  }

  void Write(const MaskRect& rect, std::size_t k) {
    const int side = rect.face.normal;
    const auto first = std::uint32_t(4 * k);
    std::uint32_t* index = _indices + 6 * k;
    index[0] = first;
    index[1] = first + std::uint32_t(2 - side);
    index[2] = first + std::uint32_t(2 + side);
    index[3] = first + 3;
    index[4] = first + std::uint32_t(1 + side);
    index[5] = first + std::uint32_t(1 - side);
    const Vec3 corner = _base + float(rect.i) * _across + float(rect.j) * _up;
    const Vec3 across = float(rect.width) * _across, up = float(rect.height) * _up;
    Vec3* vertex = _vertices + first;
    vertex[0] = corner;
    vertex[1] = corner + up;
    vertex[2] = corner + across;
    vertex[3] = corner + across + up;
    Vec2* uv = _uvs + first;
    uv[0] = {0, 0};
    uv[1] = {0, 1};
    uv[2] = {1, 0};
    uv[3] = {1, 1};
    std::fill_n(_colors + first, 4, TintOf(rect.face.color));
    std::fill_n(_normals + first, 4, float(-side) * _outward);
  }

 private:
  /// Neighbouring quads mostly share their colour.
  Color TintOf(std::uint32_t color) {
    if (color != _lastColor) {
      _lastColor = color;
      _lastTint = {ChannelOfByte[color >> 16 & 255], ChannelOfByte[color >> 8 & 255], ChannelOfByte[color & 255], 1};
    }
    return _lastTint;
  }

  std::uint32_t* _indices;
  Vec3 *_vertices, *_normals;
  Color* _colors;
  Vec2* _uvs;
  Vec3 _base{-0.5f}, _across{0}, _up{0}, _outward{0};
  std::uint32_t _lastColor = 0;
  Color _lastTint = Rgb(0);
};

}  // namespace

void GreedyJob::Execute() {
  const FaceFinder faces(blocks, batchStarts.size() > 2);
  MakeRoom(faces);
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

/// Room for the rectangles of each slice, as many as it can have faces, so that no slice needs to be swept twice.
void GreedyJob::MakeRoom(const FaceFinder& faces) {
  firstFace.assign(batchStarts.back() + 1, 0);
  for (int number = 0; number < batchStarts.back(); ++number) {
    firstFace[number + 1] = firstFace[number] + faces.FaceRoom(SliceOf(number, blocks.Size()));
  }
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
    QuadWriter writer(*mesh, SliceOf(number, blocks.Size()));
    for (int k = 0; k < quadCounts[number]; ++k)
      writer.Write(memory.rects[firstFace[number] + k], firstQuad[number] + k);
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
