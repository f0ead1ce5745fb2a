#include "voxel/meshing/mesh_builders.h"

#include <array>
#include <bit>
#include <cstring>
#include <numeric>
#include <span>

#include "voxel/meshing/large_pages.h"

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

/// A colour as one register holds it, so that it is copied to each corner of a quad in one store.
using Channels = float __attribute__((vector_size(16)));
static_assert(sizeof(Channels) == sizeof(Color));

Channels TintOf(std::uint32_t color) {
  return Channels{ChannelOfByte[color >> 16 & 255], ChannelOfByte[color >> 8 & 255], ChannelOfByte[color & 255], 1};
}

/// A point of a slice across `Axis`, from its place along the slice's rows and across them.
template <int Axis>
constexpr Vec3 InSlice(float plane, float i, float j) {
  return Axis == 0 ? Vec3{plane, i, j} : Axis == 1 ? Vec3{j, plane, i} : Vec3{i, j, plane};
}

/// Writes the quads of one slice across `Axis` straight into the arrays of a mesh that has room for them: quad k
/// takes vertices 4k to 4k + 3 and indices 6k to 6k + 5. The corners come as MaskRect::ToQuad gives them.
template <int Axis>
class QuadWriter {
 public:
  QuadWriter(Mesh& mesh, Slice slice)
      : _indices(mesh.SubMeshes[0].data()),
        _vertices(mesh.Vertices.data()),
        _normals(mesh.Normals.data()),
        _colors(mesh.Colors.data()),
        _uvs(mesh.Uvs[0].data()),
        _plane(float(slice.position + 1) - 0.5f) {}

  void Write(const MaskRect& rect, std::size_t k) {
    const int isBehind = rect.face.normal > 0;
    const auto first = std::uint32_t(4 * k);
    // Two indices to a word: the vertex numbers are far too small to carry from one into the other.
    const std::uint64_t firstTwice = first * std::uint64_t{0x100000001};
    const std::array<std::uint64_t, 3>& order = CornerPairs[isBehind];
    Put(_indices + 6 * k, std::array{order[0] + firstTwice, order[1] + firstTwice, order[2] + firstTwice});
    const float i = float(rect.i) - 0.5f, j = float(rect.j) - 0.5f;
    const float across = i + float(rect.width), up = j + float(rect.height);
    Vec3* vertex = _vertices + first;
    vertex[0] = InSlice<Axis>(_plane, i, j);
    vertex[1] = InSlice<Axis>(_plane, i, up);
    vertex[2] = InSlice<Axis>(_plane, across, j);
    vertex[3] = InSlice<Axis>(_plane, across, up);
    Put(_normals + first, SideNormals[isBehind]);
    Put(_uvs + first, CornerUvs);
    const Channels tint = TintOf(rect.face.color);
    Color* const colors = _colors + first;
    std::memcpy(static_cast<void*>(colors), &tint, sizeof(tint));
    std::memcpy(static_cast<void*>(colors + 1), &tint, sizeof(tint));
    std::memcpy(static_cast<void*>(colors + 2), &tint, sizeof(tint));
    std::memcpy(static_cast<void*>(colors + 3), &tint, sizeof(tint));
  }

 private:
  /// In one piece: element by element the copy would be a loop.
  template <class T, class From, std::size_t N>
  static void Put(T* to, const std::array<From, N>& from) {
    std::memcpy(static_cast<void*>(to), from.data(), sizeof(from));
  }

  /// The corners of the two triangles of sides -1 and +1, two to a word, the first in the low half, which comes
  /// first in memory.
  static_assert(std::endian::native == std::endian::little);
  static constexpr std::uint64_t Pair(std::uint32_t low, std::uint32_t high) { return std::uint64_t{high} << 32 | low; }
  static constexpr std::array<std::uint64_t, 3> CornerPairs[2]{{Pair(0, 3), Pair(1, 3), Pair(0, 2)},
                                                               {Pair(0, 1), Pair(3, 3), Pair(2, 0)}};
  static constexpr std::array<Vec2, 4> CornerUvs{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}};
  static constexpr Vec3 Outward = InSlice<Axis>(1, 0, 0), Inward = InSlice<Axis>(-1, 0, 0);
  static constexpr std::array<std::array<Vec3, 4>, 2> SideNormals{std::array{Outward, Outward, Outward, Outward},
                                                                  std::array{Inward, Inward, Inward, Inward}};

  std::uint32_t* _indices;
  Vec3 *_vertices, *_normals;
  Color* _colors;
  Vec2* _uvs;
  float _plane;
};

