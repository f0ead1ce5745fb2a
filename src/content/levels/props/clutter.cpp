/*
 * Builds cones, crates and barrels as separate light rigid bodies on the debris layer. Each
 * function draws a mesh that stands on y = 0 and hands it to AddLoose, which fits a box collider
 * to the mesh's bounds.
 */
#include "content/layers.h"
#include "content/levels/props/props.h"
#include "engine/physics/rigid_body.h"

// Light things that a car scatters without being slowed or hurt.
namespace wd::Levels {
namespace {

constexpr float CrateSide = 1.2f;  // m

Object& AddLoose(Object& parent, Vec3 position, MeshPtr look, float mass) {
  Object& thing = parent.AddChild(look->Name, position);
  thing.Layer = Layers::Debris;
  // The bounds must be read before the next line moves the mesh pointer away.
  AddBoxCollider(thing, look->LocalBounds().Center(), look->LocalBounds().Size()).Bounciness = 0.1f;
  thing.Add<MeshRenderer>(std::move(look));
  thing.Add<RigidBody>().Mass = mass;
  return thing;
}

MeshPtr MakeCrate(Color wood) {
  // Out is 0.52, which puts the battens' outer faces at 0.6, half the crate's side. The inner box
  // reaches 0.56, so they stand 0.04 proud of it.
  constexpr float Batten = 0.16f, Out = (CrateSide - Batten) / 2;
  MeshBuilder mesh;
  mesh.At({0, CrateSide / 2, 0}).Painted(wood).Box({}, Vec3{CrateSide - 0.08f}).Painted(Shaded(wood, 0.72f));
  for (const float side : {-Out, Out}) {
    mesh.Box({0, side, 0}, {CrateSide, Batten, CrateSide});
    for (const float z : {-Out, Out}) mesh.Box({side, 0, z}, {Batten, CrateSide - 2 * Batten, Batten});
  }
  return mesh.Build("Crate");
}

}  // namespace

void AddCone(const Prop& prop) {
  const Color orange = prop.Paint(Rgb(0xff6a1a));
  MeshBuilder mesh;
  mesh.Painted(orange).Box({0, 0.04f, 0}, {0.7f, 0.08f, 0.7f}).Cylinder({0, 0.08f, 0}, {0, 1, 0}, 0.28f, 0.05f, 8);
  // The cone's own radius is about 0.188 at 0.45 m and 0.125 at 0.7 m, so the band lies just
  // outside it and stays visible.
  mesh.Painted(Colors::White).Cylinder({0, 0.45f, 0}, {0, 0.7f, 0}, 0.2f, 0.137f, 8);
  AddLoose(prop.Root, {}, mesh.Build("Cone"), 3);
}

/// A pyramid of them, "stack" high.
void AddCrate(const Prop& prop) {
  const int rows = prop.Node.Has("stack") ? int(prop.Node["stack"].Within(1, 6)) : 1;
  const MeshPtr crate = MakeCrate(prop.Paint(prop.Level.Paint.Plank));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < rows - row; ++column) {
      // Centres each row: three crates stand at -1.32, 0 and 1.32 m, and the two above at -0.66
      // and 0.66, over the gaps.
      const float x = (float(column) - float(rows - row - 1) / 2) * CrateSide * 1.1f;
      AddLoose(prop.Root, {x, float(row) * CrateSide, 0}, crate, 5);
    }
  }
}

void AddBarrel(const Prop& prop) {
  MeshBuilder mesh;
  mesh.Painted(prop.Paint(prop.Level.Paint.Pipe)).Cylinder({}, {0, 1.3f, 0}, 0.45f, 0.45f, 10);
  mesh.Painted(Colors::White).Cylinder({0, 0.5f, 0}, {0, 0.8f, 0}, 0.47f, 0.47f, 10);
  AddLoose(prop.Root, {}, mesh.Build("Barrel"), 6);
}

}  // namespace wd::Levels
