/*
 * Builds the jumps, the hump and the banked bend beside the straight. Each shape is a function
 * from grid corners to points, which Earthwork turns into a sheet with side walls and AddSolid
 * puts into the park. Heights are measured from y = 0, where the walls end, so a shape has to
 * stand on the deck.
 */
#include "content/proving_ground/proving_ground.h"
#include "content/world/scenery.h"

namespace wd::ProvingGround {
namespace {

constexpr Color Orange = Rgb(0xff8a2b), Blue = Rgb(0x2f8fe8), Stripe = Rgb(0xf6f6f2), Flank = Rgb(0xc9c6bc);

/// A sheet with walls from its rim down to the ground.
MeshPtr Earthwork(IVec2 cells, const std::function<Vec3(int, int)>& pointAt, Color color) {
  MeshBuilder mesh;
  AddSheet(mesh, cells, pointAt, [&](int column, int row) {
    const bool isEdge = column == 0 || column == cells.x - 1;
    return isEdge ? Stripe : Shaded(color, row % 2 == 0 ? 1 : 0.93f);
  });
  const auto wall = [&](Vec3 from, Vec3 to) {
    // Where both ends lie on the ground there is nothing to close, and where one does a triangle
    // is enough, as a quad would have two equal corners.
    if (from.y > 0 && to.y > 0) {
      mesh.Quad(Flattened(from), from, to, Flattened(to));
    } else if (from.y > 0 || to.y > 0) {
      mesh.Triangle(Flattened(from), from.y > 0 ? from : to, Flattened(to));
    }
  };
  mesh.Paint = Flank;
  // The four sides are walked in one direction round the rim, two of them backwards, so that all
  // the walls face outward.
  for (int column = 0; column < cells.x; ++column) {
    wall(pointAt(column, 0), pointAt(column + 1, 0));
    wall(pointAt(column + 1, cells.y), pointAt(column, cells.y));
  }
  for (int row = 0; row < cells.y; ++row) {
    wall(pointAt(0, row + 1), pointAt(0, row));
    wall(pointAt(cells.x, row), pointAt(cells.x, row + 1));
  }
  return mesh.Build();
}

/// It runs toward +z from the middle of its `foot`. `profile` gives the share of its height by that of its length.
void AddRamp(Object& park, std::string name, Vec3 foot, Vec3 size, float (*profile)(float), Color color) {
  constexpr IVec2 Cells{10, 16};
  const auto pointAt = [&](int column, int row) {
    const float along = float(row) / Cells.y;
    // The big jump is 4 high and 26 long: halfway along, its square profile gives a quarter, 1 m.
    return foot + Vec3{float(column) / Cells.x - 0.5f, profile(along), along} * size;
  };
  AddSolid(park, std::move(name), Earthwork(Cells, pointAt, color));
}

/// A half circle round the far side of `center`, whose banking grows from its two ends.
void AddBankedBend(Object& park, Vec3 center) {
  constexpr IVec2 Cells{10, 48};
  constexpr float InnerRadius = 22, Width = 14, Height = 5;
  const auto pointAt = [&](int column, int row) {
    const float across = float(column) / Cells.x, along = float(row) / Cells.y;
    // The banking is full a third of the way in from either end, at rows 16 and 32 of 48.
    const float banking = SmoothStep(std::min(along, 1 - along) * 3);
    const Vec3 outward = AngleAxis(-180 * along, Axis::Up) * Axis::Right;
    // The slope steepens outward: halfway across it is about 1.65 m high, at the outer edge 5 m.
    return center + outward * (InnerRadius + Width * across) + Axis::Up * (Height * banking * std::pow(across, 1.6f));
  };
  AddSolid(park, "Banked bend", Earthwork(Cells, pointAt, Blue));
}

// Kicker is steepest at its lip, Landing starts at full height and runs out flat, and Hump rises
// and falls evenly about its middle.
float Kicker(float along) { return Square(along); }
float Landing(float along) { return SmoothStep(1 - along); }
float Hump(float along) { return SmoothStep(2 * std::min(along, 1 - along)); }

}  // namespace

void AddStunts(Object& park) {
  AddRamp(park, "Small jump", {-32, 0, 70}, {9, 1.5f, 12}, Kicker, Orange);
  AddRamp(park, "Hump", {-32, 0, 190}, {9, 1.6f, 36}, Hump, Blue);
  // The next two belong together: the lip lies at z = 156, 4 m up, and the landing starts 34 m on
  // at 190, 3 m up and 4 m wider. Moving one alone changes the gap.
  AddRamp(park, "Big jump", {34, 0, 130}, {10, 4, 26}, Kicker, Orange);
  AddRamp(park, "Landing", {34, 0, 190}, {14, 3, 60}, Landing, Blue);
  // With an outer radius of 36 the bend covers x from 26 to 98, just inside the asphalt, which
  // ends at 100.
  AddBankedBend(park, {62, 0, 340});
}

}  // namespace wd::ProvingGround
