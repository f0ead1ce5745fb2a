/*
 * Builds the platform that the cars drive on: ground surfaces, a rim on pillars, painted markings
 * and the wall at the end of the straight. The parts share one set of coordinates, with the deck's
 * top at y = 0 and the wall's face at WallZ. Each surface is an object of its own, because the
 * ground type is set per object. Rim and markings are mere decoration, while the wall gets a box
 * collider.
 */
#include "content/proving_ground/proving_ground.h"
#include "content/world/scenery.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/ground/ground_entities.h"

namespace wd::ProvingGround {
namespace {

using Vantor::GroundType;

constexpr float Cell = 10;  // m
constexpr Rect Deck{{-50, -60}, {140, 420}};
constexpr float ApronEdge = 100;  // x; beyond it lie the loose surfaces
constexpr Color AsphaltGrey = Rgb(0x565c68), Concrete = Rgb(0xd9d6cc), Marking = Rgb(0xf6f6f2);

void AddSurface(Object& park, std::string name, const Rect& area, GroundType type, Color color) {
  MeshBuilder mesh;
  const auto corner = [&](int x, int z) { return Vec3{area.Min.x + Cell * float(x), 0, area.Min.y + Cell * float(z)}; };
  const auto shade = [&](int x, int z) { return Shaded(color, (x + z) % 2 == 0 ? 1 : 1.04f); };
  // The cell count is cut to whole numbers, so the sides of an area have to be multiples of Cell,
  // or the sheet ends short of its edge.
  AddSheet(mesh, IVec2{area.Size() / Cell}, corner, shade);
  Object& surface = AddSolid(park, std::move(name), mesh.Build());
  surface.Require<MeshRenderer>().CastsShadow = false;
  surface.Add<Vantor::ObjectGroundEntity>().GroundType = type;
}

void AddSurfaces(Object& park) {
  struct Loose {
    const char* Name;
    GroundType Type;
    Color Tint;
  };
  constexpr Loose Strips[]{{"Grass", GroundType::Ground, Rgb(0x62b548)},
                           {"Gravel", GroundType::Gravel, Rgb(0xa39d92)},
                           {"Dirt", GroundType::Dirt, Rgb(0x96643c)},
                           {"Sand", GroundType::Sand, Rgb(0xecd08a)}};
  AddSurface(park, "Asphalt", {Deck.Min, {ApronEdge, Deck.Max.y}}, GroundType::Asphalt, AsphaltGrey);
  // Four strips share 480 m, 120 each. A fifth would make it 96, which leaves 6 m uncovered in
  // each strip.
  const float length = Deck.Size().y / float(std::size(Strips));
  float z = Deck.Min.y;
  for (const Loose& strip : Strips) {
    AddSurface(park, strip.Name, {{ApronEdge, z}, {Deck.Max.x, z + length}}, strip.Type, strip.Tint);
    z += length;
  }
}

void AddSubstructure(Object& park) {
  constexpr float Thickness = 1.5f, PillarPitch = 40;
  MeshBuilder mesh;
  mesh.Paint = Concrete;
  // The first corner comes again at the end, so that side 3 finds its second point. The order
  // round the deck matters: it makes the cross product below point inward.
  const std::array<Vec2, 5> rim{Deck.Min, {Deck.Max.x, Deck.Min.y}, Deck.Max, {Deck.Min.x, Deck.Max.y}, Deck.Min};
  for (int side = 0; side < 4; ++side) {
    const Vec3 from{rim[side].x, 0, rim[side].y}, to{rim[side + 1].x, 0, rim[side + 1].y};
    const Vec3 down = Axis::Up * -Thickness, inward = glm::cross(Normalized(to - from), Axis::Up) * 3.0f;
    mesh.Quad(from + down, from, to, to + down);
    // Pillars begin 10 m from a corner and follow every 40 m: 5 on a side of 190 m, 12 on one of
    // 480 m.
    for (float along = PillarPitch / 4; along < glm::distance(from, to); along += PillarPitch) {
      const Vec3 top = MoveTowards(from, to, along) + inward + down / 2.0f;
      // The foot reaches 2 m below the sea, and the top ends halfway down the rim, so neither end
      // shows from the side.
      mesh.Cylinder({top.x, SeaLevel - 2, top.z}, top, 1.6f, 1.6f);
    }
  }
  AddDecoration(park, "Substructure", mesh.Build());
}

void AddMarkings(Object& park) {
  MeshBuilder mesh;
  const auto paint = [&](Vec2 center, Vec2 size, Color color) {
    const Vec2 low = center - size / 2.0f, high = center + size / 2.0f;
    // Just above the deck, since faces at the same height would flicker.
    constexpr float Lift = 0.02f;
    mesh.Painted(color).Quad({low.x, Lift, low.y}, {low.x, Lift, high.y}, {high.x, Lift, high.y},
                             {high.x, Lift, low.y});
  };
  // The z is the middle of a piece 4 m long: the first starts at -20, and the last, at 398, ends
  // at the wall.
  for (float z = -18; z < WallZ; z += 4) {
    const Color kerb = int(z + 18) % 8 == 0 ? Rgb(0xe8442e) : Marking;
    for (const float side : {-1.0f, 1.0f}) {
      paint({side * 8, z}, {0.7f, 4}, kerb);
      // Every third piece gets a lane dash, from z = 18 on: 4 m of paint, then 8 m of gap.
      if (z > 10 && int(z + 18) % 12 == 0) paint({side * 2.6f, z}, {0.18f, 4}, Marking);
    }
  }
  for (int square = 0; square < 30; ++square) {
    // Two rows of 15. As 15 is odd, square 15 differs in colour from square 0 beside it, which
    // makes the chequers.
    paint(IVec2{square % 15 - 7, 5 + square / 15}, Vec2{1}, square % 2 == 0 ? Marking : Rgb(0x20232a));
  }
  for (float z = 100; z < WallZ; z += 100) paint({0, z}, {15, 0.5f}, Rgb(0xffc233));
  AddDecoration(park, "Markings", mesh.Build()).Require<MeshRenderer>().CastsShadow = false;
}

void AddWall(Object& park) {
  constexpr Vec3 Size{48, 10, 6};
  constexpr float Stripe = 1.5f, BandHeight = 2;
  const Vec3 center{0, Size.y / 2, WallZ + Size.z / 2};
  MeshBuilder mesh;
  mesh.Painted(Concrete).Box(center, Size);
  const auto corner = [&](int x, int y) {
    // The upper edge is one stripe further along than the lower, which slants the stripes. The
    // clamp cuts them off at the wall's ends, and the extra column below fills the corner this
    // leaves: 33 columns for 32 stripes.
    const float slanted = -Size.x / 2 + Stripe * float(x + y - 1);
    return Vec3{Clamp(slanted, -Size.x / 2, Size.x / 2), BandHeight * float(y), WallZ - 0.02f};
  };
  AddSheet(mesh, {int(Size.x / Stripe) + 1, 1}, corner,
           [](int x, int) { return x % 2 == 0 ? Rgb(0xffc233) : Rgb(0x20232a); });
  auto& solid = AddDecoration(park, "Wall", mesh.Build()).Add<BoxCollider>();
  solid.Center = center;
  solid.Size = Size;
}

}  // namespace

void AddPlatform(Object& park) {
  AddSurfaces(park);
  AddSubstructure(park);
  AddMarkings(park);
  AddWall(park);
}

}  // namespace wd::ProvingGround
