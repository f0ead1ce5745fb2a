/*
 * Builds the camera rig as a chain of nested objects, yaw, pitch, holder and camera, so that each
 * turn carries everything below it. The views are presets, and those from behind own two marker
 * objects under the pitch pivot, one for small vehicles and one for large. The pivots must
 * therefore exist before the presets are made.
 */
#include "content/driving/player_rig.h"
#include "content/layers.h"

namespace wd {
namespace {

using Vantor::CameraPreset;

constexpr float SmallSize = 4;   // m, a hatchback
constexpr float LargeSize = 12;  // m, a car with a trailer

/// `back` and `up` are metres from the middle of a small car, and `pitch` looks down.
CameraPreset ViewFromBehind(Object& pivot, std::string name, float back, float up, float pitch) {
  const Quat tilt = Euler(pitch, 0, 0);
  // Forward is positive z, so a place behind the car has a negative one.
  const Vec3 offset{0, up, -back};
  // Both markers lie on one line through the pivot with the same tilt, so a longer vehicle moves
  // the camera away without changing the angle. For "Chase", 6.8 back and 2.5 up become 14.96 and
  // 5.5.
  return {.PresetName = name,
          .CheckObstacles = true,
          .MinCameraLocalPosition = pivot.AddChild(name + " min", offset, tilt),
          .MaxCameraLocalPosition = pivot.AddChild(name + " max", offset * 2.2f, tilt),
          .MinTargetVehicleSize = SmallSize,
          .MaxTargetVehicleSize = LargeSize,
          .EnableGForceOffset = true,
          .AccelerationGForceMultiplier = 4,
          .BrakeGForceMultiplier = 1.5f,
          .GForceLerp = 0.02f,
          .EnableRotation = true,
          .AdditionalRotationMultiplier = 0.5f,
          .StandardFOV = 56,
          .BoostFOV = 66,
          .SpeedFOVOffset = 24,
          .ShakeCameraRadius = Vec2{0.02f},
          .ShakeSpeed = 0.35f,
          .MinSpeedForStartShake = 32};
}

std::vector<CameraPreset> Views(Object& pivot) {
  CameraPreset far = ViewFromBehind(pivot, "Far", 9.5f, 4.8f, 18);
  far.OnlyYRotation = true;
  far.SetRotationSpeed = 3.5f;
  // It has no markers, unlike the views from behind, so no distance is set for it here.
  const CameraPreset bonnet{.PresetName = "Bonnet",
                            .IsFirstPerson = true,
                            .EnableRotation = true,
                            .SetRotationSpeed = 14,
                            .AdditionalRotationMultiplier = 0.25f,
                            .StandardFOV = 64,
                            .BoostFOV = 72,
                            .SpeedFOVOffset = 20,
                            .EnableShake = false};
  // The order of this list is the order of the presets in the controller; `far` is built first but
  // comes second.
  return {ViewFromBehind(pivot, "Chase", 6.8f, 2.5f, 16), far, ViewFromBehind(pivot, "Low", 5, 1.2f, 7), bonnet};
}

}  // namespace

Vantor::CameraController& AddFollowCamera(Object& parent, Vantor::CarControllerInput& input) {
  auto& rig = parent.AddChild("Follow camera").Add<Vantor::CameraController>();
  rig.HorizontalRotation = rig.Owner().AddChild("Yaw");
  rig.VerticalRotation = rig.HorizontalRotation->AddChild("Pitch");
  rig.CameraParentTransform = rig.VerticalRotation->AddChild("Holder");
  Object& camera = rig.CameraParentTransform->AddChild("Main Camera");
  camera.Tag = "MainCamera";
  rig.MainCamera = camera.Add<Camera>();
  rig.UserControl = input;
  rig.CameraPresets = Views(*rig.VerticalRotation);
  rig.DellayAfterMouseMove = 1.5f;
  // Only objects on the Default layer count as obstacles. Adding the Vehicle layer would let
  // vehicles push the camera in.
  rig.ObstacleMask = LayerMask::Of({Layers::Default});
  rig.DistanceToObstacle = 0.4f;
  rig.ClosestApproach = 4.6f;
  return rig;
}

}  // namespace wd
