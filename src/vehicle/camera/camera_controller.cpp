#include "vehicle/camera/camera_controller.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/io/stored_settings.h"
#include "engine/scene/scene.h"
#include "vehicle/base/extensions.h"
#include "vehicle/base/settings.h"
#include "vehicle/drive/trailer_controller.h"

namespace wd::Vantor {
namespace {

constexpr const char* MainCameraTag = "MainCamera";

Camera* FindTaggedCamera() {
  for (const Object* root : Scene::Roots()) {
    for (Camera* camera : root->GetAllInChildren<Camera>(Inactive::Include)) {
      if (camera->Owner().Tag == MainCameraTag) return camera;
    }
  }
  return nullptr;
}

bool AreAlike(const Pose& a, const Pose& b) {
  return LengthSquared(a.Position - b.Position) < 1e-8f && std::abs(glm::dot(a.Rotation, b.Rotation)) > 0.999999f;
}

}  // namespace

void CameraController::OnCreated() {
  if (CameraPresets.empty()) CameraPresets.emplace_back();
  for (CameraPreset& view : CameraPresets) view.Init();
  _activePresetIndex = 0;
  UpdateActiveCamera(true);
}

void CameraController::OnStarted() {
  InitializePlayer::OnStarted();
  if (UserControl) UserControl->OnChangeViewAction.Add(*this, &CameraController::SetNextCamera);
}

bool CameraController::Initialize(VehicleController* vehicle) {
  if (!InitializePlayer::Initialize(vehicle) || !Car()) return IsInitialized();
  Car()->OnConnectTrailer.Add(*this, [this] { SoftMoveCamera(); });
  Car()->AfterResetVehicleAction.Add(*this, &CameraController::OnResetCar);
  _prevCarSpeed = Car()->CurrentSpeed();
  FindCamera();
  _preInitializedFOV = MainCamera->FieldOfView;

  const int stored = StoredSettings::GetInt(StoredKey());
  _activePresetIndex = stored >= 0 && stored < int(CameraPresets.size()) ? stored : 0;
  CenterPivots();
  UpdateActiveCamera(true);
  Owner().SetWorldPose({TargetPoint(), Car()->Owner().Rotation()});
  return true;
}

void CameraController::Uninitialize() {
  if (Car()) {
    Car()->OnConnectTrailer.Remove(*this);
    Car()->AfterResetVehicleAction.Remove(*this);
  }
  if (MainCamera && _preInitializedFOV) MainCamera->FieldOfView = *_preInitializedFOV;
  InitializePlayer::Uninitialize();
}

void CameraController::FindCamera() {
  if (!MainCamera) MainCamera = Camera::Main();
  if (!MainCamera) MainCamera = FindTaggedCamera();
  if (MainCamera) return;
  Object& camera = Instantiate(B::ResourcesSettings().ZeltMainCamera, std::nullopt, CameraParentTransform.Get());
  camera.Tag = MainCameraTag;
  camera.SetLocalPose({});
  MainCamera = camera.Require<Camera>();
}

std::string CameraController::StoredKey() const { return fmt::format("CameraIndex{}", PlayerIndex); }

bool CameraController::IsUsable(const CameraPreset& view) const {
  return !view.IsFirstPerson || !Car() || Car()->FirstPersonCameraPos;
}

Object* CameraController::Eye() const {
  return Car() && ActivePreset().IsFirstPerson ? Car()->FirstPersonCameraPos.Get() : nullptr;
}

Vec3 CameraController::TargetPoint() const {
  if (!Car() || !Car()->IsAssembled()) return Owner().Position();
  return Eye() ? Eye()->Position() : Car()->Owner().TransformPoint(Car()->Bounds().Center());
}

float CameraController::TargetSize() const {
  if (!Car()) return 0;
  return Car()->Size() + (Car()->ConnectedTrailer() ? Car()->ConnectedTrailer()->Size() : 0);
}

void CameraController::SelectFrom(int index) {
  const int last = int(CameraPresets.size()) - 1;
  for (int tries = 0; tries <= last; ++tries) {
    _activePresetIndex = MathExtentions::Repeat(index + tries, 0, last);
    if (IsUsable(ActivePreset())) break;
  }
  StoredSettings::SetInt(StoredKey(), _activePresetIndex);
  _limitedHorizontalRotation = 0;
  HorizontalRotation->SetLocalPosition({});  // the head looks ahead again
}

void CameraController::SetNextCamera() {
  SelectFrom(_activePresetIndex + 1);
  SoftMoveCamera();
}

void CameraController::SoftMoveCamera(bool needCheckObstacles) {
  UpdateActiveCamera(!Owner().IsActive());
  _glide.Stop();
  if (Owner().IsActive()) _glide = StartRoutine(Glide(needCheckObstacles));
}

void CameraController::UpdateActiveCamera(bool fastCameraRotation) {
  if (!IsUsable(ActivePreset())) SelectFrom(_activePresetIndex + 1);
  if (!fastCameraRotation) return;
  const CameraPreset& view = ActivePreset();
  if (view.EnableRotation) CenterPivots();
  PlaceHolder({view.GetLocalPosition(TargetSize()), view.GetLocalRotation(TargetSize())});
}

void CameraController::OnResetCar() {
  Owner().SetPosition(TargetPoint());
  if (ActivePreset().EnableRotation && !CameraWasRotatedManually()) UpdateActiveCamera(true);
}

void CameraController::CenterPivots() {
  _targetHorizontalRotation = _targetVerticalRotation = 0;
  HorizontalRotation->SetLocalRotation({});
  VerticalRotation->SetLocalRotation({});
}

void CameraController::PlaceHolder(const Pose& pose) {
  CameraParentTransform->SetLocalPose(pose);
  _localCameraPos = pose.Position;
  _rayDistance = glm::length(pose.Position) + DistanceToObstacle;
}

Routine CameraController::Glide(bool needCheckObstacles) {
  const Pose target{ActivePreset().GetLocalPosition(TargetSize()), ActivePreset().GetLocalRotation(TargetSize())};
  Pose pose{CameraParentTransform->LocalPosition(), CameraParentTransform->LocalRotation()};
  co_await WaitEndOfFrame();
  while (!AreAlike(pose, target)) {
    const float share = Time::Delta() * ChangeCameraSpeed;
    pose = {Lerp(pose.Position, target.Position, share), Lerp(pose.Rotation, target.Rotation, share)};
    PlaceHolder(pose);
    if (!needCheckObstacles || !CheckObstacles()) ApplyGForce();
    co_await WaitEndOfFrame();
  }
  PlaceHolder(target);
  if (!CheckObstacles()) ApplyGForce();
}

}  // namespace wd::Vantor
