#include "vehicle/camera/camera_preset.h"

namespace wd::Vantor {
namespace {

Pose TakePose(Object& marker) {
  marker.Destroy();
  return {marker.LocalPosition(), marker.LocalRotation()};
}

}  // namespace

void CameraPreset::Init() {
  if (MinCameraLocalPosition) MinLocalPose = TakePose(*MinCameraLocalPosition);
  MaxLocalPose = MaxCameraLocalPosition ? TakePose(*MaxCameraLocalPosition) : MinLocalPose;
}

Vec3 CameraPreset::GetLocalPosition(float targetSize) const {
  if (IsFirstPerson) return {};
  const float share = InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, targetSize);
  return Lerp(MinLocalPose.Position, MaxLocalPose.Position, share);
}

Quat CameraPreset::GetLocalRotation(float targetSize) const {
  if (IsFirstPerson) return {};
  const float share = InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, targetSize);
  return Lerp(MinLocalPose.Rotation, MaxLocalPose.Rotation, share);
}

}  // namespace wd::Vantor
