#pragma once

#include <map>
#include <vector>

#include "content/cars/body/car_skin.h"
#include "engine/geometry/mesh_builder.h"

namespace wd {

/// The meshes of a car while they are being made, all in the car's space.
struct CarMeshes {
  // The shell's sub-meshes; a panel is glossy all over. `Shaded` is matt and casts no shadow: the rest of the closed
  // shell casts the same one, from wherever the sun stands.
  static constexpr std::size_t Glossy = 0, Matt = 1, Shaded = 2;
  static constexpr std::size_t Tyre = 0, WheelFace = 1;  // a wheel's sub-meshes

  struct Lamp {
    CarBody::LampKind Kind;
    MeshBuilder Lens;
  };

  std::map<CarPart, MeshBuilder> Parts;
  std::map<std::pair<CarPart, Window>, MeshBuilder> Panes;
  std::vector<Lamp> Lamps;
  std::vector<Vec3> Exhausts;

  /// The part's builder, set up for the shapes that follow.
  MeshBuilder& On(const CarPart& part, Color paint, bool isMatt = false) {
    MeshBuilder& builder = Parts[part].At({}).Painted(paint);
    builder.SubMesh = isMatt && !part ? Matt : Glossy;
    return builder;
  }

  /// The shell's builder for matt shapes whose shadow the rest of the shell casts already, such as its floor.
  MeshBuilder& Within(Color paint) {
    MeshBuilder& builder = Parts[{}].At({}).Painted(paint);
    builder.SubMesh = Shaded;
    return builder;
  }
};

/// Cuts the skin into the shell, panels and panes, and lines the shell where a panel may go missing.
void AddSkin(CarMeshes& meshes, const CarSkin& skin);
/// Lamps, grille, plates and vents: flat shapes laid onto the skin.
void AddFace(CarMeshes& meshes, const CarSkin& skin, const CarShape& shape);
/// All that stands out from the skin: mirrors, arches, exhausts, the engine, the spoiler and the extras.
void AddFittings(CarMeshes& meshes, const CarSkin& skin, const CarShape& shape, const CarPaint& paint);
/// A wheel round the origin whose face looks toward `side`, -1 or 1 along x. Its face is a sub-mesh of its own.
MeshPtr MakeWheelMesh(const CarShape& shape, const CarPaint& paint, float side);

}  // namespace wd
