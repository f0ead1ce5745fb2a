/*
 * Builds the props that stand still: platforms, ramps, blocks, posts and arches. Each function
 * gathers what is seen in a MeshBuilder. Platforms, blocks and posts add simpler colliders to the
 * prop's root, then ShowSolid attaches the look and paves the root. The ramp paves a solid made
 * from its own mesh, and the arch is decoration alone.
 */
#include "content/levels/props/props.h"
#include "content/world/scenery.h"

namespace wd::Levels {
namespace {

constexpr float DeckThickness = 1.2f, Kerb = 0.8f, Tile = 6, RailHeight = 1;  // m

// The foot reaches 1 m below the sea: on a prop 30 m up, it lies at a local height of -31.
void AddLeg(MeshBuilder& mesh, const Prop& prop, Vec3 top, float radius) {
  mesh.Painted(prop.Level.Paint.Structure)
      .Cylinder({top.x, -prop.HeightAboveSea() - 1, top.z}, top, radius, radius, 10);
}

/// Tiles in two shades, by which a driver judges speed and distance.
void AddSquareDeck(MeshBuilder& mesh, const Prop& prop, Color deck) {
  const RoadPalette& paint = prop.Level.Paint;
  // A kerb is taken off both sides, so 40 m leaves 38.4; the lower limit keeps a tiny deck from
  // getting a zero or negative inner size.
  const Vec2 size = prop.Area({40, 40}), inner = glm::max(size - 2 * Kerb, 0.1f);
  // Rounds down and then stretches the tiles to fit: 38.4 m gives 6 tiles of 6.4 m, and a deck
  // under 6 m still gets one.
  const IVec2 tiles = glm::max(IVec2{inner / Tile}, 1);
  const auto corner = [&](int column, int row) {
    const Vec2 point = inner * (Vec2{column, row} / Vec2{tiles} - 0.5f);
    return Vec3{point.x, 0, point.y};
  };
  AddSheet(mesh, tiles, corner, [&](int column, int row) { return Shaded(deck, (column + row) % 2 ? 1.1f : 1); });
  mesh.Painted(paint.Structure).Box({0, -DeckThickness * 0.75f, 0}, {inner.x, DeckThickness / 2, inner.y});
  AddBoxCollider(prop.Root, {0, -DeckThickness / 2, 0}, {size.x, DeckThickness, size.y});

  std::array<bool, 4> hasRail{};
  for (const DataNode& side : prop.Node.Items("rails")) {
    // The numbers count quarter turns from the far edge, matching the turn in the loop below, so
    // the two must change together.
    hasRail[side.OneOf<std::size_t>({{"far", 0}, {"right", 1}, {"near", 2}, {"left", 3}})] = true;
  }
  for (std::size_t side = 0; side < 4; ++side) {
    const Quat turn = Euler(0, 90 * float(side), 0);
    // Each edge is built as if it were the far one and then turned, so the odd sides swap width
    // and depth.
    const Vec2 half = (side % 2 ? Vec2{size.y, size.x} : size) / 2.0f;
    const float top = hasRail[side] ? RailHeight : 0;
    // The edge stops one kerb short at one end, where the next side fills the corner. For a 40 m
    // side it runs from -20 to 19.2, so the four never overlap.
    const Vec3 middle{-Kerb / 2, (top - DeckThickness) / 2, half.y - Kerb / 2};
    const Vec3 edge{2 * half.x - Kerb, top + DeckThickness, Kerb};
    AddBandedBox(mesh.At({}, turn), middle, edge, 0, 3, paint.Accent, paint.Marking);
    // Turning the size can make components negative, and a box needs positive ones. Sides without
    // a rail are already covered by the deck's collider.
    if (hasRail[side]) AddBoxCollider(prop.Root, turn * middle, glm::abs(turn * edge));
    // The builder still holds this side's turn, so the same local corner becomes a different
    // corner of the deck on each pass.
    AddLeg(mesh, prop, {half.x * 0.7f, -DeckThickness, half.y * 0.7f},
           Clamp(std::min(half.x, half.y) * 0.1f, 0.5f, 1.6f));
  }
}

void AddRoundDeck(MeshBuilder& mesh, const Prop& prop, Color deck) {
  constexpr int Sides = 40;
  const RoadPalette& paint = prop.Level.Paint;
  const float radius = prop.Node["radius"].Within(2, 200), inner = radius - Kerb;
  // A radius of 20 leaves 19.2 inside the kerb, which gives 4 rings of 4.8 m; the smallest decks
  // get one.
  const int rings = std::max(int(inner / Tile * 1.5f), 1);
  for (int ring = 0; ring < rings; ++ring) {
    const Vec2 band[]{{inner * float(ring + 1) / float(rings), 0}, {inner * float(ring) / float(rings), 0}};
    mesh.Painted(Shaded(deck, ring % 2 ? 1.14f : 1)).Lathe(band, Sides, Shading::Flat);
  }
  const Vec2 edge[]{{radius, -DeckThickness}, {radius, 0}, {inner, 0}};
  const Vec2 bowl[]{{radius * 0.12f, -DeckThickness - radius * 0.2f}, {radius, -DeckThickness}};
  AddGores(mesh, edge, Sides, paint.Accent, paint.Marking);
  mesh.Painted(paint.Structure).Lathe(bowl, Sides);
  AddLeg(mesh, prop, {0, -DeckThickness, 0}, radius * 0.14f);
  // One plain disc carries both deck and kerb, so the rings and the bowl underneath are not part
  // of the collider.
  prop.Root.Add<MeshCollider>().SharedMesh =
      MeshBuilder().Cylinder({0, -DeckThickness, 0}, {}, radius, radius, Sides).Build("Deck");
}

void ShowSolid(const Prop& prop, MeshBuilder& mesh) {
  AddDecoration(prop.Root, "Look", mesh.Build(prop.Root.Name));
  Pave(prop.Root);
}

}  // namespace

void AddPlatform(const Prop& prop) {
  MeshBuilder mesh;
  const Color deck = prop.Paint(prop.Level.Paint.Deck);
  prop.Node.Has("radius") ? AddRoundDeck(mesh, prop, deck) : AddSquareDeck(mesh, prop, deck);
  ShowSolid(prop, mesh);
}

void AddRamp(const Prop& prop) {
  constexpr int Bands = 7;
  const Vec3 size = prop.Size({6, 1.5f, 10});
  const Color color = prop.Paint(prop.Level.Paint.Trim);
  // It starts level and steepens, so that a fast car does not dig its nose in.
  const auto top = [&](int column, int row) {
    // The power of 1.5 makes the slope zero at the foot. With the default size, row 3 of 7 is 4.3
    // m along but only 0.42 m high.
    const float share = float(row) / Bands;
    return Vec3{size.x * (float(column) - 0.5f), size.y * std::pow(share, 1.5f), size.z * share};
  };
  MeshBuilder mesh;
  AddSheet(mesh, {1, Bands}, top, [&](int, int row) { return row % 2 ? Colors::White : color; });
  mesh.Painted(Shaded(color, 0.8f));
  for (int row = 0; row < Bands; ++row) {
    // The two walls list their corners in opposite orders so that both face outward. At row 0 the
    // top already lies on the ground, so the quad shrinks to a triangle.
    mesh.Quad(top(0, row + 1), top(0, row), Flattened(top(0, row)), Flattened(top(0, row + 1)));
    mesh.Quad(top(1, row + 1), Flattened(top(1, row + 1)), Flattened(top(1, row)), top(1, row));
  }
  mesh.Quad(top(1, Bands), top(0, Bands), Flattened(top(0, Bands)), Flattened(top(1, Bands)));
  Pave(AddSolid(prop.Root, "Slope", mesh.Build("Ramp")));
}

void AddBlock(const Prop& prop) {
  const Vec3 size = prop.Size({4, 1.5f, 1.5f}), middle{0, size.y / 2, 0};
  MeshBuilder mesh;
  // The bands follow the longer horizontal side, x on a tie.
  AddBandedBox(mesh, middle, size, size.x >= size.z ? 0 : 2, 1.2f, prop.Paint(prop.Level.Paint.Accent), Colors::White);
  AddBoxCollider(prop.Root, middle, size).Friction = 0.2f;
  ShowSolid(prop, mesh);
}

void AddPost(const Prop& prop) {
  constexpr int Bands = 5;
  const float radius = prop.Length("radius", 1), height = prop.Length("height", 4);
  const Color color = prop.Paint(prop.Level.Paint.Accent);
  MeshBuilder mesh;
  for (int band = 0; band < Bands; ++band) {
    const Vec3 rise = Axis::Up * height / float(Bands);
    mesh.Painted(band % 2 ? Colors::White : color).Cylinder(rise * float(band), rise * float(band + 1), radius, radius);
  }
  // The cap rises half a radius above the collider, which ends at the post's height.
  mesh.Ellipsoid(Axis::Up * height, {radius, radius * 0.5f, radius});
  auto& shaft = prop.Root.Add<MeshCollider>();
  shaft.SharedMesh = MeshBuilder().Cylinder({}, Axis::Up * height, radius, radius).Build("Post");
  shaft.Convex = true;
  ShowSolid(prop, mesh);
}

/// Only seen: nothing can get caught on it.
void AddArch(const Prop& prop) {
  constexpr int Segments = 13;
  constexpr float Tube = 0.65f;
  // A width of 12 gives a half of 7.2, so the 0.65 m tube leaves 0.55 m free beyond the road's
  // edge at each foot. Height stays at 7 m until half exceeds about 7.8.
  const float half = prop.Length("width", 12) / 2 + 1.2f, height = std::max(7.0f, half * 0.9f);
  const Color color = prop.Paint(prop.Level.Paint.Accent);
  const auto point = [&](int index) {
    const float angle = float(index) * Pi / Segments;
    // Rounding can make the sine at the last point slightly negative, and a fractional power of
    // that would be NaN, hence the abs. The 0.6 sinks the feet below the road.
    return Vec3{half * std::cos(angle), height * std::pow(std::abs(std::sin(angle)), 0.75f) - 0.6f, 0};
  };
  MeshBuilder mesh;
  for (int i = 0; i < Segments; ++i) {
    // Lengthening both ends by 0.1 m closes the gaps where straight tubes meet at an angle.
    const Vec3 overlap = Normalized(point(i + 1) - point(i)) * 0.1f;
    mesh.Painted(i % 2 ? Colors::White : color).Cylinder(point(i) - overlap, point(i + 1) + overlap, Tube, Tube, 8);
  }
  mesh.Painted(prop.Level.Paint.Structure).Box({0, -1, 0}, {2 * half + 2, 0.9f, 1.8f});
  if (const auto text = prop.Node.Find("text")) {
    const Vec3 board{0, height - 0.3f, 0};
    const float width = std::min(2 * half - 3, 11.0f);
    // The dark panel is 0.1 m deeper than its frame, so its face shows in front. The lettering
    // sits 0.1 m before that face.
    mesh.Painted(color).Box(board, {width + 0.5f, 2.7f, 1.5f}).Painted(Charcoal).Box(board, {width, 2.2f, 1.6f});
    AddLettering(prop.Root, text->As<std::string>(), board - Axis::Forward * 0.9f, 1.8f).Width = width - 0.8f;
  }
  AddDecoration(prop.Root, "Look", mesh.Build("Arch"));
}

}  // namespace wd::Levels
