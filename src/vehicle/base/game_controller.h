#pragma once

#include "engine/ui/graphic.h"
#include "vehicle/base/initialize_player.h"
#include "vehicle/base/singleton.h"

namespace wd::Vantor {

/// Runs a free-driving scene: it seats the player in one of the scene's cars, or in a new one.
class GameController : public Singleton<GameController> {
 public:
  Ref<Label> TimeScaleText;
  std::vector<Ref<Object>> StartPositions;  // without any, the objects tagged "Respawn"
  std::vector<Ref<CarController>> AllCars;
  std::vector<Ref<VehicleController>> AllVehicles;
  Ref<InitializePlayer> Player1;
  Ref<CarController> PlayerCar1;

  void UpdateSelectedCars() { Player1 = UpdateSelectedCar(Player1.Get(), PlayerCar1.Get()); }
  /// Makes a player when there is none.
  InitializePlayer& UpdateSelectedCar(InitializePlayer* player, CarController* car);
  void SetNextCar();
  void RestartScene();
  void ChangeTimeScale(float delta);

  void OnStarted() override;

 private:
  void FindVehicles();
  void SpawnCar();
};

}  // namespace wd::Vantor
