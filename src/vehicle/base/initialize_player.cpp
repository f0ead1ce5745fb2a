/*
 * Ties a component to one vehicle, showing its object on binding and hiding it on unbinding; at
 * start it looks up a vehicle in the scene unless one was bound earlier.
 */
#include "vehicle/base/initialize_player.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace wd::Vantor {

void InitializePlayer::OnStarted() {
  TargetVehicle = Scene::Find<VehicleController>();
  if (_isInitialized) return;
  if (TargetVehicle) {
    Initialize(TargetVehicle.Get());
  } else {
    Owner().SetActive(false);
  }
}

bool InitializePlayer::Initialize(VehicleController* vehicle) {
  // The call is virtual, so a derived class can let go of the old vehicle while _vehicle and _car
  // still point to it.
  if (_isInitialized) Uninitialize();
  Owner().SetActive(true);
  _vehicle = vehicle;
  _car = dynamic_cast<CarController*>(vehicle);
  _isInitialized = vehicle != nullptr;
  if (!_isInitialized) Log::Error("Error initialize player: Car is null");
  return _isInitialized;
}

void InitializePlayer::Uninitialize() {
  _vehicle = nullptr;
  _car = nullptr;
  _isInitialized = false;
  Owner().SetActive(false);
}

}  // namespace wd::Vantor
