#pragma once

#include "content/cars/car_body.h"

namespace wd {

/// The finishes that all cars share; their colours are in the meshes.
struct CarMaterials {
  struct Lens {
    MaterialPtr Dark, Lit;
  };

  MaterialPtr Paint;
  MaterialPtr Panel;   // paint that shows from behind too, for what may hang loose
  MaterialPtr Shaded;  // matt, for what the rest of the shell hides from the sun
  MaterialPtr Wheel;
  MaterialPtr WheelFace;  // the same, for what the tyre hides from the sun
  MaterialPtr Glass;
  MaterialPtr CrackedGlass;
  MaterialPtr BrokenLens;
  Lens White, Red, Amber;

  static const CarMaterials& Get();
  const Lens& LensOf(CarBody::LampKind kind) const;
};

}  // namespace wd
