/*
 * Lays lamps, grille, number plate, door handles and intakes onto the car's skin as thin curved
 * patches. Each one starts as a flat Decal, is cut into a grid, and has its grid points projected
 * onto the skin along the decal's outward direction and lifted slightly off it. Lamps get meshes
 * of their own, while the other patches are added to the mesh of the body part beneath them. What
 * overlaps is kept apart by lift, not by the order of drawing.
 */
#include "content/cars/body/car_meshes.h"

namespace wd {
namespace {

using enum CarBody::LampKind;
using Lamps = CarShape::Lamps;

/// A flat shape to lay onto the skin from one side.
struct Decal {
  Vec3 Center;
  Vec3 Outward;
  Vec2 Size;
  float Roundness = 0.3f;  // 0 is a rectangle, 1 an ellipse
  float Slant = 0;         // m of rise for each metre away from the car's middle
  float Lift = 0.014f;     // m off the skin

  // The border lies 5 mm lower, so it shows only around the original. Grown by 0.016, a lamp of
  // 0.36 by 0.125 gets a border of 0.392 by 0.157 at a lift of 0.009.
  Decal Grown(float margin) const { return {Center, Outward, Size + 2 * margin, Roundness, Slant, Lift - 0.005f}; }
};

class FacePainter {
 public:
  FacePainter(CarMeshes& meshes, const CarSkin& skin, const CarShape& shape)
      : _meshes(meshes), _skin(skin), _shape(shape) {}

  void PaintFront() {
    const float halfWidth = EndHalfWidth(1);
    const Vec2 lamp =
        _shape.LampKind == Lamps::Round ? Vec2{0.19f} : Vec2{0.36f, _shape.LampKind == Lamps::Slit ? 0.065f : 0.125f};
    for (float side : {-1.0f, 1.0f}) {
      // Placed from the outside in: the lamp's outer edge stays 4 cm from the edge of the end,
      // whatever the lamp's width.
      Decal head = OnEnd(1, side * (halfWidth - lamp.x / 2 - 0.04f), 0.77f, lamp);
      head.Roundness = _shape.LampKind == Lamps::Round ? 1 : 0.45f;
      head.Slant = _shape.LampKind == Lamps::Round ? 0 : 0.1f;
      AddLamp(Head, head);
      Decal indicator = OnEnd(1, side * (halfWidth - 0.12f), 0.33f, {0.17f, 0.05f});
      indicator.Lift = 0.042f;
      AddLamp(side < 0 ? LeftIndicator : RightIndicator, indicator);
    }
    const Decal grille = OnEnd(1, 0, 0.74f, _shape.Grille);
    // Only a tall grille gets a chrome frame.
    if (grille.Size.y > 0.14f) Add(grille.Grown(0.02f), CarColors::Chrome);
    Add(grille, CarColors::Cavity);
    Add(OnBumper(1, {halfWidth * 1.15f, 0.11f}), CarColors::Cavity);
  }

  void PaintRear() {
    const float halfWidth = EndHalfWidth(-1);
    // Pickups and tall bodies get narrow, upright lamps.
    const bool isUpright = _shape.BootKind == CarShape::Boot::Bed || _shape.RoofHeight > 1.8f;
    const Vec2 lamp = isUpright ? Vec2{0.17f, 0.22f} : Vec2{0.3f, _shape.LampKind == Lamps::Slit ? 0.075f : 0.125f};
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * (halfWidth - lamp.x / 2 - 0.02f);
      const Decal brake = OnEnd(-1, x, 0.82f, lamp);
      AddLamp(Brake, brake);
      const Vec2 small{lamp.x * 0.42f, 0.04f};
      // The two small lamps share the width of the brake lamp, with the reverse lamp nearer the
      // car's middle. Under a lamp 0.3 wide each is 0.126 wide and lies 0.075 from its centre,
      // which leaves 2.4 cm between them. Their top edges are 2 cm below the brake lamp, just
      // clear of its 1.6 cm border.
      const float below = brake.Center.y - lamp.y / 2 - 0.04f, aside = side * lamp.x / 4;
      AddLamp(Reverse, {{x - aside, below, 0}, -Axis::Forward, small});
      AddLamp(side < 0 ? LeftIndicator : RightIndicator, {{x + aside, below, 0}, -Axis::Forward, small});
    }
    Decal plate = OnEnd(-1, 0, 0.7f, {0.42f, 0.11f});
    plate.Lift = 0.022f;
    Add(plate.Grown(0.015f), CarColors::Plastic);
    Add(plate, Rgb(0xf7f3df));
    Add(OnBumper(-1, {halfWidth * 1.3f, 0.06f}), CarColors::Plastic);
  }

