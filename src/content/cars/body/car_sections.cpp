/*
 * Slices the car's lines into half cross-sections, ordered from tail to nose so that neighbours
 * can be joined into facets. It gathers the z of the edges that need a section, fills wide gaps,
 * then draws each section's side, top and rounding. DrawTop builds on the shoulder that DrawSide
 * sets, and RoundOffEnd shifts the finished points, so that order must stay.
 */
#include "content/cars/body/car_sections.h"

namespace wd {
namespace {

constexpr float WidestGap = 0.18f;  // m between sections
constexpr float EndBulge = 0.11f;   // m by which the middle of an end stands out from its corners
constexpr float RoofEdge = 0.075f;  // m from the top of a side window to the roof
constexpr std::array EndSqueezes{0.84f, 0.6f, 0.3f, 0.0f};

std::vector<float> SectionPlaces(const CarShape& shape) {
  const auto& cabin = shape.Cabin;
  std::vector<float> marks{shape.Tail(),
                           shape.Nose(),
                           cabin.RearFoot,
                           cabin.RoofRear,
                           cabin.RoofFront,
                           cabin.Cowl,
                           shape.DoorFront(),
                           shape.DoorRear,
                           shape.DoorRear - PillarWidth,
                           shape.WindowsRear,
                           shape.Nose() - PanelMargin,
                           shape.Tail() + PanelMargin};
  for (float axle : {-shape.Wheelbase / 2, shape.Wheelbase / 2}) {
    // Closer together toward the arch's ends, where its circle is steepest. 0.985 and 1.002
    // straddle its edge, so that the sill's jump falls between two sections close together.
    for (float share : {-1.002f, -0.985f, -0.87f, -0.64f, -0.34f, 0.0f, 0.34f, 0.64f, 0.87f, 0.985f, 1.002f}) {
      marks.push_back(axle + share * shape.ArchRadius());
    }
  }
  std::ranges::sort(marks);

  std::vector<float> places{marks.front()};
  for (float mark : marks) {
    const float from = places.back();
    if (mark - from < 0.002f) continue;
    // A gap of 0.4 m takes 3 steps, so two sections go in between the marks.
    const int steps = int(std::ceil((mark - from) / WidestGap));
    for (int step = 1; step < steps; ++step) places.push_back(Lerp(from, mark, float(step) / float(steps)));
    places.push_back(mark);
  }
  return places;
}

void DrawSide(CarSection& section, const CarShape& shape) {
  static const Curve bulge = Curve::Smooth({{0, 0.94f}, {0.2f, 0.98f}, {0.55f, 1}, {0.85f, 0.985f}, {1, 0.945f}});
  const float z = section.Z, halfWidth = shape.HalfWidthAt(z), sill = shape.SillAt(z), shoulder = shape.ShoulderAt(z);
  const bool isOverhang = std::abs(z) > shape.Wheelbase / 2 + shape.ArchRadius();
  const float floor = isOverhang ? sill : shape.Clearance;
  const float well = halfWidth - shape.WheelWidth - 0.12f;
  section.Points[Row::Keel] = {0, floor, z};
  section.Points[Row::WellFoot] = {well, floor, z};
  section.Points[Row::WellTop] = {well, sill, z};

  int row = Row::Skirt;
  for (float share : {0.0f, 0.17f, 0.48f, 0.66f, 0.85f, 1.0f}) {
    // Over a wheel the lower points pile up on the sill and the bands between them vanish. With a
    // floor of 0.2, a sill of 0.66 and a shoulder of 0.745, the first four shares give at most
    // 0.56 and all rise to 0.66.
    const float y = std::max(sill, Lerp(floor, shoulder, share));
    section.Points[row++] = {halfWidth * bulge.Evaluate(InverseLerp(floor, shoulder, y)), y, z};
  }
}

void DrawTop(CarSection& section, const CarShape& shape) {
  const float z = section.Z, rise = shape.CabinRiseAt(z), glass = std::max(0.0f, rise - RoofEdge);
  auto& points = section.Points;
  points[Row::WindowFoot] = points[Row::Shoulder] + Vec3{-0.045f, 0.03f, 0};
  points[Row::Pillar] = points[Row::WindowFoot] + Vec3{-glass * shape.Tumblehome, glass, 0};
  const Vec3 edge = points[Row::Pillar] + Vec3{-PillarWidth, Lerp(0.018f, 0.05f, rise / RoofEdge), 0};
  // Takes back the shoulder's swell over a wheel, so that without a cabin the middle of the top
  // keeps its height above the belt. It may turn negative.
  const float crown = 0.04f - (shape.ShoulderAt(z) - shape.Belt.Evaluate(z));

  int row = Row::TopOuter;
  for (float x : {edge.x, (edge.x + 0.25f) / 2, 0.25f, 0.05f, 0.0f}) {
    points[row++] = {x, edge.y + crown * (1 - Square(x / edge.x)), z};
  }
}

/// Seen from the side an end is round: it stands out most at bumper height.
void RoundOffEnd(CarSection& section, const CarShape& shape) {
  const float outward = Sign(section.Z);
  const float nearness = 1 - Clamp01(std::abs((outward > 0 ? shape.Nose() : shape.Tail()) - section.Z) / 0.3f);
  const float floor = section.Points[Row::Keel].y, shoulder = section.Points[Row::Shoulder].y;
  for (Vec3& point : section.Points) {
    const float tuck =
        0.2f * Square(InverseLerp(floor, shoulder, point.y) - 0.4f) + 0.12f * std::max(0.0f, point.y - shoulder);
    point.x *= section.Squeeze;
    // A squeeze of 0.6 moves points out by 0.11 * 0.64, about 0.07 m. `section.Z` stays as it was,
    // so facets are still sorted by the place before rounding.
    point.z += outward * (EndBulge * (1 - Square(section.Squeeze)) - tuck * nearness);
  }
}

CarSection Cut(const CarShape& shape, float z, float squeeze) {
  CarSection section{z, squeeze};
  DrawSide(section, shape);
  DrawTop(section, shape);
  RoundOffEnd(section, shape);
  return section;
}

}  // namespace

std::vector<CarSection> CutSections(const CarShape& shape) {
  std::vector<CarSection> sections;
  // Inserting at the front reverses the squeezes: the tail opens from 0 to 0.84.
  for (float squeeze : EndSqueezes) sections.insert(sections.begin(), Cut(shape, shape.Tail(), squeeze));
  for (float z : SectionPlaces(shape)) sections.push_back(Cut(shape, z, 1));
  for (float squeeze : EndSqueezes) sections.push_back(Cut(shape, shape.Nose(), squeeze));
  return sections;
}

}  // namespace wd
