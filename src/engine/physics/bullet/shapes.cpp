/*
 * Builds the library's shapes from the engine's colliders, and measures bounds for both. World
 * scale goes into the dimensions of each shape, and a shape built around its own middle comes with
 * the scaled offset of that middle. Mesh colliders become a hull of few points or a triangle
 * shape, which is taken from the cooked data when that has one. A collider that cannot be built
 * gives an empty shape, so callers must check for it.
 */
#include "engine/physics/bullet/shapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include <glm/gtx/component_wise.hpp>

#include "engine/physics/bullet/triangle_shape.h"
#include "engine/physics/cooked_mesh.h"

namespace wd {
namespace {

constexpr float HullMargin = 0.015f;  // m
// Also the most points that a hull can have, so it must not exceed the room for corners in
// `PieceOnMesh`, which is 64.
constexpr int HullDirections = 48;

/// The first of the vertices that sticks out farthest along the direction.
Vec3 Farthest(const std::vector<Vec3>& vertices, Vec3 direction) {
  // There must be at least one vertex.
  Vec3 farthest = vertices.front();
  float reach = glm::dot(farthest, direction);
  for (const Vec3& vertex : vertices) {
    if (const float along = glm::dot(vertex, direction); along > reach) {
      farthest = vertex;
      reach = along;
    }
  }
  return farthest;
}

/// Each vertex once, where it first appears: a mesh repeats a corner for each face that meets there.
std::vector<Vec3> Distinct(const std::vector<Vec3>& vertices) {
  // Bits rather than values, so that equality agrees with the hash: 0 and -0 are equal as floats
  // but would hash apart. Both are kept here, and `MakeHull`, which compares values, drops the
  // second.
  const auto bits = [](Vec3 vertex) {
    std::array<std::uint32_t, 3> all{};
    std::memcpy(all.data(), &vertex.x, sizeof(all));
    return all;
  };
  const auto hash = [&](Vec3 vertex) {
    const auto [x, y, z] = bits(vertex);
    return std::size_t(x) * 73856093u ^ std::size_t(y) * 19349663u ^ std::size_t(z) * 83492791u;
  };
  const auto same = [&](Vec3 a, Vec3 b) { return bits(a) == bits(b); };
  std::unordered_set<Vec3, decltype(hash), decltype(same)> seen(vertices.size(), hash, same);
  std::vector<Vec3> distinct;
  for (const Vec3& vertex : vertices) {
    if (seen.insert(vertex).second) distinct.push_back(vertex);
  }
  return distinct;
}

/// The vertices that stick out farthest in directions spread evenly over the sphere. Where several do, the first.
std::vector<Vec3> Outermost(const std::vector<Vec3>& all, Vec3 extents) {
  // A small mesh goes through whole, repeats included; `MakeHull` drops them.
  if (all.size() <= HullDirections) return all;
  const std::vector<Vec3> vertices = Distinct(all);
  std::vector<Vec3> outermost;
  for (int i = 0; i < HullDirections; ++i) {
    // A spiral by the golden angle, about 2.4 radians a step, with heights at even steps from
    // 47/48 down to -47/48, so that each direction stands for an equal share of the sphere.
    const float height = 1 - (2 * float(i) + 1) / HullDirections, turn = float(i) * Pi * (3 - std::sqrt(5.0f));
    const float radius = std::sqrt(1 - height * height);
    // Stretched to the mesh's proportions, or a thin panel would be sampled on its two flat sides alone.
    const Vec3 direction = Vec3{radius * std::cos(turn), height, radius * std::sin(turn)} / (extents + 0.01f);
    // The direction is no longer a unit, which does no harm, as reaches are compared only along
    // the same one. The 0.01 keeps a flat mesh from dividing by zero. One vertex may win for
    // several directions, so the list can hold repeats.
    outermost.push_back(Farthest(vertices, direction));
  }
  return outermost;
}

Shape MakeHull(const Mesh& mesh, Vec3 scale) {
  const Vec3 center = mesh.LocalBounds().Center();
  auto hull = std::make_unique<btConvexHullShape>();
  std::vector<Vec3> added;
  for (Vec3 vertex : Outermost(mesh.Vertices, mesh.LocalBounds().Extents())) {
    if (std::ranges::find(added, vertex) != added.end()) continue;
    added.push_back(vertex);
    // False puts off the update of the hull's bounds, which is done once below, after the margin
    // is set, because the bounds include it.
    hull->addPoint(ToBullet((vertex - center) * scale), false);
  }
  hull->setMargin(HullMargin);
  hull->recalcLocalAabb();
  return {std::move(hull), center * scale};
}

Shape MakeCapsule(const CapsuleCollider& capsule, Vec3 scale) {
  const Vec3 size = glm::abs(scale);
  // The radius follows the larger scale across the axis, the height the scale along it. The
  // library's height leaves out the round ends: radius 0.5 and height 2 along y, scaled by (1, 2,
  // 3), give a radius of 1.5 and a shaft of 4 - 3 = 1. A capsule shorter than its width gets a
  // shaft of 0, a sphere.
  const float radius = capsule.Radius * std::max(size[(capsule.Direction + 1) % 3], size[(capsule.Direction + 2) % 3]);
  const float shaft = std::max(0.0f, capsule.Height * size[capsule.Direction] - 2 * radius);
  const Vec3 center = capsule.Center * scale;
  if (capsule.Direction == 0) return {std::make_unique<btCapsuleShapeX>(radius, shaft), center};
  if (capsule.Direction == 2) return {std::make_unique<btCapsuleShapeZ>(radius, shaft), center};
  return {std::make_unique<btCapsuleShape>(radius, shaft), center};
}

Shape MakeMeshShape(const MeshCollider& collider, Vec3 scale, bool mustBeConvex) {
  const Mesh* mesh = collider.SharedMesh.get();
  if (!mesh || mesh->Vertices.empty()) return {};
  // This comes before the count of triangles, since a hull needs only vertices.
  if (mustBeConvex || collider.Convex) return MakeHull(*mesh, scale);
  if (mesh->TriangleCount() == 0) return {};
  // A null from the cooked data falls through to building the shape here, with the same scale and
  // the same choice of cooking.
  if (auto cooked = collider.Cooked ? collider.Cooked->ShapeFor(*mesh, scale, !collider.FastCooking) : nullptr) {
    return {std::move(cooked)};
  }
  return {std::make_unique<TriangleShape>(*mesh, scale, !collider.FastCooking)};
}

}  // namespace

Shape MakeShape(const Collider& collider, bool mustBeConvex) {
  const Vec3 scale = collider.Owner().WorldScale();
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    // The library takes half sizes, and a mirrored scale must not make them negative; the center
    // keeps the sign, so it moves to the mirrored side.
    return {std::make_unique<btBoxShape>(ToBullet(glm::abs(box->Size * scale) / 2.0f)), box->Center * scale};
  }
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    // A sphere stays round under uneven scale by taking the largest: radius 0.5 scaled by (1, -3,
    // 2) becomes 1.5.
    return {std::make_unique<btSphereShape>(sphere->Radius * glm::compMax(glm::abs(scale))), sphere->Center * scale};
  }
  if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) return MakeCapsule(*capsule, scale);
  if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) return MakeMeshShape(*mesh, scale, mustBeConvex);
  const auto* terrain = dynamic_cast<const TerrainCollider*>(&collider);
  // A terrain has no convex form here, and fewer than two samples a side make no cell.
  if (!terrain || !terrain->Data || terrain->Data->Resolution < 2 || mustBeConvex) return {};
  return {std::make_unique<TriangleShape>(*terrain->Data->ToMesh(), scale, false)};
}

