#pragma once

#include "engine/input/input.h"
#include "vehicle/base/initialize_player.h"
#include "vehicle/input/car_bindings.h"
#include "vehicle/lights/car_lighting.h"

namespace wd::Vantor {

/// The player at the wheel. The on-screen schemes write into it; with no finger down, so do keys and the gamepad.
class CarControllerInput : public InitializePlayer, public ICarControl, public CarBindings {
 public:
  float HorizontalChangeSpeed = 10;  // 1/s
  bool RotateCameraWithMousePressed = false;
  float TargetHorizontal = 0;  // where the steering is headed
  Event<> OnChangeViewAction;
  Event<> OnDestroyAction;

  float Acceleration() const override { return _acceleration; }
  float BrakeReverse() const override { return _brakeReverse; }
  float Horizontal() const override { return _horizontal; }
  float Pitch() const override { return _pitch; }
  bool HandBrake() const override { return _handBrake; }
  bool Boost() const override { return _boost; }
  /// This frame's drag on the camera, in pixels or units of the mouse axes.
  Vec2 ViewDelta() const { return _viewDelta; }
  bool ManualCameraRotation() const { return _manualCameraRotation; }
  /// The finger that turns the camera, or -1.
  int RotateTouchId() const { return _rotateTouchId; }
  bool IsFirstPlayer() const { return _isFirstPlayer; }
  /// A key or a stick is turning the wheel, and schemes that steer all the time should give way.
  bool IsSteeredByDevice() const { return _isSteeredByDevice; }

  void SetAcceleration(float value) { _acceleration = value; }
  void SetBrakeReverse(float value) { _brakeReverse = value; }
  void SetSteer(float value) { TargetHorizontal = value; }
  void SetPitch(float value) { _pitch = value; }
  void SetHandBrake(bool on) { _handBrake = on; }
  void SetBoost(bool on) { _boost = on; }
  void SetViewDelta(Vec2 delta) { _viewDelta = delta; }

  /// A command does nothing without the car, lighting or player root that it needs.
  void NextGear();
  void PrevGear();
  void ConnectTrailer();
  void SwitchLights();
  void SwitchLeftTurnSignal() { SwitchTurns(TurnsStates::Left); }
  void SwitchRightTurnSignal() { SwitchTurns(TurnsStates::Right); }
  void SwitchAlarm() { SwitchTurns(TurnsStates::Alarm); }
  void ResetCar();
  void RestoreCar();
  void ChangeView() { OnChangeViewAction(); }
  void TryExitFromCar();

  bool Initialize(VehicleController* vehicle) override;
  void Uninitialize() override;
  void OnFrame() override;
  void OnDestroyed() override { OnDestroyAction(); }

 private:
  static constexpr int NoFinger = -1;

  void SwitchTurns(TurnsStates state);
  void DragCameraByTouch();
  void TakeNewTouch(const std::vector<Touch>& touches);
  void HandOverRotation(const std::vector<Touch>& touches);
  void DragCameraByMouse();
  void ReadDevices();
  void ReadBindings();
  void ReadKeys();
  /// The way in which the d-pad was pressed this frame.
  IVec2 ReadDpadPress();
  void RunCommands(IVec2 dpadPress);

  float _horizontal = 0;
  float _acceleration = 0;
  float _brakeReverse = 0;
  float _pitch = 0;
  bool _handBrake = false;
  bool _boost = false;
  bool _isSteeredByDevice = false;
  bool _isFirstPlayer = false;
  Ref<CarLighting> _carLighting;
  IVec2 _prevDpadValue;

  Vec2 _viewDelta;
  bool _manualCameraRotation = false;
  int _touchCount = 0;  // seen in the previous frame
  int _rotateTouchId = NoFinger;
};

}  // namespace wd::Vantor
