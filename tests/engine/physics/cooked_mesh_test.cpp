/*
 * Checks that a cooked shape is handed out for nothing but the mesh, revision, scale and flag it
 * was built with, and that a collider given one loses no triangles. Scattered and Tiles both write
 * three fresh vertices per triangle, and the ray test relies on this when it walks the vertices in
 * threes. Each scale gets its own collider, which is destroyed before the next is made.
 */
#include "engine/physics/cooked_mesh.h"

#include <numeric>
#include <random>

#include "engine/core/random.h"
#include "support/physics_test.h"

namespace wd {
namespace {

/// Random triangles in no spatial order; half of them lie flat across an axis, as voxel faces do.
MeshPtr Scattered(RandomStream& random, int count) {
  auto mesh = std::make_shared<Mesh>();
  Mesh::Triangles& indices = mesh->SubMeshes.emplace_back();
  for (int triangle = 0; triangle < count; ++triangle) {
    const Vec3 center{random.Range(-20.0f, 20.0f), random.Range(-5.0f, 5.0f), random.Range(-20.0f, 20.0f)};
    // Even triangles get a zero offset on one axis, so their three corners share a coordinate and
    // their bounds have no thickness there.
    const int flatAxis = triangle % 2 == 0 ? random.Range(0, 3) : -1;
    for (int corner = 0; corner < 3; ++corner) {
      Vec3 offset{random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f)};
      if (flatAxis >= 0) offset[flatAxis] = 0;
      indices.push_back(std::uint32_t(mesh->Vertices.size()));
      mesh->Vertices.push_back(center + offset);
    }
  }
  return mesh;
}

TEST(CookedMesh, ServesOnlyTheMeshRevisionAndScaleItWasMadeFor) {
  RandomStream random;
  // The clone has equal geometry, so refusing it shows that the mesh itself must match, not just
  // its contents.
  const MeshPtr mesh = Scattered(random, 10), other = Clone(*mesh);
  const CookedMesh cooked(mesh, Vec3{2}, true);
  EXPECT_TRUE(cooked.ShapeFor(*mesh, Vec3{2}, true));
  EXPECT_FALSE(cooked.ShapeFor(*other, Vec3{2}, true));
  EXPECT_FALSE(cooked.ShapeFor(*mesh, Vec3{1}, true));
  EXPECT_FALSE(cooked.ShapeFor(*mesh, Vec3{2}, false));
  // No vertex moves here: the new revision alone must make the cooked shape stale.
  mesh->MarkChanged();
  EXPECT_FALSE(cooked.ShapeFor(*mesh, Vec3{2}, true));
  EXPECT_FALSE(CookedMesh(std::make_shared<Mesh>(), Vec3{1}, true).ShapeFor(Mesh{}, Vec3{1}, true));
}

using CookedColliderTest = PhysicsTest;

/// Flat triangles over the cells of a square, at random heights, listed in random order.
MeshPtr Tiles(RandomStream& random, int side) {
  std::vector<int> cells(side * side);
  std::iota(cells.begin(), cells.end(), 0);
  std::ranges::shuffle(cells, std::mt19937(7));
  auto mesh = std::make_shared<Mesh>();
  Mesh::Triangles& indices = mesh->SubMeshes.emplace_back();
  for (int cell : cells) {
    // With a side of 40, cell 85 lies at x = 5, z = 2.
    const Vec3 corner{float(cell % side), random.Range(-5.0f, 5.0f), float(cell / side)};
    // Legs of 0.9 in cells of 1 leave gaps, so a ray through one tile's middle cannot touch its
    // neighbour. This corner order turns the faces up, towards the rays.
    for (Vec3 offset : {Vec3{0}, Vec3{0, 0, 0.9f}, Vec3{0.9f, 0, 0}}) {
      indices.push_back(std::uint32_t(mesh->Vertices.size()));
      mesh->Vertices.push_back(corner + offset);
    }
  }
  return mesh;
}

/// A ray dropped onto the middle of each tile must find it: a tree that lost a triangle would let it through.
TEST_F(CookedColliderTest, ARayFindsEveryTriangleOfACookedCollider) {
  RandomStream random(9);
  const MeshPtr mesh = Tiles(random, 40);
  // The last scale mirrors x, which reverses the winding of the triangles; the rays must hit all
  // the same.
  for (Vec3 scale : {Vec3{1}, Vec3{1.5f, 0.5f, 1}, Vec3{-1, 1, 1}}) {
    auto& cooked = Object::Create("Cooked").Add<MeshCollider>();
    cooked.Owner().SetLocalScale(scale);
    cooked.SharedMesh = mesh;
    cooked.Cooked = std::make_shared<CookedMesh>(mesh, scale, true);
    RunSteps(1);
    for (std::size_t first = 0; first < mesh->Vertices.size(); first += 3) {
      const Vec3 middle = (mesh->Vertices[first] + mesh->Vertices[first + 1] + mesh->Vertices[first + 2]) / 3.0f;
      // Unscaled middles lie between -5 and 5, so a ray starts at 15 or higher, above all the
      // tiles, and meets its own after exactly 20.
      const auto hit = Physics::Raycast(middle * scale + Vec3{0, 20, 0}, -Axis::Up, 40);
      ASSERT_TRUE(hit && hit->Other.Get() == &cooked) << "tile " << first / 3;
      EXPECT_NEAR(hit->Distance, 20, 1e-4f);
    }
    cooked.Owner().Destroy();
    RunSteps(1);
  }
}

}  // namespace
}  // namespace wd
