#include "content/cars/body/car_meshes.h"

namespace wd {

MeshPtr MakeWheelMesh(const CarShape& shape, const CarPaint& paint, float side) {
  constexpr int Sides = 18;
  const float radius = shape.WheelRadius, rim = radius * 0.68f, face = shape.WheelWidth / 2;
  // Shapes are turned about y, which this lays along the axle.
  const Quat ontoAxle = Euler(0, 0, -90 * side);
  MeshBuilder builder;
  builder.At({}, ontoAxle);

  const std::array<Vec2, 6> tyre{{{0, -face},
                                  {radius - 0.03f, -face},
                                  {radius, 0.04f - face},
                                  {radius, face - 0.04f},
                                  {radius - 0.035f, face},
                                  {rim, face}}};
  builder.Painted(Rgb(0x1f2126)).Lathe(tyre, Sides);
  // The tyre is closed at the back, so it casts the whole wheel's shadow; what lies within its face need not.
  builder.SubMesh = CarMeshes::WheelFace;
  builder.Painted(paint.Rims).Lathe(std::array<Vec2, 2>{{{rim, face + 0.004f}, {rim - 0.03f, face - 0.012f}}}, Sides);
  builder.Painted(CarColors::Cavity)
      .Lathe(std::array<Vec2, 2>{{{rim - 0.03f, face - 0.012f}, {0, face - 0.09f}}}, Sides);

  builder.Painted(paint.Rims).Cylinder({0, face - 0.06f, 0}, {0, face + 0.006f, 0}, rim * 0.32f, rim * 0.24f, 8);
  const float breadth = 0.13f / float(shape.Spokes), outer = rim - 0.02f;
  for (int spoke = 0; spoke < shape.Spokes; ++spoke) {
    builder.At({}, ontoAxle * Euler(0, 360.0f * float(spoke) / float(shape.Spokes), 0));
    const Vec3 hub{0, face, 0}, tip{0, face - 0.004f, outer}, left{-breadth, -0.014f, 0}, right{breadth, -0.014f, 0};
    builder.Quad(hub + left * 1.3f, tip + left, tip, hub);
    builder.Quad(hub, tip, tip + right, hub + right * 1.3f);
  }
  return builder.Build("Wheel");
}

}  // namespace wd