// Measured from the collider's own fields, before any world scale, so no library margin is in it.
Bounds LocalBoundsOf(const Collider& collider) {
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
    return Bounds::Around(box->Center, glm::abs(box->Size));
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    return Bounds::Around(sphere->Center, Vec3{2 * sphere->Radius});
  }
  if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    Vec3 size{2 * capsule->Radius};
    // Never shorter than it is wide: radius 0.5 and height 0.6 give a length of 1.
    size[capsule->Direction] = std::max(capsule->Height, size.x);
    return Bounds::Around(capsule->Center, size);
  }
  if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider); mesh && mesh->SharedMesh) {
    return mesh->SharedMesh->LocalBounds();
  }
  const auto* terrain = dynamic_cast<const TerrainCollider*>(&collider);
  // A terrain spans from its origin corner to its size, not around a center. A mesh collider
  // without a mesh also ends here, with default bounds.
  return terrain && terrain->Data ? Bounds{{}, terrain->Data->Size} : Bounds{};
}

// The transform chooses the space of the answer: the identity gives the shape's own. The library's
// convex shapes include their margin in this box.
Bounds BoundsOf(const btCollisionShape& shape, const btTransform& transform) {
  btVector3 min, max;
  shape.getAabb(transform, min, max);
  return {FromBullet(min), FromBullet(max)};
}

}  // namespace wd
