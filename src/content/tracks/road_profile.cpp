/*
 * Draws the right half of a road's cross-section as a chain of painted strips, with a simpler
 * outline for collision. ProfileOf picks the builder; Open, Barriers and HalfPipe extend the
 * shared Lane strips, while Plank lists its own. A strip begins where the last one ended, so their
 * order is the shape, and each chain must end at Keel to close the underside.
 */
#include "content/tracks/road_profile.h"

namespace wd {
namespace {

constexpr float Edge = BaseRoadWidth / 2;
constexpr Vec2 Keel{0, -1.3f};
// Splits the widened lane in two, so that a road whose bank is changing stays smooth under the wheels.
constexpr Vec2 MidLane{0.7f, 0};

/// From the centre line to the outer side of the edge line.
std::vector<RoadProfile::Strip> Lane(const RoadPalette& palette) {
  // The strips end at x = 0.12, 1.2 and 1.4. The deck reaches 0.05 past the stretching band, which
  // keeps the edge line out of it.
  return {
      {.To = {WidenBandInner, 0}, .Paint = palette.Marking, .Alternate = palette.Deck, .Period = 2, .IsGrained = true},
      {.To = {WidenBandOuter + 0.05f, 0}, .Paint = palette.Deck, .IsGrained = true},
      {{1.4f, 0}, palette.Marking}};
}

RoadProfile Open(const RoadPalette& palette) {
  RoadProfile road{Lane(palette), {MidLane, {Edge, 0}, {Edge, -RoadThickness}, Keel}, {Edge + 0.12f, -0.3f}};
  road.Strips.pop_back();  // the kerb takes the place of the edge line
  // The deck now ends at 2 - 0.6 = 1.4, where the removed line ended, and the kerb fills the rest
  // up to 2.
  road.Strips.back().To.x = Edge - KerbWidth;
  road.Strips.push_back({{Edge, 0}, palette.Accent, palette.Marking});
  road.Strips.push_back({{Edge, -RoadThickness}, palette.Accent, palette.Marking});
  road.Strips.push_back({Keel, palette.Structure});
  return road;
}

RoadProfile Barriers(const RoadPalette& palette) {
  constexpr Vec2 Foot{Edge, 0}, InnerTop{Edge + 0.1f, 0.95f}, OuterTop{Edge + 0.5f, 0.95f};
  constexpr Vec2 Base{OuterTop.x, -RoadThickness};
  RoadProfile road{Lane(palette), {MidLane, Foot, {Edge, InnerTop.y}, OuterTop, Base, Keel}, {Edge + 0.3f, 0.9f}};
  road.Strips.push_back({.To = Foot, .Paint = palette.Deck, .IsGrained = true});
  road.Strips.push_back({InnerTop, palette.Accent, palette.Marking, 2});
  road.Strips.push_back({OuterTop, palette.Accent, palette.Marking, 2});
  road.Strips.push_back({Base, palette.Accent, palette.Marking, 2});
  road.Strips.push_back({Keel, palette.Structure});
  return road;
}

RoadProfile HalfPipe(const RoadPalette& palette) {
  constexpr float Radius = 5, Sweep = 75 * DegToRad, Lip = 0.5f;
  constexpr int Facets = 5;
  RoadProfile road{Lane(palette), {MidLane, {Edge, 0}}};
  road.Strips.push_back({.To = {Edge, 0}, .Paint = palette.Deck, .IsGrained = true});
  for (int facet = 1; facet <= Facets; ++facet) {
    const float angle = Sweep * float(facet) / Facets;
    // The arc leaves the edge level and climbs in steps of 15 degrees, from about (3.29, 0.17) to
    // (6.83, 3.71). Paint and collision share these points.
    const Vec2 point{Edge + Radius * std::sin(angle), Radius * (1 - std::cos(angle))};
    road.Strips.push_back({point, palette.Pipe, Lerp(palette.Pipe, palette.Marking, 0.25f), 2});
    road.Solid.push_back(point);
  }
  // Both colours are set, since this strip has an Alternate of its own and would still be striped
  // if only Paint changed.
  road.Strips.back().Paint = road.Strips.back().Alternate = palette.Marking;

  const Vec2 rim = road.Solid.back() + Vec2{Lip, 0}, belly{Edge + Radius * 0.8f, 0.2f};
  road.Strips.push_back({rim, palette.Accent, palette.Marking});
  road.Strips.push_back({belly, palette.Pipe});
  road.Strips.push_back({Keel, palette.Structure});
  road.Solid.insert(road.Solid.end(), {rim, belly, Keel});
  road.Mount = rim - Vec2{Lip / 2, 0.05f};
  return road;
}

RoadProfile Plank(const RoadPalette& palette) {
  constexpr Vec2 Corner{Edge, 0}, Base{Edge, -0.35f};
  const Color hazard = Rgb(0x2b2f38);
  return {
      {{.To = {Edge - 0.3f, 0}, .Paint = palette.Plank, .Alternate = Shaded(palette.Plank, 0.88f), .IsGrained = true},
       {Corner, palette.Trim, hazard},
       {Base, palette.Trim, hazard},
       {Keel, Shaded(palette.Plank, 0.8f)}},
      {Corner, Base, Keel},
      {Edge + 0.12f, -0.3f}};
}

}  // namespace

RoadProfile ProfileOf(RoadStyle style, const RoadPalette& palette) {
  // Indexed by the enum's value, so the order must be that of RoadStyle; at() throws on a value
  // past the end.
  constexpr std::array ByStyle{Open, Barriers, HalfPipe, Plank};
  return ByStyle.at(std::size_t(style))(palette);
}

}  // namespace wd
