#pragma once

#include "engine/geometry/mesh_builder.h"
#include "engine/scene/object.h"

namespace wd {

class UI_Garage;
class UI_Trail;

/// The 3D sets of the splash and the menu, each with its own camera. They stand over the same sea, and show one at a
/// time.
namespace Stages {

/// The equipped car in mid-air, just off a ramp.
void AddSplashStage();
/// The equipped car on a podium in front of a stunt road.
Object& AddHomeStage();
/// These two are inactive, and fill in the 3D side of their screens.
Object& AddShowroom(UI_Garage& garage);
Object& AddTrailStage(UI_Trail& trail);

/// Shows the body of the equipped car, whichever that is when it is activated.
class EquippedCar : public Component {
 public:
  float WheelSpin = 0;  // degrees a second
  Ref<Object> Tail;     // is put where the car's trail begins; optional

  void OnActivated() override;

 private:
  int _shownId = -1;
  Ref<Object> _body;
};

/// Turns its object at a steady rate, whatever the frame rate.
class Spin : public Component {
 public:
  Vec3 Rate;  // degrees a second about each local axis

  explicit Spin(Vec3 rate) : Rate(rate) {}
  void OnFrame() override;
};

Object& AddCamera(Object& parent, Vec3 position, Vec3 target);
/// A striped disc whose top lies at y = 0.
MeshPtr PodiumMesh(float radius, Color accent);
/// Builds the roads of that name in "tracks/menu.json".
void AddRoads(Object& stage, std::string_view name);

}  // namespace Stages

}  // namespace wd
