/*
 * Creates the player's root component from the platform's template on demand and passes its
 * vehicle on to the parts in InitializeObjects. Binding runs the base class first, then the parts,
 * and then marks the vehicle as the player's. Unbinding takes back what was done to the vehicle
 * before the base class clears the pointers to it.
 */
#include "vehicle/base/player_controller.h"

#include "vehicle/base/settings.h"
#include "vehicle/sound/vehicle_sfx.h"

namespace wd::Vantor {

PlayerController& PlayerController::GetOrCreatePlayerController() { return _instance ? *_instance : Create(); }

PlayerController& PlayerController::Create() {
  const ResourcesSettings& templates = B::ResourcesSettings();
  const Template& recipe =
      GameSettings::IsMobilePlatform() ? templates.PlayerControllerPrefab_ForMobile : templates.PlayerControllerPrefab;
  _instance = Instantiate(recipe).Require<PlayerController>();
  return *_instance;
}

void PlayerController::EnterInCar(CarController* car) {
  Initialize(car);
  _canExitFromCar = true;
}

void PlayerController::ExitFromCar() {
  if (!_canExitFromCar) return;
  // Uninitialize clears Car(), so the pointer is kept here for the listeners, who hear of the exit
  // once everything is unbound.
  CarController* left = Car();
  Uninitialize();
  OnExitAction(left);
}

bool PlayerController::Initialize(VehicleController* vehicle) {
  if (!InitializePlayer::Initialize(vehicle)) {
    Owner().Destroy();
    return false;
  }
  for (const auto& part : InitializeObjects) part->Initialize(vehicle);
  vehicle->IsPlayerVehicle = true;
  if (VehicleSFX* sound = ListenerCarrier()) sound->AddStudioListiner();
  return true;
}

void PlayerController::Uninitialize() {
  // The steps that reach the vehicle come first, because Car() and Vehicle() are null after the
  // base call.
  if (VehicleSFX* sound = ListenerCarrier()) sound->RemoveStudioListiner();
  if (Car()) Car()->StopEngine();
  if (Vehicle()) Vehicle()->IsPlayerVehicle = false;
  InitializePlayer::Uninitialize();
  for (const auto& part : InitializeObjects) part->Uninitialize();
}

void PlayerController::OnDestroyed() {
  if (Vehicle()) Vehicle()->IsPlayerVehicle = false;
}

VehicleSFX* PlayerController::ListenerCarrier() const {
  return Car() && NeedAddAudiolistinerToCar ? Car()->VehicleSFX() : nullptr;
}

}  // namespace wd::Vantor
