/*
 * Reads a car's shape and paint from its data, and derives the width, sill, shoulder and cabin
 * height at a given z from the few lines stored. Read fills the shape in order of need: the belt
 * gives Tail and Nose, which the cabin's check uses, and the cabin gives DoorFront, which bounds
 * the door. ShoulderAt in turn feeds CabinRiseAt.
 */
#include "content/cars/body/car_shape.h"

namespace wd {
namespace {

// The double abs folds the car at z = 0, so that one formula serves both axles.
float DistanceFromAxle(const CarShape& shape, float z) { return std::abs(std::abs(z) - shape.Wheelbase / 2); }

CarShape::CabinLine ReadCabin(const DataNode& node, const CarShape& shape) {
  const auto z = node.As<std::vector<float>>();
  // Equal neighbours pass as sorted. Four entries are read below, so Fail must not return.
  if (z.size() != 4 || !std::ranges::is_sorted(z) || z.front() < shape.Tail() || z.back() > shape.Nose() - 0.3f) {
    node.Fail("expected four rising numbers within the belt's length");
  }
  return {z[0], z[1], z[2], z[3]};
}

CarShape::Extra ReadExtra(const DataNode& node) {
  using enum CarShape::Extra;
  return node.OneOf<CarShape::Extra>({{"bonnet scoop", BonnetScoop},
                                      {"roof scoop", RoofScoop},
                                      {"spot lamps", SpotLamps},
                                      {"roof rack", RoofRack},
                                      {"bull bar", BullBar},
                                      {"roll bar", RollBar},
                                      {"side intakes", SideIntakes},
                                      {"flares", Flares}});
}

}  // namespace

CarShape CarShape::Read(const DataNode& node) {
  node.AllowOnly({"wheelbase", "width", "clearance", "wheelRadius", "wheelWidth", "spokes", "belt", "cabin", "roof",
                  "tumblehome", "doorRear", "windowsRear", "taper", "boot", "lamps", "grille", "spoiler", "extras"});
  CarShape shape;
  shape.Wheelbase = node["wheelbase"].Within(1.8f, 4);
  shape.Width = node["width"].Within(1.4f, 2.6f);
  shape.Clearance = node["clearance"].Within(0.1f, 0.6f);
  shape.WheelRadius = node["wheelRadius"].Within(0.25f, 0.6f);
  shape.WheelWidth = node["wheelWidth"].Within(0.15f, 0.45f);
  shape.Spokes = int(node["spokes"].Within(3, 12));

  shape.Belt = node["belt"].As<Curve>();
  // The shorter end counts. With a wheelbase of 2.6 and an arch radius of 0.36, both ends must lie
  // at least 1.76 m from the middle.
  const float overhang = std::min(shape.Nose(), -shape.Tail()) - shape.Wheelbase / 2 - shape.ArchRadius();
  if (overhang < 0.1f || shape.Nose() - shape.Tail() > 8) node["belt"].Fail("expected to reach past both wheel arches");
  shape.Cabin = ReadCabin(node["cabin"], shape);
  shape.RoofHeight = node["roof"].Within(shape.Belt.Evaluate(0) + 0.2f, 3);
  shape.Tumblehome = node["tumblehome"].Within(0, 0.8f);
  shape.DoorRear = node["doorRear"].Within(shape.Cabin.RearFoot, shape.DoorFront() - 0.4f);
  shape.WindowsRear = node["windowsRear"].Within(shape.Tail(), shape.DoorRear);
  shape.Taper = glm::clamp(node["taper"].As<Vec2>(), 0.0f, 0.4f);

  shape.BootKind = node["boot"].OneOf<Boot>({{"lid", Boot::Lid}, {"hatch", Boot::Hatch}, {"bed", Boot::Bed}});
  shape.LampKind =
      node["lamps"].OneOf<Lamps>({{"round", Lamps::Round}, {"block", Lamps::Block}, {"slit", Lamps::Slit}});
  shape.Grille = node["grille"].As<Vec2>();
  if (const auto wing = node.Find("spoiler")) {
    shape.Spoiler = {(*wing)["z"].Within(shape.Tail(), 0), (*wing)["height"].Within(0, 1), (*wing)["chord"].Positive()};
  }
  for (const DataNode& extra : node.Items("extras")) shape.Extras.push_back(ReadExtra(extra));
  return shape;
}

float CarShape::HalfWidthAt(float z) const {
  const float intoTail = InverseLerp(-Wheelbase / 2 - WheelRadius / 2, Tail(), z);
  const float intoNose = InverseLerp(Wheelbase / 2 + WheelRadius / 2, Nose(), z);
  const float waist = 0.018f * SmoothStep(DistanceFromAxle(*this, z) / 0.9f);
  // The power saves the taper for the very end: halfway in, only 0.18 of it applies. A negative
  // share would give NaN here.
  return Width / 2 * (1 - waist - Taper.x * std::pow(intoTail, 2.5f) - Taper.y * std::pow(intoNose, 2.5f));
}

float CarShape::SillAt(float z) const {
  const float distance = DistanceFromAxle(*this, z);
  // A circle round the wheel's centre: with a wheel radius of 0.3 the sill is at 0.66 over the
  // axle and falls to about 0.3 at the arch's edge.
  if (distance < ArchRadius()) return WheelRadius + std::sqrt(Square(ArchRadius()) - Square(distance));
  return Clearance + (std::abs(z) > Wheelbase / 2 ? 0.1f * distance - 0.02f : 0);
}

float CarShape::ShoulderAt(float z) const {
  // At the axle this is 0.085 m above the top of the arch; half a metre away it is 0.0825 m lower.
  const float overWheel = WheelRadius + ArchRadius() + 0.085f - 0.33f * Square(DistanceFromAxle(*this, z));
  return std::max(Belt.Evaluate(z), overWheel);
}

float CarShape::CabinRiseAt(float z) const {
  if (z < Cabin.RearFoot || z > Cabin.Cowl) return 0;
  const float alongRoof = InverseLerp(Cabin.RoofRear, Cabin.RoofFront, z) * 2 - 1;
  const float top = RoofHeight - 0.045f * Square(alongRoof) - ShoulderAt(z);
  // The range runs backwards, from 0 at the roof to 1 at the foot. When both have the same z, the
  // test keeps the empty range from being used.
  const float downRear = z < Cabin.RoofRear ? InverseLerp(Cabin.RoofRear, Cabin.RearFoot, z) : 0;
  const float down = std::max(downRear, InverseLerp(Cabin.RoofFront, Cabin.Cowl, z));
  // Halfway down, the blend gives 0.425 instead of 0.5, so the slopes bulge a little.
  return top * (1 - Lerp(down, Square(down), 0.3f));
}

CarPaint CarPaint::Read(const DataNode& node) {
  node.AllowOnly({"body", "roof", "bumpers", "rims", "spoiler", "stripes", "flash"});
  const auto body = node["body"].As<Color>();
  const auto optional = [&](const char* key) {
    return node.Has(key) ? std::optional(node[key].As<Color>()) : std::nullopt;
  };
  // In the order of the fields. Without stripes or a flash none is painted, while the other
  // colours after the body's have a default.
  return {body,
          node.Get("roof", body),
          node.Get("bumpers", body),
          node.Get("rims", CarColors::Chrome),
          node.Get("spoiler", body),
          optional("stripes"),
          optional("flash")};
}

}  // namespace wd
