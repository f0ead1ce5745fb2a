#pragma once

#include <array>
#include <optional>
#include <vector>

#include "content/cars/body/car_shape.h"
#include "content/cars/car_body.h"

namespace wd {

/// A panel that can come loose; nothing stands for the shell.
using CarPart = std::optional<CarBody::PanelKind>;

enum class Window { None, Front, Rear, Left, Right };

/// One quad of a car's outer surface.
struct Facet {
  std::array<Vec3, 4> Corners;
  int Group = 0;  // the facets of a group shade as one smooth surface
  CarPart Part;
  Window Glass = Window::None;
  Color Paint;
  bool IsMatt = false;
  bool IsUnderside = false;  // the floor, between the wheel wells
  bool IsOpen = false;       // left out, so that the hollow under it shows

  Vec3 Center() const { return (Corners[0] + Corners[1] + Corners[2] + Corners[3]) / 4.0f; }
  /// As long as twice the area.
  Vec3 Normal() const { return glm::cross(Corners[2] - Corners[0], Corners[3] - Corners[1]); }
};

/// The whole outer surface, lofted through cross-sections about 15 cm apart.
struct CarSkin {
  struct Spot {
    Vec3 Point;
    CarPart Part;
  };

  std::vector<Facet> Facets;

  CarSkin(const CarShape& shape, const CarPaint& paint);

  /// The outermost point on the line through `through` along `outward`, which is one of the six axis directions.
  std::optional<Spot> Surface(Vec3 through, Vec3 outward) const;
};

}  // namespace wd
