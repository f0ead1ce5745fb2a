/*
 * Holds the settings, state and events of the drive model, whose methods are split by topic over
 * several source files. Each physics step passes control along one chain: pedals set the engine's
 * speed and torque factor, the gearbox turns them into wheel torque, then brakes and steering act.
 * Driver input is read through ActiveControl(), so blocking the control works like letting go of
 * everything. The state is private and subclasses reach it through the getters.
 */
#pragma once

#include "vehicle/drive/car_config.h"
#include "vehicle/drive/car_control.h"
#include "vehicle/drive/vehicle_controller.h"

namespace wd::Vantor {

class TrailerController;

/// The drive model: engine, gearbox, brakes, steering with its helps, and a trailer hitch.
class CarController : public VehicleController {
 public:
  EngineConfig Engine;
  GearboxConfig Gearbox;
  SteerConfig Steer;
  Ref<ICarControl> CarControl;  // without one, the first on its object
  // CarControl stays assigned while this is set, so clearing it gives the same driver back the
  // car.
  bool BlockControl = false;
  bool StartEngineInAwake = false;
  float StartEngineDellay = 0.5f;  // s
  // Its health scales the throttle and decides whether a start succeeds; without one the engine
  // counts as undamaged.
  Ref<DamageableObject> EngineDamageableObject;
  Ref<Object> SteerWheel;
  float SteerWheelMaxAngle = 0;  // degrees at full lock
  LayerMask TrailerConnectorMask;
  Ref<Object> TrailerConnectorPosition;

  Event<float> OnStartEngineAction;  // with the seconds that the start takes
  Event<> OnStopEngineAction;
  Event<> BackFireAction;
  Event<int> OnChangeGearAction;
  Event<> OnConnectTrailer;  // after hitching and after unhitching

  // Returns at once. The engine is on only after the delay, and a damaged one may fail to start.
  void StartEngine();
  void StopEngine();
  void PlayBackfireWithProbability() { PlayBackfireWithProbability(Engine.ProbabilityBackfire); }
  void PlayBackfireWithProbability(float probability);
  bool EngineIsOn() const { return _engineIsOn; }
  float EngineRPM() const { return _engineRPM; }
  // The speed that the engine is pulled toward, within MinRPM and MaxRPM. It keeps its last value
  // during a cut-off and while the engine is off.
  float TargetRPM() const { return _targetRPM; }
  float MinRPM() const { return Engine.MinRPM; }
  float MaxRPM() const { return Engine.MaxRPM; }
  float EngineLoad() const { return _engineLoad; }  // -1 to 1
  float EngineHealth() const { return EngineDamageableObject ? EngineDamageableObject->HealthPercent() : 1; }
  bool InCutOff() const { return _inCutOff; }
  float CutOffTimer() const { return _cutOffTimer; }  // s left
  /// The pedals as they act: swapped in reverse, the throttle weakened by damage.
  float CurrentAcceleration() const { return _currentAcceleration; }
  float CurrentBrake() const { return _currentBrake; }
  float CurrentTurbo() const { return _currentTurbo; }  // 0 to 1
  bool InBoost() const { return _inBoost; }
  float BoostAmount() const { return _boostAmount; }  // s left
  // 1 leaves the torque alone, 0 cuts it fully.
  float TCSMultiplayer() const { return _tcsMultiplayer; }
  /// N m for each drive wheel, and the factor on it now.
  float MaxMotorTorque() const { return _maxMotorTorque; }
  // Can exceed 1, since turbo and boost multiply the share taken from the rpm curve.
  float CurrentMotorTorque() const;

  // Both shifts are ignored while another is under way and at the end of their range.
  void NextGear();
  void PrevGear();
  /// -1 is reverse, 0 neutral.
  int CurrentGear() const { return _currentGear; }
  // Clamps to the existing gears and changes at once, without the shift delay. The event fires
  // only when the gear really differs.
  void SetCurrentGear(int gear);
  // Moves the gear into table range: reverse is 0, neutral 1, first gear 2.
  int CurrentGearIndex() const { return _currentGear + 1; }
  float ChangeGearTimer() const { return _changeGearTimer; }
  bool InChangeGear() const { return _changeGearTimer > 0; }
  /// With the final drive, by gear index.
  const std::vector<float>& AllGearsRatio() const { return _allGearsRatio; }
  const std::vector<Ref<Wheel>>& DriveWheels() const { return _driveWheels; }

