/*
 * Turns the settings of a vehicle's file into suspension, tyre and brake values, one wheel at a
 * time. FitWheel splits the body's mass evenly over the wheels and hands that load to its helpers,
 * which scale springs, dampers and brakes by it, so the same settings serve light and heavy
 * vehicles. LinkAxle then joins two fitted wheels by their anti-roll bar.
 */
#include "content/cars/vehicle_rig.h"
#include "content/layers.h"
#include "engine/physics/physics.h"

namespace wd {
namespace {

constexpr float Gravity = -Physics::Gravity.y;
constexpr float WheelMassShare = 0.08f;  // of the mass that a wheel carries

enum class Drive { Front, Rear, All };

/// In rad/s.
float NaturalRate(const DataNode& suspension) { return 2 * Pi * suspension["frequency"].Within(1, 4); }

void FitSuspension(WheelCollider& collider, float load, float centerOfMassHeight, const DataNode& file) {
  const DataNode suspension = file["suspension"];
  suspension.AllowOnly({"travel", "frequency", "damping", "antiRoll", "rollArm"});
  const float rate = NaturalRate(suspension);
  collider.SuspensionDistance = suspension["travel"].Positive();
  // The suspension hangs down from the collider's centre. Raising that by the bump travel brings
  // the wheel, once the spring has sunk under its load, back to the hub where its object lies.
  collider.Center.y = BumpTravel(file);
  // Stiffness is mass times the square of the natural rate: 300 kg at 2 Hz needs about 47,400 N/m.
  // In the damper, a damping of 1 is critical, the least that stops the body from swinging past
  // its rest.
  collider.Spring = load * Square(rate);
  collider.Damper = load * 2 * rate * suspension["damping"].Positive();
  // A longer arm below the centre of mass lets the body lean more. With the centre at 0.5 m, an
  // arm of 0.2 gives 0.3; an arm longer than the height is cut off at 0.
  collider.ForceAppPointDistance = std::max(centerOfMassHeight - suspension["rollArm"].Within(0, 1), 0.0f);
}

void FitTyre(WheelCollider& collider, bool isFront, const DataNode& tyres) {
  tyres.AllowOnly({"grip", "rearGrip", "health"});
  const float grip = tyres["grip"].Positive();
  // The rear figure is a factor, and acts sideways only: a grip of 1.2 with 0.9 gives the rear
  // tyres 1.08 across and still 1.2 along.
  const float sideGrip = isFront ? grip : grip * tyres["rearGrip"].Positive();
  collider.ForwardFriction = {0.25f, grip, 0.6f, grip * 0.8f};
  collider.SidewaysFriction = {0.14f, sideGrip, 0.32f, sideGrip * 0.88f};
}

void FitBrake(Vantor::Wheel& wheel, float load, const WheelMount& mount, const DataNode& brakes) {
  brakes.AllowOnly({"strength", "frontShare", "abs", "tcs"});
  const float frontShare = brakes["frontShare"].Within(0, 1);
  // An even split is a share of 0.5, which the 2 turns into full strength. At strength 1 and a
  // front share of 0.6, a front wheel brakes with 1.2 times its load and a rear one with 0.8, so
  // four wheels together still reach the vehicle's weight.
  const float force =
      load * Gravity * brakes["strength"].Positive() * 2 * (mount.IsFront ? frontShare : 1 - frontShare);
  wheel.MaxBrakeTorque = force * mount.Radius;
  wheel.HandBrakeWheel = !mount.IsFront;
  wheel.BrakeSpeed = 12;
}

/// What it rolls away on.
void AddLooseCollider(const WheelMount& mount) {
  constexpr int Sides = 12;
  auto rim = std::make_shared<Mesh>();
  // Two rings of 12 corners, 30 degrees apart. From i = 12 on, x changes sign and the angle goes
  // round again, so corner 12 lies straight across from corner 0.
  for (int i = 0; i < 2 * Sides; ++i) {
    const Vec3 corner{(i < Sides ? -0.5f : 0.5f) * mount.Width, mount.Radius, 0};
    rim->Vertices.push_back(AngleAxis(360.0f / Sides * float(i), Axis::Right) * corner);
  }
  Object& holder = mount.View->AddChild("Tyre collider");
  holder.Layer = Layers::CarPart;
  auto& collider = holder.Add<MeshCollider>();
  collider.SharedMesh = rim;
  // The mesh has corners but no triangles; the convex shape is wrapped around them.
  collider.Convex = true;
  collider.Bounciness = 0.5f;
  // Stays off while the wheel is on the car, where the wheel collider carries the load.
  collider.SetEnabled(false);
}

}  // namespace

float BumpTravel(const DataNode& file) {
  const DataNode suspension = file["suspension"];
  // The mass cancels out, so the sag depends on the frequency alone: about 0.06 m at 2 Hz and 0.25
  // m at 1 Hz. A travel of 0.2 m would thus be refused at 1 Hz.
  const float sag = Gravity / Square(NaturalRate(suspension));
  if (suspension["travel"].Positive() <= sag) suspension["travel"].Fail("springs this soft would use it all up");
  return suspension["travel"].Positive() - sag;
}

void FitWheel(Vantor::VehicleController& vehicle, Vantor::Wheel& wheel, const WheelMount& mount, const DataNode& file) {
  const float load = vehicle.Owner().Require<RigidBody>().Mass / float(mount.WheelCount);  // kg
  auto& collider = wheel.Owner().Add<WheelCollider>();
  collider.Radius = mount.Radius;
  collider.Mass = load * WheelMassShare;
  collider.DampingRate = load * 0.001f;
  FitSuspension(collider, load, vehicle.COM->LocalPosition().y, file);
  FitTyre(collider, mount.IsFront, file["tyres"]);
  FitBrake(wheel, load, mount, file["brakes"]);

  const auto drive =
      file["gearbox"]["drive"].OneOf<Drive>({{"front", Drive::Front}, {"rear", Drive::Rear}, {"all", Drive::All}});
  // A front wheel is driven unless the drive is Rear, and a rear wheel unless it is Front, so All
  // drives both.
  wheel.DriveWheel = drive != (mount.IsFront ? Drive::Rear : Drive::Front);
  wheel.SteerPercent = mount.IsFront ? 1 : 0;
  wheel.Health = file["tyres"]["health"].Positive();
  wheel.MaxVisualDamageAngle = 12;
  wheel.MaxShift = BumpTravel(file) * 1.2f;  // any farther up, and the car would lie on its belly
  wheel.WheelView = mount.View;
  AddLooseCollider(mount);
  vehicle.Wheels.emplace_back(wheel);
}

void LinkAxle(Vantor::Wheel& left, Vantor::Wheel& right, const DataNode& file) {
  left.AntiRollWheel = right;
  right.AntiRollWheel = left;
  left.AntiRollBar = right.AntiRollBar = file["suspension"]["antiRoll"].Within(0, 5);
}

}  // namespace wd
