/*
 * Builds the splash, home and trail sets and holds the parts that they share with the showroom:
 * camera, podium, spinning and the equipped car. Each set loads its roads by name from one menu
 * file and places an EquippedCar, which builds its body on activation and rebuilds it only when
 * another car has been equipped. Motion comes from Spin components on parent objects, so whatever
 * hangs below them, camera included, is carried along.
 */
#include "content/stages/stages.h"

#include "content/cars/car_rig.h"
#include "content/cars/player_car.h"
#include "content/tracks/track_loader.h"
#include "content/trails/trails.h"
#include "content/ui/theme.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "game/menu/trails.h"
#include "save/car_models.h"
#include "track/build/trackloom.h"

namespace wd::Stages {
namespace {

constexpr float PodiumHeight = 9;  // m above the sea
// These three match the ring in the file.
constexpr float RingRadius = 70, RingHeight = 12;
constexpr float CruiseSpeed = 16;  // m/s

/// Sees at least as wide as on a 16:9 screen, as the canvas does, so that the set stays clear of the buttons.
class WideLens : public Component {
 public:
  // Runs each frame, so it follows changes of the window's size. On 16:9 or wider the angle stays
  // 40 degrees. On 4:3 the widening is 1.33, and the angle grows to about 52 degrees, which keeps
  // the width of view by showing more above and below.
  void OnLateFrame() override {
    constexpr float FieldOfView = 40, Aspect = 16.0f / 9;
    const Vec2 screen = Application::Get().ScreenSize;
    const float widening = std::max(Aspect * screen.y / screen.x, 1.0f);
    Owner().Require<Camera>().FieldOfView = 2 * RadToDeg * std::atan(widening * std::tan(FieldOfView / 2 * DegToRad));
  }
};

}  // namespace

Object& AddCamera(Object& parent, Vec3 position, Vec3 target) {
  Object& camera = parent.AddChild("Camera", position, LookRotation(target - position));
  camera.Add<Camera>();
  camera.Add<WideLens>();
  return camera;
}

void EquippedCar::OnActivated() {
  const int id = CarModels::GetData().EquipId;
  // The first activation always gets past this, as no id has been shown yet. WheelSpin and Tail
  // are read only below, so changing them later has no effect until a different car is equipped.
  if (std::exchange(_shownId, id) == id) return;
  if (_body) {
    // Hidden first, so that the old body is not seen together with the new one even if its removal
    // comes later.
    _body->SetActive(false);
    _body->Destroy();
  }
  _body = Owner().AddChild("Body");
  const CarBody body = BuildCarBody(*_body, LoadCarFile(PlayerCars.at(id).File));
  // Each body has its own extent, so the tail is moved on every rebuild, and before the return for
  // wheels that stand still.
  if (Tail) Tail->SetLocalPosition(TrailMount(body.Extent));
  if (WheelSpin == 0) return;
  for (const CarBody::WheelPlace& wheel : body.Wheels) wheel.View->Add<Spin>(Vec3{WheelSpin, 0, 0});
}

void Spin::OnFrame() {
  // Multiplying on the right turns about the object's own axes. Normalizing keeps rounding errors
  // from building up over many frames.
  Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * Euler(Rate * Time::Delta())));
}

MeshPtr PodiumMesh(float radius, Color accent) {
  constexpr int Sides = 48, Stripes = 24;
  constexpr float Rim = 0.3f, Thickness = 0.3f;
  MeshBuilder mesh;
  mesh.Painted(Rgb(0x59647c)).Cylinder({0, -0.1f, 0}, {}, radius - Rim, radius - Rim, Sides);
  const auto at = [](int side, float distance, float y) {
    return Euler(0, float(side) * 360 / Sides, 0) * Vec3{0, y, distance};
  };
  for (int side = 0; side < Sides; ++side) {
    // Each stripe covers two sides: 0 and 1 are white, 2 and 3 accented. The product must come
    // before the division, as Stripes / Sides alone is 0 in integers. An even number of stripes
    // makes the colours alternate across the seam too.
    mesh.Painted(side * Stripes / Sides % 2 ? accent : Colors::White);
    mesh.Quad(at(side, radius - Rim, 0), at(side, radius, 0), at(side + 1, radius, 0), at(side + 1, radius - Rim, 0));
    mesh.Quad(at(side, radius, 0), at(side, radius, -Thickness), at(side + 1, radius, -Thickness),
              at(side + 1, radius, 0));
  }
  return mesh.Build("Podium");
}

