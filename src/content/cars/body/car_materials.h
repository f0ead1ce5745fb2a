#pragma once

#include "content/cars/car_body.h"

namespace wd {

/// The finishes that all cars share; their colours are in the meshes.
struct CarMaterials {
  struct Lens {
    MaterialPtr Dark, Lit;
  };

  MaterialPtr Paint;
  MaterialPtr Panel;  // paint that shows from behind too, for what may hang loose
  MaterialPtr Wheel;
  MaterialPtr Glass;
  MaterialPtr CrackedGlass;
  MaterialPtr BrokenLens;
  Lens White, Red, Amber;

  static const CarMaterials& Get();
  const Lens& LensOf(CarBody::LampKind kind) const;
};

}  // namespace wd
