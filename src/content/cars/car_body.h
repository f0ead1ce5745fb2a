#pragma once

#include <array>
#include <vector>

#include "engine/io/data_node.h"
#include "engine/render/mesh_renderer.h"

namespace wd {

/// The visible side of a car: objects with meshes and nothing else, for the rig to bring to life or the garage to
/// show. Positions are in the car's space, whose origin lies on the road midway between the axles. No object is
/// rotated or scaled, and every mesh is this car's own, ready to be dented.
struct CarBody {
  enum class PanelKind { Bonnet, Boot, LeftDoor, RightDoor, FrontBumper, RearBumper, Spoiler };
  enum class LampKind { Head, Brake, Reverse, LeftIndicator, RightIndicator };

  /// A child of the car, with its origin at its hinge.
  struct Panel {
    PanelKind Kind;
    MeshRenderer* Renderer;
    Vec3 HingeAxis;  // a positive turn about it opens the panel
  };
  /// A pane is a child of the shell or of the panel that carries it.
  struct Pane {
    MeshRenderer* Renderer;
    MaterialPtr Cracked;
  };
  struct Lamp {
    LampKind Kind;
    MeshRenderer* Renderer;  // a child of the shell
    MaterialPtr Lit;
    MaterialPtr Broken;
  };
  struct WheelPlace {
    Vec3 Hub;      // with the car at rest
    Object* View;  // a child of the car at the hub; its own child holds the mesh
  };

  MeshRenderer* Shell = nullptr;  // a child of the car, at its origin
  std::vector<Panel> Panels;
  std::vector<Pane> Panes;
  std::vector<Lamp> Lamps;
  std::array<WheelPlace, 4> Wheels{};  // front left, front right, rear left, rear right
  float WheelRadius = 0;
  float WheelWidth = 0;

  std::vector<MeshPtr> Hulls;  // a few points round the lower body and round the cabin, for convex colliders
  Bounds Extent;
  Vec3 EngineBay;
  Vec3 DriverEye;
  std::vector<Vec3> Exhausts;
};

/// Builds the body that a car file's "shape" and "paint" describe, under `car`.
CarBody BuildCarBody(Object& car, const DataNode& file);

}  // namespace wd
