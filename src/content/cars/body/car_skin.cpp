/*
 * Joins neighbouring cross-sections into the facets of the car's right half, and adds a mirrored
 * copy of each for the left. A facet's band, middle z and squeeze decide its part, pane, paint and
 * smoothing group; this works because sections lie on the edges of panels and windows. Surface
 * then searches the stored facets for the outermost point on a line.
 */
#include "content/cars/body/car_skin.h"

#include "content/cars/body/car_sections.h"

namespace wd {
namespace {

using enum CarBody::PanelKind;

/// Where a facet of the car's right half lies.
struct Place {
  const CarShape& Shape;
  int Band;
  float Z;
  float Squeeze;

  // Squeeze is the mean of two sections, so the rings of an end have 0.92, 0.72, 0.45 and 0.15
  // from rim to middle. IsMiddleOfTail takes the inner two.
  bool IsEnd() const { return Squeeze < 1; }
  bool IsTop() const { return Band >= Row::TopOuter && !IsEnd(); }
  bool IsWithin(float from, float to) const { return Z > from && Z < to; }
  bool IsMiddleOfTail() const { return Z < 0 && Squeeze < 0.6f && Band >= Row::Side; }
  bool IsOverhang() const { return std::abs(Z) > Shape.Wheelbase / 2 + Shape.ArchRadius(); }
  bool IsDoor() const {
    return Band >= Row::LowerSide && Band <= Row::WindowFoot && IsWithin(Shape.DoorRear, Shape.DoorFront());
  }
  bool IsRoof() const { return Band >= Row::Pillar && Z >= Shape.Cabin.RoofRear && Z < Shape.Cabin.RoofFront; }
};

bool IsBoot(const Place& place) {
  const CarShape& shape = place.Shape;
  if (shape.BootKind == CarShape::Boot::Bed) return place.IsMiddleOfTail() && place.Band < Row::Shoulder;
  const bool isHatch = shape.BootKind == CarShape::Boot::Hatch;
  // Ends are not left out as they are for the bonnet, so the lid wraps over the tail's edge. A
  // hatch starts at the roof and takes the rear window with it.
  const bool isOnTop = place.Band >= Row::TopOuter && place.Z < (isHatch ? shape.Cabin.RoofRear : shape.Cabin.RearFoot);
  return isOnTop || place.IsMiddleOfTail();
}

CarPart PartAt(const Place& place) {
  const bool isLow = place.Band == Row::Skirt || place.Band == Row::LowerSide;
  if (isLow && place.IsOverhang()) return place.Z > 0 ? FrontBumper : RearBumper;
  if (place.IsDoor()) return RightDoor;
  if (place.IsTop() && place.IsWithin(place.Shape.Cabin.Cowl, place.Shape.Nose() - PanelMargin)) return Bonnet;
  return IsBoot(place) ? CarPart{Boot} : CarPart{};
}

Window GlassAt(const Place& place) {
  const CarShape& shape = place.Shape;
  if (place.IsTop() && place.IsWithin(shape.Cabin.RoofFront, shape.Cabin.Cowl)) return Window::Front;
  if (place.IsTop() && place.IsWithin(shape.Cabin.RearFoot, shape.Cabin.RoofRear)) return Window::Rear;
  if (place.Band != Row::WindowFoot) return Window::None;
  if (place.IsMiddleOfTail()) return Window::Rear;
  const bool isQuarter = place.IsWithin(shape.WindowsRear, shape.DoorRear - PillarWidth);
  // Where the cabin rises no more than RoofEdge above the shoulder this band has no height, and
  // the constructor drops its facets, panes included.
  return place.IsDoor() || isQuarter ? Window::Right : Window::None;
}

// The first match wins: stripes run on over a roof of another colour, and the skirt stays plastic
// below a painted bumper.
Color PaintAt(const Place& place, const CarPart& part, const CarPaint& paint) {
  if (place.Band < Row::Skirt) return CarColors::Cavity;
  if (place.Band == Row::Skirt) return CarColors::Plastic;
  if (part == FrontBumper || part == RearBumper) return paint.Bumpers;
  if (place.Band == Row::WindowFoot && place.Z > place.Shape.WindowsRear) return CarColors::Plastic;
  if (paint.Stripes && place.Band == Row::Stripe && !place.IsEnd()) return *paint.Stripes;
  if (paint.Flash && place.Band == Row::Flash && !place.IsEnd()) return *paint.Flash;
  return place.IsRoof() ? paint.Roof : paint.Body;
}

/// The sides, the windows' band and the top meet in creases, as do the windscreens and the lids.
int GroupAt(const Place& place) {
  // A group for each band keeps the creases under the car sharp. Groups must stay clear of
  // AddHollow's HollowGroup, whose facets go into the shell's builder too.
  if (place.Band < Row::Skirt) return -1 - place.Band;
  if (place.Band <= Row::Shoulder) return 0;
  if (place.Band == Row::WindowFoot) return 1;
  return place.Z > place.Shape.Cabin.Cowl ? 2 : place.Z < place.Shape.Cabin.RearFoot ? 3 : 4;
}

Facet MakeFacet(const CarSection& rear, const CarSection& front, int band, const CarShape& shape,
                const CarPaint& paint) {
  const Place place{shape, band, (rear.Z + front.Z) / 2, (rear.Squeeze + front.Squeeze) / 2};
  const CarPart part = PartAt(place);
  // Up first, then forward: this winding makes a facet on the right side face outward.
  return {.Corners = {rear.Points[band], rear.Points[band + 1], front.Points[band + 1], front.Points[band]},
          .Group = GroupAt(place),
          .Part = part,
          .Glass = GlassAt(place),
          .Paint = PaintAt(place, part, paint),
          .IsMatt = band <= Row::Skirt,
          .IsUnderside = band == Row::Keel,
          .IsOpen = shape.BootKind == CarShape::Boot::Bed && place.IsTop() &&
                    place.IsWithin(shape.Tail() + PanelMargin, shape.Cabin.RearFoot)};
}

Facet Mirrored(Facet facet) {
  for (Vec3& corner : facet.Corners) corner.x = -corner.x;
  // Negating x turns the facet inside out; reversing its corners turns it back.
  std::ranges::reverse(facet.Corners);
  if (facet.Part == RightDoor) facet.Part = LeftDoor;
  if (facet.Glass == Window::Right) facet.Glass = Window::Left;
  return facet;
}

/// Where the line through `through` along `outward` crosses a triangle that faces that way.
std::optional<Vec3> Crossing(Vec3 a, Vec3 b, Vec3 c, Vec3 through, Vec3 outward) {
  const auto area = [&](Vec3 from, Vec3 to) { return glm::dot(glm::cross(from - through, to - through), outward); };
  const Vec3 weights{area(b, c), area(c, a), area(a, b)};
  const float total = weights.x + weights.y + weights.z;
  // Rejects triangles seen edge-on or from behind, and lines that pass outside. The slack lets a
  // line along a shared edge hit instead of slipping between two facets.
  if (total < 1e-6f || std::min({weights.x, weights.y, weights.z}) < -1e-6f) return std::nullopt;
  return (a * weights.x + b * weights.y + c * weights.z) / total;
}

}  // namespace

CarSkin::CarSkin(const CarShape& shape, const CarPaint& paint) {
  const std::vector<CarSection> sections = CutSections(shape);
  for (std::size_t i = 1; i < sections.size(); ++i) {
    for (int band = 0; band < Row::Centre; ++band) {
      const Facet facet = MakeFacet(sections[i - 1], sections[i], band, shape, paint);
      // Rows that coincide, as over a wheel, leave facets without area, which face nowhere.
      if (glm::length(facet.Normal()) < 1e-5f) continue;
      Facets.push_back(facet);
      Facets.push_back(Mirrored(facet));
    }
  }
}

// Follows the line both ways from `through` and keeps the hit farthest along `outward`, or returns
// nothing if there is none. Open facets count too, although AddSkin gives them no outer face.
std::optional<CarSkin::Spot> CarSkin::Surface(Vec3 through, Vec3 outward) const {
  std::optional<Spot> outermost;
  for (const Facet& facet : Facets) {
    const auto& [a, b, c, d] = facet.Corners;
    if (LengthSquared(ProjectOnPlane(a - through, outward)) > 0.6f) continue;
    for (const auto& point : {Crossing(a, b, c, through, outward), Crossing(a, c, d, through, outward)}) {
      if (point && (!outermost || glm::dot(*point - outermost->Point, outward) > 0)) outermost = {*point, facet.Part};
    }
  }
  return outermost;
}

}  // namespace wd