void AddRoads(Object& stage, std::string_view name) {
  const DataNode file = DataNode::Load("tracks/menu.json");
  for (const auto& track : LoadTracks(file[name], stage.AddChild("Roads")).Tracks) Trackloom::Rebuild(*track);
}

void AddSplashStage() {
  Object& stage = Object::Create("Splash stage");
  AddRoads(stage, "splash");
  stage.AddChild("Car", {0.6f, 9.6f, 0.5f}, Euler(-14, 104, -10)).Add<EquippedCar>().WheelSpin = 900;
  AddCamera(stage, {0, 10.2f, -11}, {0, 10.7f, 0});
}

Object& AddHomeStage() {
  Object& stage = Object::Create("Home stage");
  AddRoads(stage, "home");

  Object& podium = stage.AddChild("Podium", {0, PodiumHeight, 0});
  MeshBuilder pillar;
  // The foot lies 11 m below the podium's top, 2 m under the sea, so its end stays out of sight.
  // The head stops at -0.3, where the disc's rim ends.
  const std::array<Vec2, 3> profile{{{1.3f, -PodiumHeight - 2}, {1.3f, -2}, {3, -0.3f}}};
  podium.Add<MeshRenderer>(pillar.Painted(Rgb(0xe6ebf2)).Lathe(profile, 24).Build("Pillar"));
  Object& turntable = podium.AddChild("Turntable", {}, Euler(0, 128, 0));
  turntable.Add<MeshRenderer>(PodiumMesh(3.2f, Theme::Red));
  turntable.Add<Spin>(Vec3{0, 9, 0});
  turntable.Add<EquippedCar>();

  // The camera hangs from the podium, not from the turntable, so it stays still while the car
  // turns.
  AddCamera(podium, {2.8f, 2.1f, -10.5f}, {2.8f, 1.25f, 0});  // the car stands left of the mode cards
  return stage;
}

Object& AddTrailStage(UI_Trail& trail) {
  Object& stage = Object::Create("Trail stage");
  stage.SetActive(false);
  AddRoads(stage, "ring");

  Object& arm = stage.AddChild("Arm", {0, RingHeight, 0});
  // Turns the road speed into an angular one: 16 / 70 is 0.229 radians, or about 13 degrees, a
  // second, which makes a lap of some 27 seconds. The car sits at -x, where a positive turn
  // carries it along its own +z.
  arm.Add<Spin>(Vec3{0, CruiseSpeed / RingRadius * RadToDeg, 0});
  auto& car = arm.AddChild("Car", {-RingRadius, 0, 0}).Add<EquippedCar>();
  car.WheelSpin = 1100;
  car.Tail = car.Owner().AddChild("Tail");
  // The effects hang from the tail, so they move with it when a car of another size is equipped.
  // All start inactive, and their order is the one that the screen's titles rely on.
  for (const TrailConfig& row : TrailModels::DataList) {
    auto& slot = Instantiate(TrailEffect(row.Id), {}, car.Tail.Get()).Add<TrailSlot>();
    slot.Id = row.Id;
    slot.SetActive(false);
    trail.Slots.push_back(slot);
  }
  AddCamera(car.Owner(), {9, 2.8f, 2}, {0, 1.1f, -2.2f});
  return stage;
}

}  // namespace wd::Stages
