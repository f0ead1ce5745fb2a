/*
 * Makes templates of cars that drive themselves, and the paths and boost zones laid out for them.
 * Racer, Drifter and Pursuer each add a step to CarTemplate that creates a tuning asset and gives
 * it to Seat, which puts the matching driver on the car. The first two then receive a path and the
 * third the rigid body of its target. Path and target are held as Refs, and must still exist when
 * a car is built.
 */
#include "content/driving/ai_drivers.h"

#include <utility>

#include "content/cars/car_rig.h"
#include "content/layers.h"
#include "vehicle/ai/drift_ai_control.h"
#include "vehicle/ai/pursuit_ai_control.h"
#include "vehicle/ai/race_ai_control.h"

namespace wd::AIDrivers {
namespace {

using namespace Vantor;
using Tuning = std::shared_ptr<BaseAIConfigAsset>;

Tuning RaceTuning(float topSpeed) {
  auto asset = std::make_shared<RaceAIConfigAsset>();
  asset->AIConfig = {
      .MaxSpeed = topSpeed, .MinSpeed = 14, .SpeedFactorToTargetPoint = 0.35f, .LookAngleSppedFactor = 70};
  asset->RaceAIConfig = {.Aggressiveness = 0.3f,
                         .ObstacleHitDistance = 24,
                         .ChangeHorizontalOffsetSpeed = 7,
                         .MainHitDellayTime = 0.1f,
                         .AdditionalHitDellayTime = 0.1f};
  return asset;
}

Tuning DriftTuning() {
  auto asset = std::make_shared<DriftAIConfigAsset>();
  asset->AIConfig = {.MaxSpeed = 40, .MinSpeed = 11, .SpeedFactorToTargetPoint = 0.35f, .LookAngleSppedFactor = 24};
  return asset;
}

Tuning PursuitTuning() {
  auto asset = std::make_shared<PursuitAIConfigAsset>();
  asset->AIConfig = {.MaxSpeed = 45,
                     .MinSpeed = 12,
                     .OffsetToTargetPoint = 0.2f,
                     .SpeedFactorToTargetPoint = 0,
                     .OffsetTurnPrediction = 0.5f,
                     .SpeedFactorToTurnPrediction = 0,
                     .LookAngleSppedFactor = 90};
  // Layers outside this mask, such as Debris and Dummy, are left out of the obstacle test.
  asset->PursuitAIConfig = {.ObstacleHitMask = LayerMask::Of({Layers::Default, Layers::Vehicle}),
                            .HitPointHeight = 0.6f,
                            .VisibilityArea = 40,
                            .VisibilityAreaIgnoreObstacle = 15,
                            .HitDellayTime = 0.5f};
  return asset;
}

/// Rear-wheel drive without traction control, on harder rear tyres, with a hand brake that locks them.
void LoosenTail(CarController& car) {
  constexpr float SideGrip = 0.8f, BrakeGain = 2;
  car.Steer.TCS = 0;
  for (const auto& wheel : car.Wheels) {
    // FitBrake gives the hand brake to the wheels that are not in front, so copying its flag moves
    // the drive to the rear, whatever the car's file says.
    wheel->DriveWheel = wheel->HandBrakeWheel;
    if (!wheel->HandBrakeWheel) continue;
    wheel->MaxBrakeTorque *= BrakeGain;
    // The peak and the tail shrink by the same factor, which keeps the shape of the curve: a rear
    // tyre with 1 and 0.88 is left with 0.8 and 0.704.
    wheel->WheelCollider().SidewaysFriction.ExtremumValue *= SideGrip;
    wheel->WheelCollider().SidewaysFriction.AsymptoteValue *= SideGrip;
  }
}

// Writes to the tuning it is given, so each car needs an asset of its own; a shared one would
// carry the change to other drivers.
template <class Driver>
Driver& Seat(CarRig& rig, Tuning tuning) {
  tuning->AIConfig.ReverseTime = 1.2f;  // these cars would back up a long way in more
  auto& driver = rig.Root.Add<Driver>();
  driver.AIConfigAsset = std::move(tuning);
  return driver;
}

}  // namespace

AIPath& AddPath(Object& parent, std::span<const Vec3> points, float room, float speedLimit) {
  // Declared out here because the path is made inside the lambda but returned after it.
  Ref<AIPath> path;
  BuildInert([&] {
    path = parent.AddChild("AI path").Add<AIPath>();
    for (const Vec3& point : points) {
      Object& waypoint = path->Owner().AddChild("Waypoint");
      waypoint.SetPosition(point);
      path->Waypoints.push_back({waypoint, room, room, speedLimit});
    }
  });
  return *path;
}

AIPath& AddPath(Object& parent, const Racetrack& lap, float speedLimit) {
  constexpr float Spacing = 14, Room = 3.2f;  // m
  std::vector<Vec3> points;
  // A road of 100 m gives eight points, from 0 to 98. The strict comparison keeps out a point at
  // the full length, which on a closed lap would repeat the first.
  for (float distance = 0; distance < lap.RoadLength(); distance += Spacing)
    points.push_back(lap.PoseAt(distance).Position);
  return AddPath(parent, points, Room, speedLimit);
}

Object& AddBoostZone(Object& parent, const Pose& pose, Vec3 size, float probability) {
  Object& zone = parent.AddChild("Boost zone");
  zone.SetWorldPose(pose);
  zone.Layer = Layers::Zone;
  auto& box = zone.Add<BoxCollider>();
  // Cars drive through the box instead of hitting it. Its size runs along the axes of the pose, so
  // the zone turns with the road.
  box.IsTrigger = true;
  box.Size = size;
  zone.Add<AITrigger>().BoostProbability = probability;
  return zone;
}

Template Racer(std::string car, AIPath& path, float topSpeed) {
  // The step runs after this function has returned, so it keeps a Ref and a copy of the speed, not
  // the parameters themselves.
  return CarTemplate(std::move(car), [path = Ref(path), topSpeed](CarRig& rig) {
    Seat<RaceAIControl>(rig, RaceTuning(topSpeed)).AIPath = path;
  });
}

Template Drifter(std::string car, AIPath& path) {
  return CarTemplate(std::move(car), [path = Ref(path)](CarRig& rig) {
    Seat<DriftAIControl>(rig, DriftTuning()).AIPath = path;
    // Scales what the wheels already hold, so they must be fitted by now, and one run is the
    // limit: a second would bring the side grip down to 0.64.
    LoosenTail(rig.Car);
  });
}

Template Pursuer(std::string car, Object& target) {
  return CarTemplate(std::move(car), [target = Ref(target)](CarRig& rig) {
    // The rigid body is looked up when a car is built and not when the template is made, so the
    // target needs to have it by then.
    Seat<PursuitAIControl>(rig, PursuitTuning()).TargetRB = target->Require<RigidBody>();
  });
}

}  // namespace wd::AIDrivers
