/*
 * Gathers the scene's cars and start positions, chooses a car for the player and binds a player
 * object to it. OnStarted must find the existing vehicles before deciding to spawn one, and a
 * spawned car joins AllCars so that the same fallback picks it. Later changes of car go through
 * PlayerCar1 followed by UpdateSelectedCars, which creates the player if needed and reuses it
 * afterwards.
 */
#include "vehicle/base/game_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "vehicle/base/extensions.h"
#include "vehicle/base/player_controller.h"
#include "vehicle/base/settings.h"
#include "vehicle/sound/vehicle_sfx.h"

namespace wd::Vantor {
namespace {

void CollectStartPositions(const std::vector<Object*>& objects, std::vector<Ref<Object>>& found) {
  for (Object* object : objects) {
    // Skipping an inactive object skips its whole subtree, so active children below it are not
    // found either.
    if (!object->IsActive()) continue;
    if (object->Tag == "Respawn") found.emplace_back(object);
    CollectStartPositions(object->Children(), found);
  }
}

}  // namespace

void GameController::OnStarted() {
  if (TimeScaleText) TimeScaleText->Owner().SetActive(false);
  if (StartPositions.empty()) CollectStartPositions(Scene::Roots(), StartPositions);
  FindVehicles();
  // A car assigned beforehand is kept; spawning happens only when there is neither such a car nor
  // any in the scene.
  if (!PlayerCar1 && AllCars.empty()) SpawnCar();
  if (!PlayerCar1 && !AllCars.empty()) PlayerCar1 = AllCars.front();
  UpdateSelectedCars();
}

void GameController::FindVehicles() {
  // Dead references go first. Cars already listed keep their order and newly found ones are
  // appended without duplicates, while AllVehicles is rebuilt from scratch.
  std::erase_if(AllCars, [](const auto& car) { return !car; });
  AllVehicles = ToRefs(Scene::FindAll<VehicleController>());
  for (const Ref<CarController> car : Scene::FindAll<CarController>()) {
    if (std::ranges::find(AllCars, car) == AllCars.end()) AllCars.push_back(car);
  }
}

// Tries the available vehicles in order and keeps the first that has a CarController; the others
// are removed again. If none has one, AllCars stays empty.
void GameController::SpawnCar() {
  const Pose start = StartPositions.empty() ? Pose{} : StartPositions.front()->WorldPose();
  for (const Template& recipe : B::GameSettings().AvailableVehicles) {
    // Only an instance tells what a recipe makes.
    Object& vehicle = Instantiate(recipe, start);
    if (auto* car = vehicle.Get<CarController>()) {
      AllVehicles.emplace_back(car);
      AllCars.emplace_back(car);
      return;
    }
    vehicle.SetActive(false);
    vehicle.Destroy();
  }
}

InitializePlayer& GameController::UpdateSelectedCar(InitializePlayer* player, CarController* car) {
  if (!player) player = &PlayerController::Create();
  // The player is renamed after its car only if Initialize succeeds, but it is returned either
  // way.
  if (player->Initialize(car)) {
    player->Owner().Name = fmt::format("PlayerController_{}", car->Owner().Name);
    Log::Info("Player for {} is initialized", car->Owner().Name);
  }
  return *player;
}

void GameController::SetNextCar() {
  if (AllCars.empty()) return;
  int next = 1;
  if (PlayerCar1) {
    // Has to happen before PlayerCar1 changes, while the old car is still at hand.
    if (VehicleSFX* sound = PlayerCar1->VehicleSFX()) sound->RemoveStudioListiner();
    const auto current = std::ranges::find(AllCars, PlayerCar1);
    // A current car that is not in the list leads to the first one.
    next = current == AllCars.end() ? 0 : int(current - AllCars.begin()) + 1;
  }
  // Wraps at the end: with three cars, index 2 is followed by 3, which becomes 0.
  PlayerCar1 = AllCars[MathExtentions::Repeat(next, 0, int(AllCars.size()) - 1)];
  UpdateSelectedCars();
}

void GameController::RestartScene() { Scene::Load(Scene::Name()); }

void GameController::ChangeTimeScale(float delta) {
  // The scale stays between 0.1 and 2, so 1.9 plus 0.25 gives 2.
  Time::SetScale(Clamp(Time::Scale() + delta, 0.1f, 2));
  if (!TimeScaleText) return;
  // The label shows only when time does not run at normal speed. The comparison is approximate
  // because repeated float steps may not land exactly on 1.
  TimeScaleText->Owner().SetActive(!Approximately(Time::Scale(), 1));
  TimeScaleText->Text = fmt::format("Time scale: {:g}", Time::Scale());
}

}  // namespace wd::Vantor
