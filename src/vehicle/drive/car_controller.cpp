/*
 * Prepares the drive model, runs its physics step and handles the trailer hitch. Creation sorts
 * the wheels into driven and steering lists that the later steps rely on. Trigger zones only
 * remember a trailer within reach; TryConnectDisconnectTrailer() then hitches or releases it.
 */
#include "vehicle/drive/car_controller.h"

#include "vehicle/base/player_controller.h"
#include "vehicle/drive/trailer_controller.h"

namespace wd::Vantor {

void CarController::OnCreated() {
  VehicleController::OnCreated();
  if (!IsAssembled()) return;
  if (!CarControl) CarControl = Owner().Get<ICarControl>();

  for (const auto& wheel : Wheels) {
    if (wheel->DriveWheel) _driveWheels.push_back(wheel);
    if (wheel->IsSteeringWheel()) _steeringWheels.push_back(wheel);
    _wheelMaxSteerAngle = std::max(_wheelMaxSteerAngle, std::abs(wheel->SteerPercent));
  }
  BuildGearTable();
  // Split evenly: 150 N m over two drive wheels is 75 each. The division needs at least one, which
  // MissingPart() asks for.
  _maxMotorTorque = Engine.MaxMotorTorque / float(_driveWheels.size());
  _boostAmount = Engine.BoostAmount;
  _engineIsOn = StartEngineInAwake;
  _engineRPM = _engineIsOn ? Engine.MinRPM : 0;
  if (SteerWheel) _steerWheelStartXAngle = EulerAngles(SteerWheel->LocalRotation()).x;
}

std::string_view CarController::MissingPart() const {
  if (const std::string_view missing = VehicleController::MissingPart(); !missing.empty()) return missing;
  const bool isDriven = std::ranges::any_of(Wheels, [](const Ref<Wheel>& wheel) { return wheel->DriveWheel; });
  return isDriven ? "" : "a drive wheel";
}

// The order matters: the engine step reads the pedals and traction factor that transmission,
// brakes and steering use in the same step.
void CarController::OnPhysicsStep() {
  VehicleController::OnPhysicsStep();
  StepEngine();
  StepTransmission();
  StepBrakes();
  StepSteering();
  TurnSteerWheel();
}

void CarController::ResetVehicle() {
  VehicleController::ResetVehicle();
  _engineRPM = Engine.MinRPM;
  SetCurrentGear(0);
}

void CarController::EnterInCar() { PlayerController::GetOrCreatePlayerController().EnterInCar(this); }

void CarController::ExitFromCar() {
  if (PlayerController* player = PlayerController::Instance()) player->ExitFromCar();
}

TrailerController* CarController::ConnectedTrailer() const { return _connectedTrailer.Get(); }
TrailerController* CarController::NearestTrailer() const { return _nearestTrailer.Get(); }

void CarController::OnZoneEntered(Collider& other) {
  if (!TrailerConnectorMask.Contains(other.Owner().Layer) || !other.Body()) return;
  // Another car's hitch is on the same layer.
  if (auto* trailer = other.Body()->Owner().Get<TrailerController>()) {
    _canConnectTrailer = true;
    _nearestTrailer = trailer;
  }
}

void CarController::OnZoneExited(Collider& other) {
  // While a trailer is hitched, leaving the zone forgets nothing, so the same one can be hitched
  // again after its release.
  if (!TrailerConnectorMask.Contains(other.Owner().Layer) || _connectedTrailer) return;
  _nearestTrailer = nullptr;
  _canConnectTrailer = false;
}

void CarController::TryConnectDisconnectTrailer() {
  if (_connectedTrailer) {
    // The field is cleared before the trailer is told, so ConnectedTrailer() is already null
    // during that call.
    std::exchange(_connectedTrailer, nullptr)->ConnectVehicle(nullptr);
  } else if (_nearestTrailer) {
    _connectedTrailer = _nearestTrailer;
    _connectedTrailer->ConnectVehicle(this);
  } else {
    // With nothing to hitch or release, the event must not fire.
    return;
  }
  OnConnectTrailer();
}

}  // namespace wd::Vantor
