/*
 * Assembles the drivable bike on an empty root object: it loads the tuning file, adds the
 * controller and chassis, builds the visible body, and hands the body's moving parts to the
 * controller. Wheels, drive model, balance, damage, effects and sounds follow, and draw on the
 * same file and body.
 */
#include "content/cars/bike_rig.h"

#include "content/cars/bike_body.h"
#include "content/cars/vehicle_rig.h"
#include "vehicle/drive/bike_controller.h"

namespace wd {
namespace {

using namespace Vantor;

constexpr float RiderReach = 0.35f;  // m by which leaning moves the centre of mass

void AddWheel(BikeController& bike, Object* view, bool isFront, const DataNode& file) {
  // The hub hangs from the bike itself, while the view it is given hangs from a fork, so the two
  // are separate objects that start at the same place.
  Object& hub = isFront ? bike.Owner().AddChild("Wheel F", BikeBody::FrontHub)
                        : bike.Owner().AddChild("Wheel R", BikeBody::RearHub);
  FitWheel(bike, hub.Add<BikeWheel>(), {view, BikeBody::WheelRadius, BikeBody::WheelWidth, isFront, 2}, file);
}

void TuneBalance(BikeController& bike, const DataNode& balance) {
  balance.AllowOnly({"leanBySpeed", "rollRateByError"});
  bike.Bike.SpeedRollAngle = balance["leanBySpeed"].As<Curve>();
  bike.Bike.RollAngualrLimit = balance["rollRateByError"].As<Curve>();
  // Read once, so the centre of mass must already be in its final place. With the centre at z =
  // 0.1 the two points lie at 0.45 and -0.25, and they do not follow if it is moved later.
  const Vec3 center = bike.COM->LocalPosition();
  bike.FrontComPosition = bike.Owner().AddChild("Front COM", center + Axis::Forward * RiderReach);
  bike.RearComPosition = bike.Owner().AddChild("Rear COM", center - Axis::Forward * RiderReach);
}

void RigBike(Object& root) {
  const DataNode file = LoadVehicleFile("bikes/scrambler.json");
  auto& bike = root.Add<BikeController>();
  AddChassis(bike, file);
  const BikeBody body = BuildBikeBody(root);
  bike.BaseViews = {body.Frame};
  bike.Handlebar = body.Handlebar;
  bike.FrontFork = body.FrontFork;
  bike.RearFork = body.RearFork;
  bike.FirstPersonCameraPos = root.AddChild("Eye", BikeBody::Eye);

  PlaceCenterOfMass(bike, file, BikeBody::Height);
  AddHull(root, body.Hull);
  AddWheel(bike, body.FrontView, true, file);
  AddWheel(bike, body.RearView, false, file);
  TuneDriveModel(bike, file);
  TuneBalance(bike, file["balance"]);
  AddDamageModel(root, file);
  AddMotorEffects(bike, BikeBody::WheelWidth, Colors::White, {BikeBody::Exhaust});
  AddMotorSounds(root, file);
}

}  // namespace

// Only names the function; the file is read and the bike built when RigBike is run on a root.
Template BikeTemplate() { return {"scrambler", RigBike}; }

}  // namespace wd
