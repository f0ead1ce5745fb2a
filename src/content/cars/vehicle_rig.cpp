/*
 * Holds the steps that give a vehicle its data file, rigid body, centre of mass, hull, damage
 * model and hitch. They build on each other through the vehicle's object: the chassis comes first,
 * the centre of mass before the wheels, and the damage model after them.
 */
#include "content/cars/vehicle_rig.h"

#include "content/layers.h"

namespace wd {
namespace {

constexpr float BodyFriction = 0.25f;  // a car slides along a barrier, and is not snagged by it

}  // namespace

DataNode LoadVehicleFile(std::string_view assetName) {
  // What the asset leaves out comes from the base file, so it need only hold what sets the vehicle
  // apart.
  return DataNode::Load(assetName).Over(DataNode::Load("cars/base.json"));
}

RigidBody& AddChassis(Vantor::VehicleController& vehicle, const DataNode& file) {
  const DataNode chassis = file["chassis"];
  // A misspelt key is refused here; otherwise the base file's value would quietly stand in for it.
  chassis.AllowOnly({"mass", "centerOfMassHeight", "inertiaScale", "angularDrag", "downforce"});
  Object& root = vehicle.Owner();
  root.Tag = CarTag;
  root.Layer = Layers::Vehicle;
  vehicle.VehicleName = root.Name;

  auto& body = root.Add<RigidBody>();
  body.Mass = chassis["mass"].Within(50, 20000);
  body.InertiaScale = chassis["inertiaScale"].Positive();
  body.AngularDrag = chassis["angularDrag"].Within(0, 5);
  body.Drag = 0.02f;
  // Without this, a fast vehicle could pass through a thin wall between two physics steps.
  body.ContinuousCollision = true;
  return body;
}

void PlaceCenterOfMass(Vantor::VehicleController& vehicle, const DataNode& file, float height) {
  // A share of the height, measured up from the root's origin: 0.4 of 1.5 m gives 0.6 m.
  const float share = file["chassis"]["centerOfMassHeight"].Within(0, 1);
  vehicle.COM = vehicle.Owner().AddChild("COM", {0, height * share, 0});
}

MeshCollider& AddHull(Object& vehicle, MeshPtr points) {
  Object& holder = vehicle.AddChild("Hull");
  holder.Tag = CarTag;
  auto& hull = holder.Add<MeshCollider>();
  hull.SharedMesh = std::move(points);
  hull.Convex = true;
  hull.Friction = BodyFriction;
  hull.Bounciness = 0.2f;
  return hull;
}

Vantor::VehicleDamageController& AddDamageModel(Object& vehicle, const DataNode& file) {
  const DataNode tuning = file["damage"];
  tuning.AllowOnly({"reach", "depth", "falloff", "glassHealth", "lampHealth"});
  auto& damage = vehicle.Add<Vantor::VehicleDamageController>();
  damage.MaxDeformRadiusInMaxMag = tuning["reach"].Positive();
  damage.DeformMultiplier = tuning["depth"].Within(0, 5);
  damage.DamageDistanceCurve = tuning["falloff"].As<Curve>();
  damage.MaxContactPoints = 2;  // each point dents in full, so more would make like crashes look unlike
  damage.NoiseSize = 4;
  // The list is read once, so a wheel fitted after this call would not be passed over.
  for (const auto& wheel : vehicle.Require<Vantor::VehicleController>().Wheels) {
    damage.IgnoreFindInChildsMeshesAndColliders.push_back(wheel->WheelView);
  }
  return damage;
}

Object& AddHitchPoint(Object& vehicle, Vec3 position, float reach) {
  Object& hitch = vehicle.AddChild("Hitch", position);
  hitch.Layer = Layers::TrailerHitch;
  auto& zone = hitch.Add<SphereCollider>();
  // A trigger reports an overlap without pushing back, so the two halves can move into each other.
  zone.IsTrigger = true;
  zone.Radius = reach;
  return hitch;
}

}  // namespace wd
