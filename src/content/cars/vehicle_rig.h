#pragma once

#include <string_view>

#include "engine/io/data_node.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/drive/car_controller.h"

// The steps that cars, bikes and trailers share. Each reads its own sections of a vehicle's file, whose values are
// relative to mass and size wherever that is possible.
namespace wd {

inline constexpr const char* CarTag = "Car";

/// The asset laid over "cars/base.json".
DataNode LoadVehicleFile(std::string_view assetName);

/// The rigid body and its centre of mass. Call it before the children are made, which take the root's layer.
RigidBody& AddChassis(Vantor::VehicleController& vehicle, const DataNode& file);
/// `height` is the vehicle's, in metres.
void PlaceCenterOfMass(Vantor::VehicleController& vehicle, const DataNode& file, float height);
/// A convex collider that dents with the body.
MeshCollider& AddHull(Object& vehicle, MeshPtr points);

struct WheelMount {
  Object* View;  // its first child holds the mesh
  float Radius;
  float Width;
  bool IsFront;
  int WheelCount = 4;  // of the vehicle
};
/// Gives a wheel, whose object lies at the resting hub, its suspension, tyre and brake, and lists it in the vehicle.
/// The centre of mass must have its place.
void FitWheel(Vantor::VehicleController& vehicle, Vantor::Wheel& wheel, const WheelMount& mount, const DataNode& file);
/// How far the suspension sinks from rest until it bottoms out, in metres.
float BumpTravel(const DataNode& file);
void LinkAxle(Vantor::Wheel& left, Vantor::Wheel& right, const DataNode& file);

/// Engine, gearbox and steering. The wheels must be fitted.
void TuneDriveModel(Vantor::CarController& car, const DataNode& file);

Vantor::VehicleDamageController& AddDamageModel(Object& vehicle, const DataNode& file);

/// One half of a trailer coupling, which finds the other within `reach` metres.
Object& AddHitchPoint(Object& vehicle, Vec3 position, float reach);

/// Skid marks and impacts; with a motor also its exhausts and its smoke.
void AddTowedEffects(Object& vehicle, float tyreWidth, Color paint);
void AddMotorEffects(Vantor::CarController& car, float tyreWidth, Color paint, const std::vector<Vec3>& exhausts);
/// All of them obey the player's sound switch, and rest while the game is paused.
void AddTowedSounds(Object& vehicle);
void AddMotorSounds(Object& vehicle, const DataNode& file);

}  // namespace wd
