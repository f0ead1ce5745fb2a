/*
 * Works out where a view's camera sits for a vehicle of a given size. Init must run first to take
 * the two end poses from their markers; the getters then blend between them, and a first-person
 * view stays at the origin of its holder's parent.
 */
#include "vehicle/camera/camera_preset.h"

namespace wd::Vantor {
namespace {

void TakePose(Object& marker, Vec3& position, Quat& rotation) {
  position = marker.LocalPosition();
  rotation = marker.LocalRotation();
  marker.Destroy();
}

}  // namespace

void CameraPreset::Init() {
  if (MinCameraLocalPosition) TakePose(*MinCameraLocalPosition, GetMinLocalPosition, GetMinLocalRotation);
  if (MaxCameraLocalPosition) {
    TakePose(*MaxCameraLocalPosition, GetMaxLocalPosition, GetMaxLocalRotation);
  } else {
    // Without a marker for the largest vehicle both ends are equal, so size changes nothing.
    GetMaxLocalPosition = GetMinLocalPosition;
    GetMaxLocalRotation = GetMinLocalRotation;
  }
}

Vec3 CameraPreset::GetLocalPosition(float targetSize) const {
  if (IsFirstPerson) return {};
  // With the default sizes of 5 and 40 m, a vehicle of 22.5 m gets the pose halfway between.
  const float share = InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, targetSize);
  return Lerp(GetMinLocalPosition, GetMaxLocalPosition, share);
}

Quat CameraPreset::GetLocalRotation(float targetSize) const {
  if (IsFirstPerson) return {};
  const float share = InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, targetSize);
  return Lerp(GetMinLocalRotation, GetMaxLocalRotation, share);
}

}  // namespace wd::Vantor