template <int Axis>
void WriteQuads(Mesh& mesh, Slice slice, std::span<const MaskRect> rects, std::size_t firstQuad) {
  QuadWriter<Axis> writer(mesh, slice);
  for (std::size_t k = 0; k < rects.size(); ++k) writer.Write(rects[k], firstQuad + k);
}

}  // namespace

void GreedyJob::Execute() {
  const FaceFinder faces(blocks, IsSpread());
  MakeRoom(faces);
  MergeFaces(faces);
  WriteMesh();
  if (cooking) cooked = std::make_shared<CookedMesh>(mesh, cooking->scale, cooking->findsSharpEdges);
}

/// Calls visit(slice number, the batch's slice mask, made by the first visit that needs it) for every slice that
/// shows a face, one batch on each worker.
template <class Visit>
void GreedyJob::ForSlicesByBatch(Visit&& visit) {
  ParallelFor(int(batchStarts.size()) - 1, [&](int batch) {
    std::optional<SliceMask> mask;
    for (int number = batchStarts[batch]; number < batchStarts[batch + 1]; ++number) {
      if (!firstFace.empty() && firstFace[number] == firstFace[number + 1]) continue;
      visit(number, mask);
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
  if (memory.rects.size() < room) GrowOnLargePages(memory.rects, room);
  quadCounts.assign(batchStarts.back(), 0);
  ForSlicesByBatch([&](int number, std::optional<SliceMask>& mask) {
    if (!mask) mask.emplace(blocks.Solid().Size());
    quadCounts[number] = mask->Sweep(faces, SliceOf(number, blocks.Size()), memory.rects.data() + firstFace[number]);
  });
}

void GreedyJob::WriteMesh() {
  std::vector<std::size_t> firstQuad(quadCounts.size() + 1, 0);
  std::partial_sum(quadCounts.begin(), quadCounts.end(), firstQuad.begin() + 1);
  const std::size_t count = firstQuad.back();
  mesh = std::make_shared<Mesh>();
  if (const MeshPtr recycled = std::move(memory.mesh)) TakeArrays(*recycled);
  GrowMesh(count);
  constexpr auto byAxis = std::array{WriteQuads<0>, WriteQuads<1>, WriteQuads<2>};
  ForSlicesByBatch([&](int number, std::optional<SliceMask>&) {
    const Slice slice = SliceOf(number, blocks.Size());
    const std::span rects(memory.rects.data() + firstFace[number], std::size_t(quadCounts[number]));
    byAxis[slice.axis](*mesh, slice, rects, firstQuad[number]);
  });
}

/// Fresh memory is filled with zeros as it grows, which for a large mesh takes longer than writing its quads: spread
/// over the workers, the arrays take as long as the largest alone.
void GreedyJob::GrowMesh(std::size_t quads) {
  mesh->SubMeshes.resize(1);
  const auto grow = [&](int array) {
    switch (array) {
      case 0:
        return GrowOnLargePages(mesh->SubMeshes[0], 6 * quads);
      case 1:
        return GrowOnLargePages(mesh->Vertices, 4 * quads);
      case 2:
        return GrowOnLargePages(mesh->Normals, 4 * quads);
      case 3:
        return GrowOnLargePages(mesh->Colors, 4 * quads);
      default:
        return GrowOnLargePages(mesh->Uvs[0], 4 * quads);
    }
  };
  constexpr int Arrays = 5;
  if (IsSpread()) return ParallelFor(Arrays, grow);
  for (int array = 0; array < Arrays; ++array) grow(array);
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
