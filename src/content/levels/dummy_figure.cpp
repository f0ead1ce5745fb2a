/*
 * Builds a jointed figure out of simple solids. Each shape function models one bone round its
 * joint, at the size of a 1.8 m figure, and AddBone scales it, hangs it below its parent and
 * enters it in the ragdoll. AddDummyFigure calls these from the pelvis outwards, so a parent is in
 * the ragdoll's list before its children, and hands the arms and legs to the walk as well.
 */
#include "content/levels/dummy_figure.h"

#include "content/levels/props/shapes.h"
#include "engine/physics/collider.h"

namespace wd::Levels {
namespace {

// The figure is drawn up 1.8 m tall.
constexpr float Scale = DummyHeight / 1.8f;
constexpr Color Shell = Rgb(0xff9d14), Pale = Rgb(0xffe53b);
constexpr int Sides = 12;

using Limits = std::array<JointLimits, 3>;

/// The quartered disc by which test cameras follow a body, facing `normal`.
void AddMark(MeshBuilder& mesh, Vec3 center, Vec3 normal, float radius) {
  const Quat facing = LookRotation(normal);
  const auto rim = [&](int i, float size) { return center + facing * Euler(0, 0, float(i) * 30) * Vec3{size, 0, 0}; };
  // The pale triangles lie 3 mm above the dark disc, as faces in the same plane would flicker.
  const Vec3 lift = normal * 0.003f;
  mesh.Painted(Charcoal).Cylinder(center - normal * 0.03f, center, radius * 1.15f, radius * 1.15f, Sides);
  for (int i = 0; i < 12; ++i) {
    // Each quarter is three triangles of 30 degrees. Only 3 to 5 and 9 to 11 are painted; the dark
    // disc shows through in the other two quarters.
    if (i / 3 % 2) mesh.Painted(Pale).Triangle(center + lift, rim(i, radius) + lift, rim(i + 1, radius) + lift);
  }
}

/// A dark ball joint, and a shell that hangs from it, swelling and then narrowing.
MeshBuilder Limb(float length, float top, float bottom) {
  // The outline runs from the bottom up, at negative heights because the joint is the origin and
  // the limb hangs below it.
  const Vec2 profile[]{{0, -length + 0.03f},
                       {bottom, -length + 0.04f},
                       {top * 1.05f, -length * 0.35f},
                       {top * 0.95f, -0.045f},
                       {0, -0.03f}};
  MeshBuilder mesh;
  mesh.Painted(Charcoal).Ellipsoid({}, Vec3{top * 0.92f}, 10);
  mesh.Painted(Shell).Lathe(profile, Sides);
  return mesh;
}

MeshBuilder Pelvis() {
  MeshBuilder mesh;
  mesh.Painted(Shell).Ellipsoid({}, {0.185f, 0.125f, 0.13f}, Sides);
  return mesh;
}

MeshBuilder Torso() {
  constexpr Vec2 Chest[]{{0, 0.1f}, {0.15f, 0.1f}, {0.195f, 0.24f}, {0.215f, 0.35f}, {0.17f, 0.42f}, {0, 0.445f}};
  MeshBuilder mesh;
  // Flattens the ribs and the chest to 0.66 of their depth. The transform is reset after the
  // chest, or the marks would be squashed too; they sit at 0.142 m, just outside the chest's depth
  // of about 0.134 m at that height.
  mesh.At({}, {}, {1, 1, 0.66f});
  for (const float rib : {0.02f, 0.055f, 0.09f})
    mesh.Painted(Charcoal).Ellipsoid({0, rib, 0}, {0.145f, 0.03f, 0.15f}, Sides);
  mesh.Painted(Shell).Lathe(Chest, 16).At({});
  for (const float side : {-1.0f, 1.0f}) AddMark(mesh, {0, 0.28f, side * 0.142f}, {0, 0, side}, 0.072f);
  return mesh;
}

MeshBuilder Head() {
  MeshBuilder mesh;
  mesh.Painted(Charcoal).Cylinder({0, -0.03f, 0}, {0, 0.09f, 0}, 0.055f, 0.05f, 10);
  mesh.Painted(Shell).Ellipsoid({0, 0.185f, 0.005f}, {0.112f, 0.135f, 0.122f}, 16);
  // The nose keeps the shell's paint from the line before.
  mesh.Ellipsoid({0, 0.165f, 0.12f}, {0.018f, 0.032f, 0.022f}, 6);
  mesh.Painted(Charcoal).Box({0, 0.112f, 0.103f}, {0.055f, 0.009f, 0.014f});
  for (const float side : {-1.0f, 1.0f}) {
    mesh.Painted(Charcoal).Ellipsoid({side * 0.045f, 0.205f, 0.11f}, {0.017f, 0.021f, 0.012f}, 8);
    AddMark(mesh, {side * 0.113f, 0.195f, 0}, {side, 0, 0}, 0.042f);
  }
  return mesh;
}

MeshBuilder Forearm() {
  MeshBuilder mesh = Limb(0.28f, 0.05f, 0.036f);
  mesh.Painted(Charcoal).Ellipsoid({0, -0.31f, 0}, {0.033f, 0.078f, 0.05f}, 8);
  return mesh;
}

MeshBuilder Shin() {
  MeshBuilder mesh = Limb(0.42f, 0.068f, 0.045f);
  mesh.Painted(Charcoal).Ellipsoid({0, -0.42f, 0.05f}, {0.06f, 0.052f, 0.135f}, 10);
  return mesh;
}

/// `joint` is in the parent's space. The bone collides as the capsule that fits its mesh.
Object& AddBone(Ragdoll& ragdoll, Object& parent, std::string name, Vec3 joint, MeshBuilder shape, float mass,
                const Limits& limits) {
  static const MaterialPtr plastic = MakeMaterial({.Name = "Dummy", .Gloss = 0.35f});
  // The joint is scaled here and the mesh in the next step, while the object's own scale is left
  // alone. Scaling the objects would multiply from parent to child.
  Object& bone = parent.AddChild(std::move(name), joint * Scale);
  const MeshPtr mesh = MeshBuilder().At({}, {}, Vec3{Scale}).Append(*shape.Build()).Build(bone.Name);
  bone.Add<MeshRenderer>(mesh, plastic);
  const Bounds& bounds = mesh->LocalBounds();
  auto& capsule = bone.Add<CapsuleCollider>();
  capsule.Center = {0, bounds.Center().y, 0};
  // The smaller extent keeps a foot from fattening the shin's capsule: before scaling, its
  // half-depth is about 0.135 m, but its half-width of 0.071 m is used.
  capsule.Radius = std::min(bounds.Extents().x, bounds.Extents().z);
  // A capsule cannot be shorter than its two caps. The pelvis needs this: unscaled, it is 0.25 m
  // high, but a radius of 0.13 m asks for 0.26 m.
  capsule.Height = std::max(bounds.Size().y, 2 * capsule.Radius);
  capsule.Friction = 0.9f;
  capsule.SetEnabled(false);
  ragdoll.Bones.push_back({bone, mass, limits});
  return bone;
}

}  // namespace

Object& AddDummyFigure(Object& feet, Ragdoll& ragdoll, WalkAnimation& walk) {
  // The hip height follows from the leg: 0.06 + 0.43 + 0.42 + 0.052 = 0.962 m down to the sole, so
  // the feet just touch the ground. Change them together.
  Object& pelvis = AddBone(ragdoll, feet, "Pelvis", {0, 0.96f, 0}, Pelvis(), 14, {});
  Object& torso = AddBone(ragdoll, pelvis, "Torso", {0, 0.08f, 0}, Torso(), 20, {{{-25, 45}, {-30, 30}, {-25, 25}}});
  AddBone(ragdoll, torso, "Head", {0, 0.44f, 0}, Head(), 5, {{{-40, 45}, {-50, 50}, {-30, 30}}});
  for (const float side : {-1.0f, 1.0f}) {
    const float phase = side < 0 ? 0 : 0.5f;
    // Mirrors the sideways range, so that a limb swings far out but only 8 degrees inwards: 120
    // gives -120 to 8 on the negative side and -8 to 120 on the other.
    const auto outward = [&](float most) { return side < 0 ? JointLimits{-most, 8} : JointLimits{-8, most}; };
    Object& arm = AddBone(ragdoll, torso, "Arm", {side * 0.255f, 0.36f, 0}, Limb(0.29f, 0.062f, 0.046f), 4,
                          {{{-150, 60}, {-40, 40}, outward(120)}});
    // Elbows and knees are hinges that bend about one axis, in opposite directions: -130 to 0
    // here, 0 to 130 for the shin.
    Object& forearm = AddBone(ragdoll, arm, "Forearm", {0, -0.29f, 0}, Forearm(), 3, {{{-130, 0}, {}, {}}});
    Object& thigh = AddBone(ragdoll, pelvis, "Thigh", {side * 0.1f, -0.06f, 0}, Limb(0.43f, 0.088f, 0.06f), 8,
                            {{{-100, 35}, {-25, 25}, outward(50)}});
    Object& shin = AddBone(ragdoll, thigh, "Shin", {0, -0.43f, 0}, Shin(), 5, {{{0, 130}, {}, {}}});
    // The sides are half a cycle apart, and an arm is half a cycle from the leg on its own side,
    // so it swings with the opposite leg.
    walk.Limbs.insert(walk.Limbs.end(), {{arm, 28, 0, phase + 0.5f},
                                         {forearm, 14, -28, phase + 0.5f},
                                         {thigh, 27, -6, phase},
                                         {shin, 24, 26, phase - 0.2f}});
  }
  walk.StrideLength = 1.5f * Scale;
  return pelvis;
}

}  // namespace wd::Levels
