/*
 * Builds a car's visible body from subdivided boxes and cylinders with fixed measures. GridBox
 * makes the meshes, AddPiece hangs each one on a new child object, and BuildCarBody collects the
 * resulting renderers, along with hulls, extent and anchor points, in a CarBody. Panels hang from
 * the car; the glass and lamps hang from the shell, so the shell must be made first.
 */
#include "content/cars/car_body.h"

#include "engine/geometry/mesh_builder.h"

namespace wd {
namespace {

// Faces share no vertices, so each keeps its own flat normal and the edges stay sharp. The grid
// gives dents vertices to move.
MeshPtr GridBox(Vec3 center, Vec3 size, Color paint, float cell = 0.15f) {
  MeshBuilder mesh;
  mesh.Paint = paint;
  for (int face = 0; face < 6; ++face) {
    const int axis = face % 3;
    const float side = face < 3 ? 1 : -1;
    // Swapping u and v on the negative faces keeps their triangles facing outwards too.
    const int u = (axis + (face < 3 ? 1 : 2)) % 3, v = (axis + (face < 3 ? 2 : 1)) % 3;
    // One more than the whole cells that fit, so a step is shorter than `cell` and never zero in
    // number: 1.7 / 0.15 gives 12 columns.
    const int columns = int(size[u] / cell) + 1, rows = int(size[v] / cell) + 1;
    for (int i = 0; i <= columns; ++i) {
      for (int j = 0; j <= rows; ++j) {
        Vec3 at, normal;
        normal[axis] = side;
        at[axis] = side / 2;
        at[u] = float(i) / float(columns) - 0.5f;
        at[v] = float(j) / float(rows) - 0.5f;
        const auto index = mesh.Vertex(center + at * size, normal);
        // A quad reaches back one row and one column, or rows + 1 vertices, so the first of either
        // has none to close.
        if (i == 0 || j == 0) continue;
        mesh.Indices(index - rows - 2, index - 1, index);
        mesh.Indices(index - rows - 2, index, index - rows - 1);
      }
    }
  }
  return mesh.Build();
}

// `center` is in the parent's space. Taking `origin` off it puts the object's pivot at the hinge:
// the bonnet's mesh centre lies 0.53 ahead of its own.
MeshRenderer* AddPiece(Object& parent, std::string name, Vec3 origin, Vec3 center, Vec3 size, Color paint) {
  return &parent.AddChild(std::move(name), origin).Add<MeshRenderer>(GridBox(center - origin, size, paint));
}

}  // namespace

CarBody BuildCarBody(Object& car, const DataNode&) {
  using enum CarBody::PanelKind;
  const Color paint = Rgb(0xe8442e), trim = Rgb(0x30343c);
  CarBody body;
  body.Shell = AddPiece(car, "Shell", {}, {0, 0.55f, 0}, {1.7f, 0.6f, 3.9f}, paint);
  const auto panel = [&](CarBody::PanelKind kind, Vec3 hinge, Vec3 axis, Vec3 center, Vec3 size, Color color) {
    body.Panels.push_back({kind, AddPiece(car, "Panel", hinge, center, size, color), axis});
  };
  // The axis signs follow the side of the hinge on which the panel lies. The bonnet reaches
  // forwards from its hinge and the boot backwards, so they need opposite turns to rise.
  panel(Bonnet, {0, 0.87f, 0.85f}, -Axis::Right, {0, 0.87f, 1.38f}, {1.5f, 0.04f, 1.05f}, paint);
  panel(Boot, {0, 0.87f, -1.4f}, Axis::Right, {0, 0.87f, -1.66f}, {1.5f, 0.04f, 0.5f}, paint);
  panel(LeftDoor, {-0.87f, 0.6f, 0.75f}, Axis::Up, {-0.87f, 0.6f, 0.15f}, {0.04f, 0.55f, 1.2f}, paint);
  panel(RightDoor, {0.87f, 0.6f, 0.75f}, -Axis::Up, {0.87f, 0.6f, 0.15f}, {0.04f, 0.55f, 1.2f}, paint);
  panel(FrontBumper, {0.8f, 0.4f, 2}, Axis::Forward, {0, 0.4f, 2}, {1.7f, 0.25f, 0.12f}, trim);
  panel(RearBumper, {0.8f, 0.4f, -2}, Axis::Forward, {0, 0.4f, -2}, {1.7f, 0.25f, 0.12f}, trim);
  const MaterialPtr dull = MakeMaterial({.Tint = Rgb(0x808080)});
  body.Panes = {
      {AddPiece(body.Shell->Owner(), "Glass", {}, {0, 1.12f, -0.3f}, {1.45f, 0.55f, 2.1f}, Rgb(0x7fb5d5)), dull}};
  for (const float z : {1.96f, -1.96f}) {
    body.Lamps.push_back({z > 0 ? CarBody::LampKind::Head : CarBody::LampKind::Brake,
                          AddPiece(body.Shell->Owner(), "Lamp", {}, {0, 0.72f, z}, {1.4f, 0.1f, 0.04f}, Colors::White),
                          MakeMaterial({.Emission = Rgb(0xff8040)}), dull});
  }
  body.WheelRadius = 0.34f;
  body.WheelWidth = 0.24f;
  for (int i = 0; i < 4; ++i) {
    // Odd indices are right and the first two front, the order CarBody::Wheels promises. The hub's
    // height equals the radius, so the tyre touches the road at y = 0.
    const Vec3 hub{i % 2 ? 0.78f : -0.78f, 0.34f, i < 2 ? 1.25f : -1.25f};
    Object& view = car.AddChild("Wheel view", hub);
    view.AddChild("Tyre").Add<MeshRenderer>(
        MeshBuilder{}.Painted(trim).Cylinder({-0.12f, 0, 0}, {0.12f, 0, 0}, 0.34f, 0.34f).Build());
    body.Wheels[i] = {hub, &view};
  }
  // A cell of 9 m exceeds every side, so each face is a single quad and a hull has just eight
  // distinct points.
  body.Hulls = {GridBox({0, 0.55f, 0}, {1.74f, 0.6f, 4.1f}, paint, 9),
                GridBox({0, 1.1f, -0.3f}, {1.45f, 0.6f, 2.1f}, paint, 9)};
  // Reaches the outer faces of the doors, 0.87 + 0.02, and of the bumpers, 2 + 0.06.
  body.Extent = {{-0.89f, 0, -2.06f}, {0.89f, 1.4f, 2.06f}};
  body.EngineBay = {0, 0.65f, 1.35f};
  body.DriverEye = {-0.35f, 1.15f, 0};
  body.Exhausts = {{0.5f, 0.3f, -2}};
  return body;
}

}  // namespace wd
