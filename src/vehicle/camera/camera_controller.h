#pragma once

#include <array>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "vehicle/camera/camera_preset.h"
#include "vehicle/input/car_controller_input.h"

namespace wd::Vantor {

/// Follows the player's car. Its object is the root of a chain: yaw pivot, pitch pivot, holder, camera.
class CameraController : public InitializePlayer {
 public:
  Ref<CarControllerInput> UserControl;
  std::vector<CameraPreset> CameraPresets;
  Ref<Object> HorizontalRotation;
  Ref<Object> VerticalRotation;
  Ref<Object> CameraParentTransform;
  Ref<Camera> MainCamera;          // without one, the scene's, or a new one
  float ChangeCameraSpeed = 5;     // 1/s
  float DellayAfterMouseMove = 5;  // s of driving for which an angle set by hand holds
  LayerMask ObstacleMask;
  float DistanceToObstacle = 0.1f;  // m
  float ClosestApproach = 0;        // m; rather than come nearer to the car, it looks out from inside the obstacle
  int PlayerIndex = 0;

  int ActivePresetIndex() const { return _activePresetIndex; }
  const CameraPreset& ActivePreset() const { return CameraPresets.at(_activePresetIndex); }
  bool CameraWasRotatedManually() const { return _timerAfterMouseMove > 0; }
  /// Degrees that the yaw pivot is turning to.
  float TargetHorizontalRotation() const { return _targetHorizontalRotation; }
  /// The change of speed in a physics step, smoothed, in m/s.
  float CarSpeedDelta() const { return _carSpeedDelta; }
  /// What the rig follows, worked out once a frame.
  Vec3 TargetPoint();

  /// Passes over views that the car has no eye point for.
  void SetNextCamera();
  void SoftMoveCamera(bool needCheckObstacles = true);
  void UpdateActiveCamera(bool fastCameraRotation);
  void OnResetCar();

  bool Initialize(VehicleController* vehicle) override;
  void Uninitialize() override;
  void OnCreated() override;
  void OnStarted() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

 private:
  std::string StoredKey() const;
  bool IsUsable(const CameraPreset& view) const;
  /// The first view from `index` on that the car can use; `index` itself when none can.
  int UsableFrom(int index) const;
  void SelectView(int index);
  Object* Eye() const;
  float TargetSize() const;
  Pose ViewPose() const;
  void FindCamera();
  void CenterPivots();
  /// `clearance` lengthens the obstacle ray beyond the holder, in metres.
  void PlaceHolder(const Pose& pose, float clearance);
  Routine Glide(bool needCheckObstacles);

  void AimPivots();
  void AimByHand(Vec2 drag);
  float AutomaticYaw() const;
  Quat RootRotationGoal() const;
  void TurnPivots();
  void UpdateFieldOfView(float speedShare);
  bool CheckObstacles();
  const RaycastHit* FindObstacle(Vec3 root, Vec3 direction);
  void ApplyGForce();
  /// The smoothed change of speed, drawn between the last two steps as the bodies are.
  float ShownSpeedDelta() const;
  void UpdateShake();

  int _activePresetIndex = -1;
  long _currentFrame = -1;  // of the cached target point
  Vec3 _targetPoint;
  std::optional<float> _preInitializedFOV;
  RoutineHandle _glide;
  Vec3 _localCameraPos;
  float _rayDistance = 0;
  std::array<RaycastHit, 4> _hits;  // the obstacle cast writes here, every frame
  std::optional<RaycastHit> _hit;   // the obstacle found this frame

  bool _manualRotation = false;
  float _timerAfterMouseMove = 0;
  float _targetHorizontalRotation = 0;
  float _limitedHorizontalRotation = 0;
  float _targetVerticalRotation = 0;

  float _prevCarSpeed = 0;
  float _carSpeedDelta = 0;  // m/s a step, smoothed
  float _prevCarSpeedDelta = 0;
  float _lastStepTime = 0;  // s
  Vec3 _currentShakeCameraPos;
  Vec3 _targetShakeCameraPos;
  RandomStream _shakeRandom;  // its own, so that the frame rate cannot change what the game draws
};

}  // namespace wd::Vantor
