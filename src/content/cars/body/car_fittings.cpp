/*
 * Adds the solid parts that stand on or under the skin: arches, mirrors, exhausts, the engine, an
 * optional wing and the extras the shape lists. Fitter derives their places from the shape's
 * measures and from the skin's height, and writes into the builder for a body part and colour that
 * Meshes.On returns. The choice of part decides what a fitting moves with: mirrors go with the
 * doors and a bull bar with the front bumper, while an empty part means the shell.
 */
#include "content/cars/body/car_meshes.h"

namespace wd {
namespace {

using enum CarBody::PanelKind;
using Extra = CarShape::Extra;

constexpr std::array Sides{-1.0f, 1.0f};

/// A tube through the points, and its mirror image across the car's middle.
void AddTubePair(MeshBuilder& builder, std::initializer_list<Vec3> points, float radius) {
  for (float side : Sides) {
    // A negative x scale mirrors the tube. The positive side comes last, so the builder is left
    // without mirroring for whatever is added next.
    builder.At({}, {}, {side, 1, 1});
    for (const Vec3* point = points.begin() + 1; point != points.end(); ++point) {
      // Each piece runs on by half a radius at both ends, which closes the gap at bends.
      const Vec3 overlap = Normalized(*point - point[-1]) * radius * 0.5f;
      builder.Cylinder(point[-1] - overlap, *point + overlap, radius, radius, 6);
    }
  }
}

struct Fitter {
  CarMeshes& Meshes;
  const CarSkin& Skin;
  const CarShape& Shape;
  const CarPaint& Paint;

  Vec3 TopAt(float x, float z) const {
    const auto spot = Skin.Surface({x, 0, z}, Axis::Up);
    // Where there is no skin above the point, the shoulder's height stands in.
    return spot ? spot->Point : Vec3{x, Shape.ShoulderAt(z), z};
  }
  float BonnetMiddle() const { return (Shape.Cabin.Cowl + Shape.Nose()) / 2; }

  void Arches() const {
    constexpr int Steps = 12;
    const bool isFlared = Shape.Has(Extra::Flares);
    // The lip must stand out beyond the tyre, which MountWheels moves 0.04 past the body's side
    // with flares and 0.005 without. These values leave 1 cm and 9 mm, so change them together.
    const float edge = Shape.Width / 2, radius = Shape.ArchRadius(), stand = isFlared ? 0.05f : 0.014f;
    // The lip's cross-section, as distance from the car's middle and from the hub. Its first and
    // last points lie inside the body's side, so the open edges do not show.
    const std::array<Vec2, 4> lip{{{edge - 0.08f, radius - 0.012f},
                                   {edge + stand, radius - 0.012f},
                                   {edge + stand, radius + 0.022f},
                                   {edge - 0.05f, radius + (isFlared ? 0.09f : 0.065f)}}};
    for (int wheel = 0; wheel < 4; ++wheel) {
      MeshBuilder& builder = Meshes.On({}, isFlared ? CarColors::Plastic : Paint.Body, isFlared);
      // The space is centred on the axle and mirrored for the left side. The rear wheels come
      // first here, unlike in CarBody::Wheels.
      builder.At({0, Shape.WheelRadius, Shape.Wheelbase / 2 * Sides[wheel / 2]}, {}, {Sides[wheel % 2], 1, 1});
      const auto at = [&](Vec2 point, int step) {
        // The arc starts and ends 0.08 radians below the hub's level and runs from the back over
        // the top to the front.
        const float angle = Lerp(-0.08f, Pi + 0.08f, float(step) / Steps);
        return Vec3{point.x, std::sin(angle) * point.y, -std::cos(angle) * point.y};
      };
      for (int step = 0; step < Steps; ++step) {
        for (int i = 0; i < 3; ++i)
          builder.Quad(at(lip[i], step), at(lip[i + 1], step), at(lip[i + 1], step + 1), at(lip[i], step + 1));
      }
    }
  }

  void Mirrors() const {
    // Takes whichever place is further back, so the mirror stays behind the door's front edge as
    // well as the cowl.
    const float z = std::min(Shape.DoorFront() - 0.1f, Shape.Cabin.Cowl - 0.3f);
    for (float side : Sides) {
      const Vec3 foot{side * (Shape.HalfWidthAt(z) * 0.945f - 0.04f), Shape.ShoulderAt(z) + 0.04f, z};
      const Vec3 head = foot + Vec3{side * 0.14f, 0.05f, 0};
      const CarPart door = side < 0 ? LeftDoor : RightDoor;
      Meshes.On(door, CarColors::Plastic).Cylinder(foot, head, 0.022f, 0.022f, 4);
      Meshes.On(door, Paint.Roof).Ellipsoid(head, {0.095f, 0.06f, 0.045f}, 8);
    }
  }

