/*
 * Binds the follow camera to a car and switches it between views. Initialize hooks the car's
 * events, finds a camera, restores the stored view and places the rig at once, while a later
 * change of view starts a routine that eases the holder to its new pose. The view index, the
 * cached target point and the holder's rest position set here are shared with the code that
 * follows the car each frame.
 */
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

// Positions count as alike within 0.00001 m, as the limit is a squared length. The dot product is
// taken without its sign because a quaternion and its negative are the same rotation.
bool AreAlike(const Pose& a, const Pose& b) {
  return LengthSquared(a.Position - b.Position) < 1e-10f && std::abs(glm::dot(a.Rotation, b.Rotation)) > 0.999999f;
}

}  // namespace

void CameraController::OnCreated() {
  // ActivePreset() needs at least one view to index, so an empty list gets a default one.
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
  // A vehicle that is no car stays bound and gives true, but none of the camera setup below runs
  // for it.
  if (!InitializePlayer::Initialize(vehicle) || !Car()) return IsInitialized();
  Car()->OnConnectTrailer.Add(*this, [this] { SoftMoveCamera(); });
  Car()->AfterResetVehicleAction.Add(*this, &CameraController::OnResetCar);
  // Starting from the present speed keeps the first physics step from taking the whole speed of a
  // moving car for a sudden gain.
  _prevCarSpeed = Car()->CurrentSpeed();
  CenterPivots();
  FindCamera();
  _preInitializedFOV = MainCamera->FieldOfView;

  const int stored = StoredSettings::GetInt(StoredKey());
  // The stored number may come from a longer list of views, so one out of range falls back to the
  // first view.
  SelectView(stored >= 0 && stored < int(CameraPresets.size()) ? stored : 0);
  Owner().SetWorldPose({TargetPoint(), Car()->Owner().Rotation()});
  UpdateActiveCamera(true);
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
  // The search goes from the assigned camera to the scene's main one, then to a tagged one even on
  // an inactive object, and only then makes a new one.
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

int CameraController::UsableFrom(int index) const {
  const int last = int(CameraPresets.size()) - 1;
  // Step 0 tests `index` itself, and the loop tries each view once. An index one past the end, as
  // SetNextCamera passes from the last view, wraps round to the first.
  for (int step = 0; step <= last; ++step) {
    const int view = MathExtentions::Repeat(index + step, 0, last);
    if (IsUsable(CameraPresets[view])) return view;
  }
  return MathExtentions::Repeat(index, 0, last);
}

Object* CameraController::Eye() const {
  return Car() && ActivePreset().IsFirstPerson ? Car()->FirstPersonCameraPos.Get() : nullptr;
}

Vec3 CameraController::TargetPoint() {
  if (!Car() || !Car()->IsAssembled()) return Owner().Position();
  // The first call in a frame works the point out and later calls reuse it. SelectView sets the
  // frame to -1 to force a new one.
  if (std::exchange(_currentFrame, Time::Frame()) != Time::Frame()) {
    _targetPoint = Eye() ? Eye()->Position() : Car()->Owner().TransformPoint(Car()->Bounds().Center());
  }
  return _targetPoint;
}

float CameraController::TargetSize() const {
  if (!Car()) return 0;
  // A connected trailer counts as part of the car, so a 5 m car with a 12 m trailer is framed as
  // 17 m.
  return Car()->Size() + (Car()->ConnectedTrailer() ? Car()->ConnectedTrailer()->Size() : 0);
}

Pose CameraController::ViewPose() const {
  return {ActivePreset().GetLocalPosition(TargetSize()), ActivePreset().GetLocalRotation(TargetSize())};
}

void CameraController::SelectView(int index) {
  _activePresetIndex = index;
  _currentFrame = -1;  // the point to follow may have moved to the eye, or away from it
}

void CameraController::SetNextCamera() {
  SelectView(UsableFrom(_activePresetIndex + 1));
  _limitedHorizontalRotation = 0;
  HorizontalRotation->SetLocalPosition({});  // the head looks ahead again
  StoredSettings::SetInt(StoredKey(), _activePresetIndex);
  SoftMoveCamera();
}

void CameraController::SoftMoveCamera(bool needCheckObstacles) {
  UpdateActiveCamera(false);
  // The earlier glide has to end first, or two routines would write the holder's pose in the same
  // frame.
  _glide.Stop();
  if (Owner().IsActive()) {
    _glide = StartRoutine(Glide(needCheckObstacles));
  } else {
    UpdateActiveCamera(true);  // no routine runs on an unbound rig, so it takes the view at once
  }
}

void CameraController::UpdateActiveCamera(bool fastCameraRotation) {
  // UsableFrom gives the same index back when the view is usable and also when no view is, so this
  // cannot send SetNextCamera round in circles.
  if (UsableFrom(_activePresetIndex) != _activePresetIndex) return SetNextCamera();
  if (!fastCameraRotation) return;
  if (ActivePreset().EnableRotation) CenterPivots();
  PlaceHolder(ViewPose(), 0);
}

void CameraController::OnResetCar() {
  Owner().SetPosition(TargetPoint());
  // A view turned by hand keeps its angle through a reset while its timer lasts.
  if (ActivePreset().EnableRotation && !CameraWasRotatedManually()) UpdateActiveCamera(true);
}

void CameraController::CenterPivots() {
  _targetHorizontalRotation = _targetVerticalRotation = 0;
  HorizontalRotation->SetLocalRotation({});
  VerticalRotation->SetLocalRotation({});
}

void CameraController::PlaceHolder(const Pose& pose, float clearance) {
  CameraParentTransform->SetLocalPose(pose);
  // CheckObstacles starts from this rest position each time, so shake, lag and obstacle shifts do
  // not add up from frame to frame.
  _localCameraPos = pose.Position;
  _rayDistance = glm::length(pose.Position) + clearance;
}

Routine CameraController::Glide(bool needCheckObstacles) {
  const Pose target = ViewPose();
  // The pose is carried in a local variable, because obstacles and the G-force shift move the
  // holder itself and would otherwise feed back into the glide.
  Pose pose{CameraParentTransform->LocalPosition(), CameraParentTransform->LocalRotation()};
  while (!AreAlike(pose, target)) {
    // Each frame covers a share of what is left, so the move slows towards its end: at a speed of
    // 5 and a frame of 0.02 s it is a tenth.
    const float share = Time::Delta() * ChangeCameraSpeed;
    pose = {Lerp(pose.Position, target.Position, share), Lerp(pose.Rotation, target.Rotation, share)};
    PlaceHolder(pose, DistanceToObstacle);
    if (!needCheckObstacles || !CheckObstacles()) ApplyGForce();
    co_await WaitEndOfFrame();
  }
  _rayDistance = glm::length(CameraParentTransform->LocalPosition()) + DistanceToObstacle;
}

}  // namespace wd::Vantor
