/*
 * Builds the sights round a course from code: each function reads a few sizes and colours from the
 * prop's node, draws a mesh and hangs it on the prop's root. What stands still goes on as a
 * decoration, while boat, balloon and blimp pass through SetAdrift, which gives the root a
 * renderer and a velocity. Random shapes are drawn from the root's position, so that has to be set
 * beforehand.
 */
#include "content/levels/props/props.h"
#include "content/ui/theme.h"
#include "content/world/island.h"
#include "content/world/scenery.h"
#include "game/props/moving_props.h"

// Scenery has no colliders, so that it can never keep a falling car from the water.
namespace wd::Levels {
namespace {

Color Festive(const Prop& prop) {
  // Copies without a colour of their own take these in turn: index 4 is green, and index 5 is red
  // again.
  constexpr std::array Choices{Theme::Red, Theme::Gold, Theme::Purple, Theme::Orange, Theme::Green};
  return prop.Paint(Choices[std::size_t(prop.Index) % Choices.size()]);
}

// The seed is the distance from the origin in tenths, so 300 m gives 3000. The same place brings
// the same look on each build, and two props equally far out share one.
RandomStream RandomOf(const Prop& prop) { return RandomStream(std::uint64_t(glm::length(prop.Root.Position()) * 10)); }

void SetAdrift(const Prop& prop, MeshPtr look, Vec3 velocity) {
  prop.Root.Add<MeshRenderer>(std::move(look)).CastsShadow = false;
  prop.Root.Add<Movement>().movementVector = velocity;
}

}  // namespace

void AddIsland(const Prop& prop) {
  RandomStream random = RandomOf(prop);
  // The fallback is drawn even if the file gives a radius, so a fixed radius does not shift the
  // later draws.
  const float radius = prop.Length("radius", random.Range(25.0f, 55.0f));
  const float height = prop.Length("height", radius * random.Range(0.5f, 1.0f));
  AddDecoration(prop.Root, "Look", BuildIsland(prop.Level.World, radius, height, random));
}

void AddLighthouse(const Prop& prop) {
  constexpr int Bands = 5;
  RandomStream random = RandomOf(prop);
  const float height = prop.Length("height", 42);
  MeshBuilder mesh;
  // The island is appended in metres; after At, 1 stands for the whole height. A tower of 42 is
  // thus 5.46 in radius at the foot, and lamp and roof reach 1.21 * 42, about 51 m.
  mesh.Append(*BuildIsland(prop.Level.World, height * 0.6f, height * 0.22f, random)).At({}, {}, Vec3{height});
  for (int band = 0; band < Bands; ++band) {
    const float low = float(band) / Bands, high = float(band + 1) / Bands;
    mesh.Painted(band % 2 ? Colors::White : prop.Paint(Theme::Red));
    // Both ends take their radius from the same Lerp, so each band meets the next without a step.
    mesh.Cylinder(Axis::Up * low, Axis::Up * high, Lerp(0.13f, 0.07f, low), Lerp(0.13f, 0.07f, high));
  }
  mesh.Painted(Charcoal).Cylinder(Axis::Up, Axis::Up * 1.02f, 0.11f, 0.11f);
  mesh.Painted(prop.Level.Paint.Lamp).Cylinder(Axis::Up, Axis::Up * 1.12f, 0.055f, 0.055f);
  mesh.Painted(prop.Paint(Theme::Red)).Cylinder(Axis::Up * 1.12f, Axis::Up * 1.21f, 0.085f, 0.005f);
  AddDecoration(prop.Root, "Look", mesh.Build("Lighthouse"));
}

void AddBoat(const Prop& prop) {
  constexpr Vec2 Hull[]{{1.4f, -0.5f}, {2.3f, 1.5f}, {0, 1.5f}};
  MeshBuilder mesh;
  // The stretch along z makes a long hull of a round one; the second At ends it before the deck
  // and mast are drawn.
  mesh.At({}, {}, {1, 1, 3.2f}).Lathe(Hull, 8, Shading::Flat).At({});
  mesh.Painted(prop.Level.Paint.Plank)
      .Box({0, 1.8f, -1.5f}, {2.4f, 0.9f, 4})
      .Cylinder({0, 1, 1}, {0, 16, 1}, 0.2f, 0.12f, 5);
  const auto addSail = [&](Vec3 a, Vec3 b, Vec3 c, Color color) {
    // Both windings, so that the sail shows from either side.
    mesh.Painted(color).Triangle(a, b, c).Triangle(a, c, b);
  };
  addSail({0, 3, 0.8f}, {0, 16, 0.9f}, {1.8f, 3, -6.5f}, Colors::White);
  addSail({0, 2, 7}, {0, 14.5f, 1.2f}, {1.6f, 2.6f, 1}, Festive(prop));
  SetAdrift(prop, mesh.Build("Boat"), prop.Root.Forward() * prop.Node.Get("speed", 0.6f));
}

void AddWindmill(const Prop& prop) {
  const float height = prop.Length("height", 55);
  MeshBuilder mesh;
  mesh.Cylinder(-Axis::Up, Axis::Up * height, 2, 1, 8).Box({0, height, 0.5f}, {2.6f, 2.6f, 6});
  mesh.Painted(prop.Level.Paint.Trim).Cylinder(-Axis::Up, Axis::Up * 5.0f, 2.6f, 2.6f, 8);
  AddDecoration(prop.Root, "Mast", mesh.Build("Mast"));
  // The housing ends at z = -2.5, so the hub stands 1 m in front of it. At a height of 55 the
  // blades are 19.8 long.
  AddRotor(prop.Root.AddChild("Hub", {0, height, -3.5f}), height * 0.36f, 3, 45,
           prop.Paint(prop.Level.Paint.Structure));
}

void AddBalloon(const Prop& prop) {
  constexpr Vec2 Envelope[]{{1.2f, 3.5f}, {4.6f, 7.5f}, {6.8f, 11}, {7.1f, 14}, {5.8f, 17.2f}, {3.2f, 19.2f}, {0, 20}};
  MeshBuilder mesh;
  AddGores(mesh, Envelope, 14, Festive(prop), Colors::White);
  mesh.Painted(prop.Level.Paint.Plank).Box({0, 0.7f, 0}, {1.8f, 1.4f, 1.8f}).Painted(Charcoal);
  // The ropes run from y = 1.3 to 3.7 and so reach into both the basket and the envelope.
  for (const float x : {-0.85f, 0.85f}) mesh.Box({x, 2.5f, 0}, {0.1f, 2.4f, 0.1f});
  // A "drift" from the file is taken as written, while the fallback follows the way the root
  // faces.
  SetAdrift(prop, mesh.Build("Balloon"), prop.Node.Get("drift", prop.Root.Forward() * 0.3f));
}

void AddBlimp(const Prop& prop) {
  constexpr Vec2 Envelope[]{{0, -24}, {3.4f, -18}, {6.2f, -8}, {7, 3}, {6.2f, 13}, {3.8f, 19}, {0, 21.5f}};
  MeshBuilder mesh;
  // The quarter turn lays the profile's y along z, with the tail at -24 and the nose at 21.5. It
  // has to be undone before the fins and cabin, which are given in the prop's own axes.
  AddGores(mesh.At({}, Euler(90, 0, 0)), Envelope, 14, Colors::White, Festive(prop));
  mesh.At({}).Painted(Festive(prop)).Box({0, 0, -19}, {14, 0.5f, 5}).Box({0, 0, -19}, {0.5f, 14, 5});
  mesh.Painted(Charcoal).Box({0, -7.6f, 3}, {2.6f, 2, 8});
  SetAdrift(prop, mesh.Build("Blimp"), prop.Root.Forward() * prop.Node.Get("speed", 1.0f));
}

}  // namespace wd::Levels