  void Exhausts() const {
    for (float side : Sides) {
      const Vec3 tip{side * Shape.HalfWidthAt(Shape.Tail()) * 0.58f, Shape.SillAt(Shape.Tail()) + 0.02f,
                     Shape.Tail() - 0.1f};
      // The pipe begins 0.2 m inside the tail and ends 0.1 m behind it.
      Meshes.On({}, CarColors::Chrome).Cylinder(tip + Axis::Forward * 0.3f, tip, 0.05f, 0.055f, 8);
      // A dark disc, narrower than the pipe and 4 mm behind its end, passes for the opening.
      Meshes.On({}, CarColors::Cavity, true).Cylinder(tip, tip - Axis::Forward * 0.004f, 0.042f, 0.042f, 8);
      Meshes.Exhausts.push_back(tip);
    }
  }

  void Engine() const {
    // The engine hangs below the bonnet's skin, and its highest piece ends 7 cm under it. It
    // belongs to the shell, so it stays in place when the bonnet moves.
    const Vec3 top = TopAt(0, BonnetMiddle()) - Axis::Up * 0.1f;
    const float length = std::min(0.5f, (Shape.Nose() - Shape.Cabin.Cowl) * 0.35f);
    Meshes.On({}, CarColors::Steel, true).Box(top - Axis::Up * 0.1f, {0.6f, 0.16f, length});
    for (float side : Sides)
      Meshes.On({}, Rgb(0xc9302c)).Box(top + Vec3{side * 0.19f, -0.01f, 0}, {0.13f, 0.05f, length * 0.9f});
    Meshes.On({}, CarColors::Chrome).Cylinder(top - Axis::Up * 0.03f, top + Axis::Up * 0.03f, 0.1f, 0.1f, 8);
  }

  void Wing(const CarShape::Wing& wing) const {
    // Takes off the cabin's inward lean at this z and 4 cm more, so the wing does not stick out
    // past the body.
    const float halfSpan = Shape.HalfWidthAt(wing.Z) * 0.93f - Shape.CabinRiseAt(wing.Z) * Shape.Tumblehome - 0.04f;
    const Vec3 center = TopAt(0, wing.Z) + Axis::Up * wing.Height;
    MeshBuilder& blade = Meshes.On(Spoiler, Paint.Spoiler).At(center, Euler(9, 0, 0));
    // Five boxes of 0.4 half spans each, centred at -0.8, -0.4, 0, 0.4 and 0.8, fill the span
    // exactly from end to end.
    for (int section = -2; section <= 2; ++section) {
      blade.Box({float(section) * halfSpan * 0.4f, 0, 0}, {halfSpan * 0.4f, 0.035f, wing.Chord});
    }
    // A low wing rests on the body and needs neither end plates nor struts.
    if (wing.Height < 0.1f) return;
    for (float side : Sides) {
      Meshes.On(Spoiler, Paint.Spoiler)
          .Box(center + Axis::Right * side * halfSpan, {0.025f, 0.14f, wing.Chord * 1.15f});
      // A strut ends just under the blade and reaches 5.5 cm below the skin's height at the
      // middle, which leaves room for a surface that falls away to the sides. These places are in
      // the car's space, not in the blade's tilted one.
      Meshes.On(Spoiler, CarColors::Plastic)
          .Box(center + Vec3{side * halfSpan * 0.58f, -wing.Height / 2 - 0.03f, 0},
               {0.035f, wing.Height + 0.05f, wing.Chord * 0.45f});
    }
  }

  void Scoop(const CarPart& part, float z, Color paint) const {
    // The wedge starts level with the skin at the back and rises over half a metre to a lip 10 cm
    // above it, with the mouth facing forward. The foot is sunk 2 cm and set wider, so the sides
    // slope and leave no gap.
    const Vec3 mouth = TopAt(0, z + 0.2f), back = TopAt(0, z - 0.3f);
    const Vec3 across = Axis::Right * 0.2f, lip = mouth + Axis::Up * 0.1f, foot = mouth - Axis::Up * 0.02f;
    Meshes.On(part, paint)
        .Quad(back - across, lip - across, lip + across, back + across)
        .Triangle(back + across, lip + across, foot + across * 1.2f)
        .Triangle(back - across, foot - across * 1.2f, lip - across);
    Meshes.On(part, CarColors::Cavity, true)
        .Quad(foot + across * 1.2f, lip + across, lip - across, foot - across * 1.2f);
  }