  // False while control is blocked, even if the driver holds the lever.
  bool InHandBrake() const { return ActiveControl() && ActiveControl()->HandBrake(); }
  // Worked out anew each step; true when at least one wheel had its brake released.
  bool ABSIsActive() const { return _absIsActive; }
  float HorizontalControl() const { return ActiveControl() ? ActiveControl()->Horizontal() : 0; }
  float CurrentSteerAngle() const { return _currentSteerAngle; }  // degrees
  float PrevSteerAngle() const { return _prevSteerAngle; }
  // The largest absolute SteerPercent among the wheels, taken once at creation.
  float WheelMaxSteerAngle() const { return _wheelMaxSteerAngle; }
  const std::vector<Ref<Wheel>>& SteeringWheels() const { return _steeringWheels; }

  virtual void TryConnectDisconnectTrailer();
  bool CanConnectTrailer() const { return _canConnectTrailer; }
  TrailerController* ConnectedTrailer() const;
  TrailerController* NearestTrailer() const;

  void EnterInCar();
  void ExitFromCar();
  void ResetVehicle() override;

  void OnCreated() override;
  void OnPhysicsStep() override;
  void OnZoneEntered(Collider& other) override;
  void OnZoneExited(Collider& other) override;

 protected:
  std::string_view MissingPart() const override;
  /// Null while it is blocked.
  const ICarControl* ActiveControl() const { return BlockControl ? nullptr : CarControl.Get(); }

 private:
  Routine CrankEngine();
  void StepEngine();
  void StepStoppedEngine();
  void ReadPedals();
  void StepCutOff();
  void FollowWheels();
  void StepTurbo();
  void StepBoost();

  void BuildGearTable();
  float CurrentRatio() const { return _allGearsRatio[CurrentGearIndex()]; }
  // Leaves out reverse and neutral: five forward gears make seven entries, so 5. Before the table
  // is built this is -2.
  int TopGear() const { return int(_allGearsRatio.size()) - 2; }
  // Reverse can be selected without a reverse gear; the engine then idles and the wheels get no
  // torque.
  bool IsInMissingGear() const { return _currentGear < 0 && !Gearbox.HasRGear; }
  void StepTransmission();
  void DriveTheWheels();
  void ShiftAutomatically();
  void SelectDirection();
  void StepBrakes();

  void StepSteering();
  bool IsHelping() const;
  float SteerRate(bool isHelping) const;
  void HelpAngularVelocity();
  void TurnOnTheSpot();
  void TurnSteerWheel();

  RoutineHandle _startEngineCoroutine;
  bool _engineIsOn = false;
  float _engineRPM = 0;
  float _targetRPM = 0;
  float _engineLoad = 0;
  float _maxMotorTorque = 0;
  float _cutOffTimer = 0;
  bool _inCutOff = false;
  float _currentAcceleration = 0;
  float _currentBrake = 0;
  float _currentTurbo = 0;
  // Filled at creation and only drained afterwards; ResetVehicle() does not refill it.
  float _boostAmount = 0;
  bool _inBoost = false;
  float _tcsMultiplayer = 1;

  int _currentGear = 0;
  // While above 0, the drive wheels get no torque and no other shift can start.
  float _changeGearTimer = 0;
  // Reverse is negative and neutral is 0, so check for neutral before dividing by an entry.
  std::vector<float> _allGearsRatio;
  std::vector<Ref<Wheel>> _driveWheels;
  bool _absIsActive = false;

  float _currentSteerAngle = 0;
  // The angle one step earlier; SteerRate() uses it to tell which way the wheels were turning.
  float _prevSteerAngle = 0;
  float _wheelMaxSteerAngle = 0;
  float _steerWheelStartXAngle = 0;
  std::vector<Ref<Wheel>> _steeringWheels;

  bool _canConnectTrailer = false;
  Ref<TrailerController> _connectedTrailer;
  Ref<TrailerController> _nearestTrailer;
};

}  // namespace wd::Vantor
