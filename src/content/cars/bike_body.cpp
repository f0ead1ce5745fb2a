/*
 * Builds a motorcycle and its rider out of simple solids, as a small tree of objects that can move
 * apart. Machine and rider share one mesh in the bike's space, while the handlebar, the forks and
 * the wheels get objects of their own, with meshes made around the point where each is attached.
 * Painted and At stay in force on a builder until they are set again, so the order of the calls
 * matters.
 */
#include "content/cars/bike_body.h"

#include "engine/geometry/mesh_builder.h"

namespace wd {
namespace {

constexpr Color Paint = Rgb(0x12b5a5), Steel = Rgb(0xc9d0d8), Dark = Rgb(0x2a2e36), Rubber = Rgb(0x1b1c20);
constexpr Color Gold = Rgb(0xf2b632), Suit = Rgb(0xf4f1ea), Accent = Rgb(0xff6a2b);
constexpr Vec3 HeadTube{0, 1, 0.45f};
constexpr Vec3 SwingPivot{0, 0.45f, -0.15f};
constexpr std::array Sides{-1.0f, 1.0f};

// The material is made on the first call and shared by the parts from then on. Their colours come
// from what was painted into the mesh.
MeshRenderer& Show(Object& object, MeshBuilder& mesh) {
  static const MaterialPtr gloss = MakeMaterial({.Name = "Bike", .Gloss = 0.45f});
  return object.Add<MeshRenderer>(mesh.Build(object.Name), gloss);
}

void Tube(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius) { mesh.Cylinder(from, to, radius, radius, 8); }

/// Tubes through the points, rounded at each.
void Limb(MeshBuilder& mesh, std::initializer_list<Vec3> joints, float radius) {
  for (const Vec3* joint = joints.begin(); joint != joints.end(); ++joint) {
    mesh.Ellipsoid(*joint, Vec3{radius}, 8);
    if (joint != joints.begin()) Tube(mesh, joint[-1], *joint, radius);
  }
}

Object& AddWheelView(Object& fork, Vec3 hub) {
  constexpr float Half = BikeBody::WheelWidth / 2, Radius = BikeBody::WheelRadius;
  const Vec2 tyre[]{{0.24f, -Half * 0.7f}, {0.29f, -Half}, {Radius, -Half * 0.5f},
                    {Radius, Half * 0.5f}, {0.29f, Half},  {0.24f, Half * 0.7f}};
  // These points run across the wheel in the opposite direction to the tyre's, so the surface
  // faces the hub and closes the tyre's open inner side.
  const Vec2 rim[]{{0.245f, Half * 0.7f}, {0.21f, 0}, {0.245f, -Half * 0.7f}};
  MeshBuilder mesh;
  mesh.At({}, Euler(0, 0, 90)).Painted(Rubber).Lathe(tyre, 20).Painted(Gold).Lathe(rim, 20);
  mesh.At({}).Painted(Steel).Cylinder({-0.06f, 0, 0}, {0.06f, 0, 0}, 0.08f, 0.08f);
  for (int spoke = 0; spoke < 6; ++spoke) {
    // The spokes are 0.22 long and the rim's ridge lies at 0.21, so their ends disappear in the
    // rim.
    Tube(mesh, {}, AngleAxis(60.0f * float(spoke), Axis::Right) * Vec3{0, 0.22f, 0}, 0.014f);
  }
  // The mesh is centred on the view's origin, which sits on the hub, so turning the view spins the
  // wheel in place.
  Object& view = fork.AddChild("Wheel view", hub);
  Show(view.AddChild("Tyre"), mesh);
  return view;
}

void AddMachine(MeshBuilder& mesh) {
  mesh.Painted(Paint).At({0, 0.92f, 0.16f}, Euler(-10, 0, 0)).Ellipsoid({}, {0.17f, 0.14f, 0.32f});
  mesh.At({0, 0.89f, -0.7f}, Euler(14, 0, 0)).Ellipsoid({}, {0.12f, 0.06f, 0.33f});
  // The empty At ends the tilt of the parts above; without it the rest of the machine would be
  // placed in their turned space.
  mesh.At({}).Painted(Dark).Ellipsoid({0, 0.88f, -0.32f}, {0.15f, 0.07f, 0.36f});
  mesh.Box({0, 0.46f, 0.06f}, {0.28f, 0.24f, 0.44f});
  mesh.Painted(Rgb(0xe02020)).Ellipsoid({0, 0.95f, -1}, {0.06f, 0.03f, 0.04f}, 8);
  for (int fin = 0; fin < 5; ++fin) {
    mesh.Painted(Steel).Box({0, 0.61f + 0.04f * float(fin), 0.12f + 0.012f * float(fin)}, {0.24f, 0.02f, 0.24f});
  }
  for (const float side : Sides) {
    const float x = 0.11f * side;
    Limb(mesh.Painted(Accent), {HeadTube, {x, 0.4f, 0.33f}, {x, 0.34f, -0.15f}, {x, 0.8f, -0.25f}, HeadTube}, 0.022f);
    Tube(mesh, {x, 0.5f, -0.18f}, {x, 0.84f, -0.72f}, 0.018f);
  }
  Limb(mesh.Painted(Steel), {{0.08f, 0.68f, 0.28f}, {0.17f, 0.55f, 0.3f}, {0.17f, 0.6f, -0.4f}}, 0.026f);
  // The silencer has to end at BikeBody::Exhaust, since the rig places the exhaust effects there.
  mesh.Cylinder({0.17f, 0.6f, -0.4f}, BikeBody::Exhaust, 0.045f, 0.06f);
}

void AddRider(MeshBuilder& mesh) {
  mesh.Painted(Suit).At({0, 1.2f, -0.14f}, Euler(28, 0, 0)).Ellipsoid({}, {0.2f, 0.33f, 0.15f});
  // Still in the torso's tilted space, so this offset is measured from the torso's centre, not
  // from the road.
  mesh.Painted(Accent).Ellipsoid({0, 0.06f, -0.07f}, {0.13f, 0.22f, 0.11f});
  mesh.At({}).Ellipsoid({0, 1.58f, 0.08f}, {0.135f, 0.14f, 0.155f}, 14);
  mesh.Painted(Dark).Ellipsoid({0, 1.59f, 0.15f}, {0.115f, 0.065f, 0.1f});
  for (const float side : Sides) {
    // The rider belongs to the frame's mesh and does not turn with the handlebar. The hands, at y
    // = 1.12 and z of about 0.38, meet the grips as they lie when steering straight.
    Limb(mesh.Painted(Suit), {{0.19f * side, 1.38f, -0.03f}, {0.33f * side, 1.2f, 0.15f}, {0.31f * side, 1.12f, 0.37f}},
         0.052f);
    Limb(mesh.Painted(Dark),
         {{0.1f * side, 0.98f, -0.28f}, {0.23f * side, 0.84f, 0.12f}, {0.21f * side, 0.48f, -0.08f}}, 0.075f);
    mesh.Ellipsoid({0.31f * side, 1.12f, 0.39f}, Vec3{0.06f}, 8);
    mesh.Painted(Accent).Ellipsoid({0.21f * side, 0.42f, -0.02f}, {0.06f, 0.06f, 0.15f}, 8);
  }
}

void AddFrontEnd(Object& bike, BikeBody& body) {
  const Vec3 toHead = HeadTube - BikeBody::FrontHub;
  // The handlebar's space has the steering axis as its y axis, so the hub lies straight down it.
  // From the hub to the head is (0, 0.66, -0.29), 0.72 long, which puts the hub at (0, -0.72, 0)
  // and, once turned, back on FrontHub.
  const Vec3 hub{0, -glm::length(toHead), 0};
  body.Handlebar = &bike.AddChild("Handlebar", HeadTube, FromToRotation(Axis::Up, toHead));
  body.FrontFork = &body.Handlebar->AddChild("Front fork");
  body.FrontView = &AddWheelView(*body.FrontFork, hub);

  MeshBuilder bars, fork;
  Limb(bars.Painted(Dark), {{-0.36f, 0.14f, -0.02f}, {-0.1f, 0.08f, 0}, {0.1f, 0.08f, 0}, {0.36f, 0.14f, -0.02f}},
       0.018f);
  bars.Painted(Paint).Ellipsoid({0, -0.04f, 0.07f}, {0.13f, 0.15f, 0.08f});
  bars.Painted(Rgb(0xfff6d8)).Ellipsoid({0, -0.05f, 0.13f}, {0.075f, 0.075f, 0.04f});
  for (const float side : Sides) {
    const Vec3 leg{0.1f * side, 0, 0};
    // The upper tubes reach 60% of the way to the hub and the thinner lower ones start at 35%.
    // This overlap of about 0.18 m keeps the legs joined when the fork slides along the axis.
    Tube(bars.Painted(Gold), leg + Vec3{0, 0.07f, 0}, leg + hub * 0.6f, 0.032f);
    Tube(fork.Painted(Steel), leg + hub * 0.35f, leg + hub, 0.023f);
  }
  fork.Painted(Paint).At(hub + Vec3{0, 0.38f, 0.12f}, Euler(22, 0, 0)).Ellipsoid({}, {0.085f, 0.035f, 0.3f});
  Show(*body.Handlebar, bars);
  Show(*body.FrontFork, fork);
}

void AddRearEnd(Object& bike, BikeBody& body) {
  // The fork's origin is the swing pivot, so the wheel hangs at (0, -0.11, -0.59) from it and
  // moves on an arc when the fork turns.
  const Vec3 hub = BikeBody::RearHub - SwingPivot;
  body.RearFork = &bike.AddChild("Rear fork", SwingPivot);
  body.RearView = &AddWheelView(*body.RearFork, hub);
  MeshBuilder arm;
  for (const float side : Sides) {
    const Vec3 leg{0.105f * side, 0, 0};
    arm.Painted(Steel).Cylinder(leg, leg + hub, 0.045f, 0.028f, 6);
  }
  Show(*body.RearFork, arm);
}

}  // namespace

BikeBody BuildBikeBody(Object& bike) {
  BikeBody body{};
  MeshBuilder frame;
  AddMachine(frame);
  AddRider(frame);
  body.Frame = &Show(bike.AddChild("Frame"), frame);
  AddFrontEnd(bike, body);
  AddRearEnd(bike, body);
  // The lower box starts 0.42 m above the road, higher than the hubs, which leaves ground contact
  // to the wheels. The upper box covers the rider's head and shoulders and ends at Height.
  body.Hull = MeshBuilder{}.Box({0, 0.72f, 0}, {0.4f, 0.6f, 2.1f}).Box({0, 1.5f, 0}, {0.5f, 0.4f, 0.4f}).Build();
  return body;
}

}  // namespace wd