  void SpotLamps(const CarPart& part, Vec3 middle) const {
    // The lamps are 24 cm apart and 20 cm wide at the lens, which leaves 4 cm between them.
    for (float x : {-0.36f, -0.12f, 0.12f, 0.36f}) {
      const Vec3 lens = middle + Axis::Right * x;
      Meshes.On(part, CarColors::Plastic, true).Cylinder(lens - Axis::Forward * 0.12f, lens, 0.06f, 0.1f, 10);
      Meshes.On(part, Rgb(0xfff3b0)).Cylinder(lens, lens + Axis::Forward * 0.015f, 0.085f, 0.06f, 10);
    }
  }

  void RoofRack() const {
    const float front = Shape.Cabin.RoofFront - 0.35f, rear = Shape.Cabin.RoofRear + 0.3f;
    const float x = Shape.Width * 0.31f, y = Shape.RoofHeight + 0.2f;
    MeshBuilder& builder = Meshes.On({}, CarColors::Plastic, true);
    // The rails stand 0.2 m above the roof's height, while their feet are taken from the skin and
    // so follow a curved roof.
    AddTubePair(builder, {TopAt(x, front + 0.1f), {x, y, front}, {x, y, rear}, TopAt(x, rear - 0.1f)}, 0.025f);
    // Tubes that start at x = 0 meet their mirror images there, so each pair makes one bar right
    // across.
    for (float share : {0.1f, 0.5f, 0.9f})
      AddTubePair(builder, {{0, y, Lerp(rear, front, share)}, {x, y, Lerp(rear, front, share)}}, 0.02f);
    Meshes.On({}, Paint.Spoiler)
        .Ellipsoid({0.2f, y + 0.06f, (front + rear) / 2}, {0.3f, 0.045f, (front - rear) * 0.58f}, 10);
  }

  void BullBar() const {
    const float z = Shape.Nose() + 0.22f, low = Shape.SillAt(Shape.Nose()) + 0.08f,
                high = Shape.ShoulderAt(Shape.Nose()) - 0.06f;
    MeshBuilder& builder = Meshes.On(FrontBumper, CarColors::Chrome);
    // Begins 2 cm ahead of the nose and stands 22 cm before it. Being part of the front bumper,
    // the bar moves with it.
    AddTubePair(builder, {{0.42f, low, z - 0.2f}, {0.42f, low + 0.06f, z}, {0.38f, high, z}, {0, high, z}}, 0.035f);
    AddTubePair(builder, {{0.4f, (low + high) / 2, z}, {0, (low + high) / 2, z}}, 0.028f);
  }

  void RollBar() const {
    const float z = Shape.Cabin.RearFoot - 0.16f, x = Shape.Width * 0.41f, foot = Shape.ShoulderAt(z),
                top = Shape.RoofHeight + 0.06f;
    MeshBuilder& builder = Meshes.On({}, CarColors::Chrome);
    AddTubePair(builder, {{x, foot, z}, {x - 0.14f, top, z}, {0, top, z}}, 0.04f);
    // The stays run from the top corners down to 0.85 m behind the hoop, at the height of its
    // feet.
    AddTubePair(builder, {{x - 0.14f, top, z}, {x, foot, z - 0.85f}}, 0.035f);
    SpotLamps({}, {0, top + 0.13f, z + 0.06f});
  }

  void Fit(Extra extra) const {
    switch (extra) {
      case Extra::BonnetScoop:
        return Scoop(Bonnet, BonnetMiddle() - 0.1f, CarColors::Plastic);
      case Extra::RoofScoop:
        return Scoop({}, Shape.Cabin.RoofFront - 0.35f, Paint.Spoiler);
      case Extra::SpotLamps:
        return SpotLamps(FrontBumper, {0, Shape.ShoulderAt(Shape.Nose()) - 0.04f, Shape.Nose() + 0.17f});
      case Extra::RoofRack:
        return RoofRack();
      case Extra::BullBar:
        return BullBar();
      case Extra::RollBar:
        return RollBar();
      case Extra::SideIntakes:  // painted onto the skin
      case Extra::Flares:
        // Both are handled elsewhere: the intakes by PaintSides and the flares by Arches, which
        // runs for every car.
        return;  // a kind of arch
    }
  }
};

}  // namespace

void AddFittings(CarMeshes& meshes, const CarSkin& skin, const CarShape& shape, const CarPaint& paint) {
  const Fitter fitter{meshes, skin, shape, paint};
  fitter.Arches();
  fitter.Mirrors();
  fitter.Exhausts();
  fitter.Engine();
  if (shape.Spoiler) fitter.Wing(*shape.Spoiler);
  for (Extra extra : shape.Extras) fitter.Fit(extra);
}

}  // namespace wd
