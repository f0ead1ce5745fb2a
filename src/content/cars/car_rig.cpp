/*
 * Turns an object into a drivable car from its data file. CarTemplate loads the file when the
 * template is built and hands it to RigCar, which adds the chassis and the visible body, then runs
 * the steps that add colliders, wheels, forces, damage, effects and sound. The steps share one
 * CarRig and read what earlier ones left in it, so their order matters.
 */
#include "content/cars/car_rig.h"

#include <fmt/format.h>

#include "content/layers.h"
#include "engine/physics/physics.h"
#include "vehicle/drive/body_helpers.h"
#include "vehicle/drive/flight_assist.h"
#include "vehicle/drive/wall_buck.h"

namespace wd {
namespace {

using namespace Vantor;

constexpr float FloorClearance = 0.1f;  // m left under the hull when the suspension bottoms out
constexpr float DownforceSpeed = 50;    // m/s

/// Their undersides are raised, so that the foot of a ramp and a landing are taken by the wheels.
void AddHulls(CarRig& rig) {
  // The height is measured from the road. With a bump travel of 0.2 the floor is 0.3, so a hull
  // bottom at 0.25 is lifted to 0.3 while points above stay put.
  const float floor = BumpTravel(rig.File) + FloorClearance;
  for (const MeshPtr& points : rig.Body.Hulls) {
    // Changes the hull meshes in place, before AddHull makes colliders of them.
    for (Vec3& point : points->Vertices) point.y = std::max(point.y, floor);
    points->MarkChanged();
    AddHull(rig.Root, points);
  }
}

/// The hulls dent without limit. This box round the seats does not, so that a wreck still lies on the road.
void AddSafetyCell(CarRig& rig) {
  const Vec3 size = rig.Body.Extent.Size();
  // Half a clearance, 5 cm, above the floor of the hulls, so that undented hulls meet the ground
  // first.
  const float floor = BumpTravel(rig.File) + 1.5f * FloorClearance;
  // Shares of the car's extent, set back a little from the middle. A car 1.78 wide, 1.4 high and
  // 4.12 long gets a cell 1.07 wide, with its top at 0.91, from z = -0.99 to 0.74.
  const Bounds cell{{-0.3f * size.x, floor, -0.24f * size.z}, {0.3f * size.x, 0.65f * size.y, 0.18f * size.z}};
  Object& holder = rig.Root.AddChild("Safety cell");
  holder.Tag = CarTag;
  auto& box = holder.Add<BoxCollider>();
  box.Center = cell.Center();
  box.Size = cell.Size();
}

// Names, Body.Wheels and Car.Wheels must agree in order: front left, front right, rear left, rear
// right. The index alone decides which wheels count as front and which two share an axle.
void AddWheels(CarRig& rig) {
  constexpr std::array Names{"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
  for (std::size_t i = 0; i < Names.size(); ++i) {
    const auto [hub, view] = rig.Body.Wheels[i];
    auto& wheel = rig.Root.AddChild(Names[i], hub).Add<Wheel>();
    // The view moves from the car to the wheel, so that it follows the wheel's motion.
    view->SetParent(&wheel.Owner());
    FitWheel(rig.Car, wheel, {view, rig.Body.WheelRadius, rig.Body.WheelWidth, i < 2}, rig.File);
  }
  LinkAxle(*rig.Car.Wheels[0], *rig.Car.Wheels[1], rig.File);
  LinkAxle(*rig.Car.Wheels[2], *rig.Car.Wheels[3], rig.File);
}

// Needs the rigid body with its final mass, and the car's COM object, to exist already.
void AddAerodynamics(CarRig& rig) {
  const float weight = rig.Root.Require<RigidBody>().Mass * -Physics::Gravity.y;
  auto& wing = rig.Car.COM->Add<AerodynamicForce>();
  // Downforce is given in multiples of the car's weight, and the minus sign turns the upward force
  // down: 1.5 presses with one and a half times the weight.
  wing.MaxUpForce = -weight * rig.File["chassis"]["downforce"].Within(0, 3);
  wing.MaxSpeed = DownforceSpeed;
  rig.Root.Add<FlightAssist>().GroundMask = LayerMask::Of({Layers::Default});
}

void AddWallBuck(CarRig& rig) {
  const DataNode tuning = rig.File["wallBuck"];
  tuning.AllowOnly({"minSpeed", "fullSpeed", "share"});
  auto& buck = rig.Root.Add<WallBuck>();
  buck.MinSpeed = tuning["minSpeed"].Positive();
  // MinSpeed is read first because it is the lower bound here: with a minSpeed of 8, fullSpeed
  // must lie from 8 to 100.
  buck.FullSpeed = tuning["fullSpeed"].Within(buck.MinSpeed, 100);
  buck.Share = tuning["share"].Within(0, 1);
}

// The reference stored on the car is what AddMotorEffects later tests before it adds engine smoke,
// so this step must precede it.
void AddEnginePart(CarRig& rig) {
  auto& engine = rig.Root.AddChild("Engine", rig.Body.EngineBay).Add<DamageableObject>();
  engine.Health = rig.File["engine"]["health"].Positive();
  engine.MaxDamage = engine.Health * 0.3f;
  rig.Car.EngineDamageableObject = engine;
}

void AddHitch(CarRig& rig) {
  // The hitch sits 10 cm behind the rearmost point of the body: at -2.16 for an extent that ends
  // at -2.06.
  rig.Car.TrailerConnectorPosition = AddHitchPoint(rig.Root, {0, 0.45f, rig.Body.Extent.Min.z - 0.1f}, 0.3f);
  rig.Car.TrailerConnectorMask = LayerMask::Of({Layers::TrailerHitch});
}

/// Just outside the windscreen, since the cabin has no inside to show.
void AddEye(CarRig& rig) {
  const auto bonnet = std::ranges::find(rig.Body.Panels, CarBody::PanelKind::Bonnet, &CarBody::Panel::Kind);
  Vec3 eye = rig.Body.DriverEye;
  // A panel's origin is its hinge, which for the bonnet lies at the foot of the windscreen. A
  // hinge at z = 0.85 puts the eye at 0.75; without a bonnet DriverEye is used as it is.
  if (bonnet != rig.Body.Panels.end()) eye.z = bonnet->Renderer->Owner().LocalPosition().z - 0.1f;
  rig.Car.FirstPersonCameraPos = rig.Root.AddChild("Eye", eye, Euler(4, 0, 0));
}

// The wheels come before TuneDriveModel, which divides by a wheel's radius, and the body before
// every step that takes an extent or a renderer from it. Damage stays empty until AddDamageModel
// fills it.
CarRig RigCar(Object& root, const DataNode& file) {
  auto& car = root.Add<CarController>();
  AddChassis(car, file);
  CarRig rig{root, file, car, BuildCarBody(root, file)};
  car.BaseViews = {rig.Body.Shell};
  PlaceCenterOfMass(car, file, rig.Body.Extent.Max.y);
  AddHulls(rig);
  AddSafetyCell(rig);
  AddWheels(rig);
  TuneDriveModel(car, file);
  AddAerodynamics(rig);

  rig.Damage = AddDamageModel(root, file);
  AddWallBuck(rig);
  AddEnginePart(rig);
  HingePanels(rig);
  FitGlass(rig);
  FitLamps(rig);

  AddHitch(rig);
  AddEye(rig);
  AddMotorEffects(car, rig.Body.WheelWidth, file["paint"]["body"].As<Color>(), rig.Body.Exhausts);
  AddMotorSounds(root, file);
  return rig;
}

}  // namespace

// A section unknown to the base car is an error, which catches misspelt names. "shape" and "paint"
// are exempt, since they belong to the single car.
DataNode LoadCarFile(std::string_view name) {
  const DataNode file = LoadVehicleFile(fmt::format("cars/{}.json", name));
  const DataNode base = DataNode::Load("cars/base.json");
  for (const std::string& key : file.Keys()) {
    if (key != "shape" && key != "paint" && !base.Has(key)) file[key].Fail("the base car has no such section");
  }
  return file;
}

// The file is read at each build rather than here, so a bad file fails only when a car is made. An
// empty `extend` is skipped.
Template CarTemplate(std::string name, std::function<void(CarRig&)> extend) {
  return {name, [name, extend = std::move(extend)](Object& root) {
            CarRig rig = RigCar(root, LoadCarFile(name));
            if (extend) extend(rig);
          }};
}

}  // namespace wd
