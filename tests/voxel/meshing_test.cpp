/*
 * Checks the mesh builders against a slow but plain reference and against properties that a
 * correct mesh must have. Grids, mostly random ones from a fixed sequence, go through
 * StartMeshDrawing; the tests then read either the merged rectangles with GetQuads or the finished
 * mesh with GetVoxelObject. ReferenceQuads gives the expected rectangles in their expected order,
 * and ExposedFaces the expected surface. Other tests follow the memory that passes from one
 * builder to the next through Recycle and TakeMemory, and end builders whose jobs may still be
 * running.
 */
#include <array>
#include <span>

#include "voxel/grids.h"
#include "voxel/meshing/mesh_builders.h"

namespace wd::Krumbel {
namespace {

// The options are passed on to StartMeshDrawing as they are, because the builders differ in the
// arguments they take: MeshBuilderSafe is started with the grid alone.
template <class Builder, class... Options>
MeshPtr MeshOf(const VoxelData& grid, Options... options) {
  Builder builder;
  builder.StartMeshDrawing(grid, options...);
  return builder.GetVoxelObject(false);
}

// Counts unit faces between a solid cell and an empty one. Cells outside the grid count as empty,
// so the outer sides of the grid are included: a single cell gives 6, two in a row give 10.
int ExposedFaces(const VoxelData& grid) {
  const auto isSolid = [&](IVec3 at) {
    return IsInside(at, grid.Size()) && grid.Blocks()[ToIndex(at, grid.Size())].active;
  };
  int faces = 0;
  for (int i = 0; i < CellCount(grid.Size()); ++i) {
    const IVec3 cell = To3D(i, grid.Size());
    for (IVec3 step : {IVec3{1, 0, 0}, IVec3{0, 1, 0}, IVec3{0, 0, 1}}) {
      if (isSolid(cell)) faces += !isSolid(cell + step) + !isSolid(cell - step);
    }
  }
  return faces;
}

/// The sweep cell by cell, as plainly as it can be written: the builders must find the same rectangles.
Quads ReferenceQuads(const VoxelData& grid) {
  const IVec3 dims = grid.Size();
  const auto solidAt = [&](IVec3 at) { return IsInside(at, dims) && grid.Blocks()[ToIndex(at, dims)].active; };
  Quads quads;
  for (int d = 0; d < 3; ++d) {
    // The two axes of the slice follow d in cyclic order: for d = 1 they are u = 2 and v = 0.
    // Another order would turn the corners of the quads and change the sequence in which they are
    // found.
    const int u = (d + 1) % 3, v = (d + 2) % 3;
    IVec3 x{0}, q{0};
    q[d] = 1;
    std::vector<TempBlock> mask(dims[u] * dims[v]);
    // The sweep starts one layer before the grid and ends with the last layer as the near one, so
    // the faces on both outer sides are found. A side of n cells has n + 1 planes.
    for (x[d] = -1; x[d] < dims[d];) {
      int n = 0;
      for (x[v] = 0; x[v] < dims[v]; ++x[v]) {
        for (x[u] = 0; x[u] < dims[u]; ++x[u], ++n) {
          const bool near = solidAt(x), far = solidAt(x + q);
          // Two solid or two empty cells have no face between them. Otherwise the colour comes
          // from the solid cell, and the normal is -1 if that is the near one and 1 if it is the
          // far one.
          if (near == far)
            mask[n] = {};
          else if (near)
            mask[n] = {grid.Blocks()[ToIndex(x, dims)].color, 0, -1};
          else
            mask[n] = {grid.Blocks()[ToIndex(x + q, dims)].color, 0, 1};
        }
      }
      // From here on x[d] is the number of the plane rather than of the near layer, and the
      // corners below are computed from it.
      ++x[d];
      n = 0;
      for (int j = 0; j < dims[v]; ++j) {
        for (int i = 0; i < dims[u];) {
          if (mask[n].normal == 0) {
            ++i, ++n;
            continue;
          }
          int w = 1, h = 1;
          while (i + w < dims[u] && mask[n + w].Equals(mask[n])) ++w;
          // The height grows by a row only if all w cells of that row match; a mismatch clears the
          // flag, which also keeps h from being raised. Width is settled first, so an L-shaped
          // area is split along u before v.
          for (bool grows = true; grows && j + h < dims[v]; grows && ++h) {
            for (int k = 0; k < w && grows; ++k) grows = mask[n + k + h * dims[u]].Equals(mask[n]);
          }
          x[u] = i, x[v] = j;
          Vec3 du{0}, dv{0};
          du[u] = float(w), dv[v] = float(h);
          // Cells are centred on whole coordinates, so their faces lie half a unit lower: the
          // first plane of the grid is at -0.5, and a single cell reaches from there to 0.5.
          const Vec3 base = Vec3{x} - 0.5f;
          quads.push_back({base, base + du, base + du + dv, base + dv, mask[n]});
          // The merged cells are cleared so that later rows do not start a second rectangle on
          // them.
          for (int l = 0; l < h; ++l) {
            for (int k = 0; k < w; ++k) mask[n + k + l * dims[u]] = {};
          }
          i += w, n += w;
        }
      }
    }
  }
  return quads;
}

template <class Builder, class... Options>
Quads QuadsOf(const VoxelData& grid, Options... options) {
  Builder builder;
  builder.StartMeshDrawing(grid, options...);
  return builder.GetQuads();
}

// The corners are whole numbers less a half, which floats hold exactly at these sizes, so no
// tolerance is needed.
bool IsSame(const MeshQuad& a, const MeshQuad& b) {
  return a.bottomLeft == b.bottomLeft && a.topLeft == b.topLeft && a.topRight == b.topRight &&
         a.bottomRight == b.bottomRight && a.mask.Equals(b.mask);
}

TEST(Meshing, EveryBuilderMergesTheFacesAsTheSweepDoesCellByCell) {
  RandomStream random(7);
  // Most grids are small and quick to scan; the last ten have sides of up to 70 cells, so that
  // rows longer than 64 cells can occur.
  for (int round = 0; round < 40; ++round) {
    const VoxelData grid = RandomGrid(random, round < 30 ? 9 : 70);
    const Quads expected = ReferenceQuads(grid);
    for (const Quads& quads :
         {QuadsOf<MeshBuilderSafe>(grid), QuadsOf<MeshBuilder>(grid, false), QuadsOf<MeshBuilder>(grid, true),
          QuadsOf<MeshBuilderParallel>(grid, false), QuadsOf<MeshBuilderParallel>(grid, true)}) {
      ASSERT_TRUE(std::ranges::equal(quads, expected, IsSame))
          << "a grid of " << grid.Size().x << "/" << grid.Size().y << "/" << grid.Size().z;
    }
  }
}

/// Meshing keeps to the box round the solid cells: its corner and its rows may lie anywhere in the words of the grid.
TEST(Meshing, SolidCellsFarIntoAGridMeshAsTheSweepDoesCellByCell) {
  const auto bar = [](IVec3 from, int length, std::uint32_t color) {
    return [=](IVec3 cell) -> std::uint32_t {
      const bool inBar = cell.y == from.y && cell.z == from.z && cell.x >= from.x && cell.x < from.x + length;
      return inBar ? color : 0;
    };
  };
  const VoxModel cases[]{
      // In turn: one cell deep inside a large grid, a row of 70 cells from x = 60 to 129, bands of
      // two rows with a gap after them and a colour per layer, and a block off the corner whose
      // colour changes every two cells.
      ModelOf({256, 8, 130}, bar({200, 3, 100}, 1, 1)), ModelOf({200, 3, 3}, bar({60, 1, 2}, 70, 2)),
      ModelOf({140, 70, 6}, [](IVec3 cell) { return std::uint32_t(cell.x >= 61 && cell.y % 3 != 0) * (cell.z + 1); }),
      ModelOf({5, 130, 66}, [](IVec3 cell) { return std::uint32_t(cell.y > 62 && cell.z > 1) * (cell.x / 2 + 1); })};
  for (const VoxModel& model : cases) {
    const VoxelData grid = GridOf(model);
    EXPECT_TRUE(std::ranges::equal(QuadsOf<MeshBuilderParallel>(grid, true), ReferenceQuads(grid), IsSame))
        << "a grid of " << grid.Size().x << "/" << grid.Size().y << "/" << grid.Size().z;
  }
}

TEST(Meshing, AllBuildersCoverExactlyTheExposedFaces) {
  RandomStream random;
  for (int round = 0; round < 30; ++round) {
    const VoxelData grid = RandomGrid(random, round < 25 ? 8 : 40);
    const MeshPtr mesh = MeshOf<MeshBuilderSafe>(grid);
    for (const MeshPtr& other : {MeshOf<MeshBuilder>(grid, false), MeshOf<MeshBuilder>(grid, true),
                                 MeshOf<MeshBuilderParallel>(grid, false), MeshOf<MeshBuilderParallel>(grid, true)}) {
      EXPECT_TRUE(other->Vertices == mesh->Vertices && other->Colors == mesh->Colors);
    }

    double area = 0;
    const Mesh::Triangles& corners = mesh->SubMeshes[0];
    for (std::size_t i = 0; i < corners.size(); i += 3) {
      const Vec3 a = mesh->Vertices[corners[i]], b = mesh->Vertices[corners[i + 1]], c = mesh->Vertices[corners[i + 2]];
      const Vec3 outward = glm::cross(b - a, c - a);
      area += glm::length(outward) / 2;
      // The centre of a triangle lies inside its quad. Half a unit against the normal leads to the
      // layer of cells behind the face, and rounding gives a cell that the quad covers, whose
      // colour the corner must show.
      const IVec3 behind{glm::round((a + b + c) / 3.0f - Normalized(outward) / 2.0f)};
      ASSERT_THAT(mesh->Normals[corners[i]], IsNear(Normalized(outward), 1e-5f));
      ASSERT_EQ(mesh->Colors[corners[i]], grid.Blocks().at(ToIndex(behind, grid.Size())).Tint());
    }
    // The sides of a quad are whole numbers, so the triangle areas are whole or half numbers and
    // add up without rounding. Overlapping or missing quads would change the sum.
    EXPECT_EQ(area, ExposedFaces(grid));
  }
}

// The index format is left out on purpose: the recycled rebuilds ask for 32-bit indices, while
// MeshOf does not.
bool HasSameArrays(const Mesh& a, const Mesh& b) {
  return a.Vertices == b.Vertices && a.Normals == b.Normals && a.Colors == b.Colors && a.Uvs[0] == b.Uvs[0] &&
         a.SubMeshes == b.SubMeshes;
}

/// Each rebuild writes into the memory of the mesh before the last, as an object's rebuilds do.
TEST(Meshing, ARebuildInRecycledMemoryGivesTheMeshOfAFreshOne) {
  RandomStream random(3);
  MeshPtr shown, retired;
  MeshingMemory spare;
  for (int round = 0; round < 12; ++round) {
    const VoxelData grid = RandomGrid(random, round % 3 == 0 ? 30 : 12);
    const Vec3* recycledVertices = retired ? retired->Vertices.data() : nullptr;
    const std::size_t room = retired ? retired->Vertices.capacity() : 0;
    MeshBuilder builder;
    spare.mesh = std::move(retired);
    builder.Recycle(std::exchange(spare, {}));
    builder.StartMeshDrawing(grid, true);
    MeshPtr mesh = builder.GetVoxelObject(true);
    spare = builder.TakeMemory();

    ASSERT_TRUE(HasSameArrays(*mesh, *MeshOf<MeshBuilder>(grid, true))) << "round " << round;
    // Capacity, not the size of the old mesh, decides: a mesh that fits must stay at the same
    // address. In the first two rounds nothing has been retired yet, so the room is 0.
    if (mesh->Vertices.size() <= room) {
      EXPECT_EQ(mesh->Vertices.data(), recycledVertices) << "round " << round;
    }
    // The new mesh becomes the shown one and the previous one is retired, so round 2 writes into
    // the mesh of round 0. A mesh in view is never the one written to.
    retired = std::exchange(shown, std::move(mesh));
  }
}

/// A grid with more surface than the one before, but fewer quads, still writes into the recycled mesh.
TEST(Meshing, ARebuildWithMoreSurfaceButFewerQuadsKeepsTheRecycledMesh) {
  RandomStream random(5);
  MeshBuilderSafe first, second;
  // No cell is empty, as the colours run from 1 to 3. The 600 unit faces barely merge, while the
  // block of 16 below has 1536 unit faces but merges them into 6 quads.
  first.StartMeshDrawing(GridOf(ModelOf(IVec3{10}, [&](IVec3) { return random.Range(1, 4); })));
  MeshingMemory spare{first.GetVoxelObject(true)};
  spare.rects = first.TakeMemory().rects;
  const Vec3* recycledVertices = spare.mesh->Vertices.data();

  second.Recycle(std::move(spare));
  second.StartMeshDrawing(GridOf(Block(IVec3{16})));
  const MeshPtr mesh = second.GetVoxelObject(true);
  EXPECT_EQ(mesh->Vertices.size(), 24);
  EXPECT_EQ(mesh->Vertices.data(), recycledVertices);
}

// Four cells of different colours in a row give 4 * 4 sides and 2 ends, 18 quads. In the chequered
// cube of 18, half of the 5832 cells are solid with 6 free faces each, which makes 17496. Four
// corners per quad pass the 65536 that 16-bit indices can address once there are more than 16384
// quads.
TEST(Meshing, MergesEqualFacesAndWidensItsIndicesWhenItMust) {
  const std::pair<VoxModel, std::size_t> cases[]{
      {Block({1, 1, 1}), 6},
      {Block({9, 5, 7}), 6},
      {ModelOf({4, 1, 1}, [](IVec3 cell) { return cell.x + 1; }), 18},
      {ModelOf(IVec3{18}, [](IVec3 cell) { return (cell.x + cell.y + cell.z) % 2; }), 3 * 18 * 18 * 18}};
  for (const auto& [model, quads] : cases) {
    const MeshPtr mesh = MeshOf<MeshBuilderSafe>(GridOf(model));
    EXPECT_EQ(mesh->Vertices.size(), 4 * quads);
    EXPECT_EQ(mesh->LocalBounds().Min, Vec3{-0.5f});
    EXPECT_EQ(mesh->Format == IndexFormat::UInt32, quads > 16384);
  }
}

TEST(Meshing, EachQuadTakesFourCornersInOrderWithItsUvsAndTwoTrianglesFacingItsSide) {
  RandomStream random(13);
  for (int round = 0; round < 6; ++round) {
    const VoxelData grid = RandomGrid(random, 7);
    const Quads quads = QuadsOf<MeshBuilderSafe>(grid);
    for (const bool use32BitInt : {false, true}) {
      MeshBuilderSafe builder;
      builder.StartMeshDrawing(grid);
      const MeshPtr mesh = builder.GetVoxelObject(use32BitInt);
      EXPECT_EQ(mesh->Format == IndexFormat::UInt32, use32BitInt);
      ASSERT_EQ(mesh->Vertices.size(), 4 * quads.size());
      ASSERT_EQ(mesh->SubMeshes[0].size(), 6 * quads.size());
      for (std::size_t k = 0; k < quads.size(); ++k) {
        const MeshQuad& quad = quads[k];
        const auto b = std::uint32_t(4 * k);
        EXPECT_TRUE(std::ranges::equal(std::span(mesh->Vertices).subspan(b, 4),
                                       std::array{quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topRight}));
        EXPECT_TRUE(std::ranges::equal(std::span(mesh->Uvs[0]).subspan(b, 4),
                                       std::array{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}}));
        // A normal of -1 wraps to the largest unsigned value, and the sums below wrap back. For 1
        // the indices are b, b+1, b+3 and b+3, b+2, b; for -1 they are b, b+3, b+1 and b+3, b,
        // b+2, the opposite winding.
        const auto m = std::uint32_t(quad.mask.normal);
        EXPECT_TRUE(std::ranges::equal(std::span(mesh->SubMeshes[0]).subspan(6 * k, 6),
                                       std::array{b, b + 2 - m, b + 2 + m, b + 3, b + 1 + m, b + 1 - m}))
            << k;
      }
    }
  }
}

TEST(Meshing, ABuilderMayGoWhileItsJobRuns) {
  const VoxelData grid = GridOf(Block(IVec3{48}));
  // One builder is destroyed at the end of the test with its job possibly still running. The other
  // is disposed twice: the second call must do no harm, and the builder then counts as completed
  // and has no quads.
  MeshBuilderParallel dropped, disposed;
  dropped.StartMeshDrawing(grid, true);
  disposed.StartMeshDrawing(grid, true);
  disposed.Dispose();
  disposed.Dispose();
  EXPECT_TRUE(disposed.IsCompleted() && disposed.GetQuads().empty());
}

}  // namespace
}  // namespace wd::Krumbel
