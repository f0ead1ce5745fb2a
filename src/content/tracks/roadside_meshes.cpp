/*
 * Builds the pillars, lamps, flags and chevron signs of a roadside from lathed shafts, boxes and
 * single faces. Each maker sets a paint, adds the shapes that take it and then builds the mesh
 * under a name. Paint and placement stay in force on the builder until changed, so the order of
 * calls matters.
 */
#include "content/tracks/roadside_meshes.h"

#include "engine/geometry/mesh_builder.h"

namespace wd {
namespace {

void AddPost(MeshBuilder& mesh, float height, float radius) {
  const std::array<Vec2, 2> taper{{{radius, 0}, {radius * 0.6f, height}}};
  mesh.Lathe(taper, 4);
}

/// Light shines through cloth, so both sides are lit as if they leant back toward the sky.
void AddCloth(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c) {
  // Both windings share these three vertices, so the cloth shows from either side with the same
  // lighting. The upward part outweighs the face's own direction, which counts by half.
  const Vec3 normal = Axis::Up + Normalized(glm::cross(b - a, c - a)) * 0.5f;
  const std::uint32_t first = mesh.Vertex(a, normal), second = mesh.Vertex(b, normal), third = mesh.Vertex(c, normal);
  mesh.Indices(first, second, third);
  mesh.Indices(third, second, first);
}

}  // namespace

MeshPtr MakePillarMesh(const RoadPalette& palette) {
  constexpr int Sides = 6;
  // Shaft, collar and head meet at -3.4 and -2.2 with equal radii, so the outline has no step
  // where the paint changes.
  const std::array<Vec2, 2> shaft{{{PillarRadius, -PillarLength}, {PillarRadius, -3.4f}}};
  const std::array<Vec2, 2> collar{{{PillarRadius, -3.4f}, {PillarRadius, -2.2f}}};
  const std::array<Vec2, 3> head{{{PillarRadius, -2.2f}, {1.5f, -0.9f}, {0, 0.4f}}};
  MeshBuilder mesh;
  mesh.Painted(palette.Structure).Lathe(shaft, Sides, Shading::Flat).Lathe(head, Sides, Shading::Flat);
  mesh.Painted(palette.Accent).Lathe(collar, Sides, Shading::Flat);
  return mesh.Build("Pillar");
}

MeshPtr MakeLampMesh(const RoadPalette& palette) {
  constexpr float Height = 6.5f;
  MeshBuilder mesh;
  AddPost(mesh.Painted(palette.Structure), Height, 0.16f);
  // The arm reaches toward negative x, which is over the road for a mesh made for the right side.
  // The lamp box below is placed in the same tilted frame, so it hangs under the arm's far end.
  mesh.At({0, Height, 0}, Euler(0, 0, -12)).Box({-1, 0, 0}, {2.2f, 0.14f, 0.2f});
  mesh.Painted(palette.Lamp).Box({-1.75f, -0.08f, 0}, {1, 0.2f, 0.45f});
  return mesh.Build("Lamp");
}

MeshPtr MakeFlagMesh(const RoadPalette& palette, Color cloth) {
  constexpr float Height = 5;
  constexpr Vec3 Top{0, Height, 0}, Bottom{0, Height - 1.4f, 0}, Tip{2.3f, Height - 0.85f, -0.1f};
  constexpr Vec3 FoldTop{1.1f, Height - 0.35f, -0.45f}, FoldBottom{1.1f, Height - 1.15f, -0.3f};
  MeshBuilder mesh;
  AddPost(mesh.Painted(palette.Structure), Height, 0.1f);
  mesh.Painted(cloth);
  AddCloth(mesh, Bottom, Top, FoldTop);
  AddCloth(mesh, Bottom, FoldTop, FoldBottom);
  AddCloth(mesh, FoldBottom, FoldTop, Tip);
  return mesh.Build("Flag");
}

MeshPtr MakeChevronMesh(const RoadPalette& palette, float direction) {
  // Front lies 0.04 before the board's face at z = -0.1, so that the arrow is not buried in the
  // board.
  constexpr float Middle = 2, Half = 0.7f, Stroke = 0.6f, Front = -0.14f;
  MeshBuilder mesh;
  AddPost(mesh.Painted(palette.Structure), Middle, 0.09f);
  mesh.Painted(palette.Accent).Box({0, Middle, -0.05f}, {1.8f, 1.8f, 0.1f});
  // It is drawn pointing right; half a turn about z makes it point left.
  mesh.Painted(palette.SignArrow).At({0, Middle, Front}, Euler(0, 0, direction > 0 ? 0 : 180));
  constexpr float Back = -0.62f, Point = 0.05f;
  mesh.Quad({Point, 0, 0}, {Back, Half, 0}, {Back + Stroke, Half, 0}, {Point + Stroke, 0, 0});
  mesh.Quad({Back, -Half, 0}, {Point, 0, 0}, {Point + Stroke, 0, 0}, {Back + Stroke, -Half, 0});
  return mesh.Build("Chevron");
}

}  // namespace wd