  void PaintSides() {
    for (float side : {-1.0f, 1.0f}) {
      const Vec3 outward = Axis::Right * side;
      const float handleZ = _shape.DoorRear + 0.17f;
      // The x of 0 is only a start; the skin is found along `outward`. A handle is added to
      // whichever part lies there, so on a door it swings with the door.
      Add({{0, _shape.ShoulderAt(handleZ) - 0.09f, handleZ}, outward, {0.16f, 0.035f}, 0.6f, 0, 0.018f},
          CarColors::Plastic);
      if (!_shape.Has(CarShape::Extra::SideIntakes)) continue;
      const float intakeZ = _shape.DoorRear - 0.2f;
      Add({{0, _shape.ShoulderAt(intakeZ) * 0.68f, intakeZ}, outward, {0.26f, 0.3f}, 0.6f}, CarColors::Cavity);
    }
  }

 private:
  float EndZ(float end) const { return end > 0 ? _shape.Nose() : _shape.Tail(); }
  float EndHalfWidth(float end) const { return _shape.HalfWidthAt(EndZ(end)) * 0.97f; }

  /// `height` is a share of the way from the sill to the shoulder.
  Decal OnEnd(float end, float x, float height, Vec2 size) const {
    // z stays 0 because the projection onto the skin supplies it.
    return {{x, Lerp(_shape.SillAt(EndZ(end)), _shape.ShoulderAt(EndZ(end)), height), 0}, Axis::Forward * end, size};
  }

  Decal OnBumper(float end, Vec2 size) const {
    Decal decal = OnEnd(end, 0, 0.28f, size);
    decal.Lift = 0.04f;
    return decal;
  }

  void AddLamp(CarBody::LampKind kind, const Decal& decal) {
    if (kind == Head || kind == Brake) Add(decal.Grown(0.016f), CarColors::Plastic);
    // Each lamp has its own mesh, so it can change its material alone.
    Lay(_meshes.Lamps.emplace_back(CarMeshes::Lamp{kind}).Lens, decal);
  }

  void Add(const Decal& decal, Color paint) {
    // The part under the centre takes the whole patch, even where the patch reaches across a seam.
    // If there is no skin under the centre, nothing is added.
    if (const auto spot = _skin.Surface(decal.Center, decal.Outward)) Lay(_meshes.On(spot->Part, paint, true), decal);
  }

  void Lay(MeshBuilder& builder, const Decal& decal) const {
    // Both counts are even, so a line of vertices runs through the middle in each direction. A
    // width of 0.65 gives 7, rounded down to 6 columns; anything narrow gets 4.
    const int columns = std::max(4, int(decal.Size.x / 0.09f) / 2 * 2), rows = decal.Size.y > 0.1f ? 4 : 2;
    std::vector<std::uint32_t> grid;
    for (int row = 0; row <= rows; ++row) {
      for (int column = 0; column <= columns; ++column) {
        const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
        grid.push_back(builder.Vertex(PointOf(decal, uv * 2.0f - 1.0f), decal.Outward, uv));
        if (row == 0 || column == 0) continue;
        // `below` is the same column in the previous row. With 4 columns, vertex 6 has vertex 1
        // below it. The first row and column only supply corners for later quads.
        const std::size_t here = grid.size() - 1, below = here - columns - 1;
        builder.Indices(grid[below - 1], grid[here - 1], grid[here]);
        builder.Indices(grid[below - 1], grid[here], grid[below]);
      }
    }
  }

  /// Where the shape hangs over the skin's edge it is drawn in toward its middle.
  Vec3 PointOf(const Decal& decal, Vec2 square) const {
    // Maps the square onto a disc: the corner (1, 1) goes to (0.71, 0.71), while the middles of
    // the edges stay put. At a roundness of 0.45 the corner ends up at 0.87.
    const Vec2 disc = square * glm::sqrt(1.0f - Vec2{Square(square.y), Square(square.x)} / 2.0f);
    const Vec2 flat = Lerp(square, disc, decal.Roundness) * decal.Size / 2.0f;
    Vec3 offset = glm::cross(decal.Outward, Axis::Up) * flat.x + Axis::Up * flat.y;
    // The sign makes both sides rise away from the middle. With a slant of 0.1, a point 0.18
    // further out is 0.018 higher; a decal centred on x = 0 stays level.
    offset.y += offset.x * Sign(decal.Center.x) * decal.Slant;
    // Tries the full offset first and then shorter ones, down to the centre itself, until there is
    // skin to land on.
    for (float share : {1.0f, 0.85f, 0.7f, 0.5f, 0.0f}) {
      if (const auto spot = _skin.Surface(decal.Center + offset * share, decal.Outward)) {
        return spot->Point + decal.Outward * decal.Lift;
      }
    }
    return decal.Center;
  }

  CarMeshes& _meshes;
  const CarSkin& _skin;
  const CarShape& _shape;
};

}  // namespace

void AddFace(CarMeshes& meshes, const CarSkin& skin, const CarShape& shape) {
  FacePainter painter(meshes, skin, shape);
  painter.PaintFront();
  painter.PaintRear();
  painter.PaintSides();
}

}  // namespace wd
