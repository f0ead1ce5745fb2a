#include "content/proving_ground/proving_ground.h"

#include "content/cars/bike_rig.h"
#include "content/cars/car_rig.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene.h"
#include "vehicle/base/game_controller.h"

namespace wd::ProvingGround {
namespace {

void AddSkyAndSea() {
  Object::Create("Environment").Add<Environment>();
  Object& sea = Object::Create("Sea");
  sea.SetPosition({0, SeaLevel, 0});
  sea.Add<WaterSurface>();
}

void AddVehicles() {
  auto& game = Object::Create("GameController").Add<Vantor::GameController>();
  game.AllCars = {Instantiate(CarTemplate("hatchback"), Pose{}).Require<Vantor::CarController>(),
                  Instantiate(BikeTemplate(), Pose{{26, 0, 6}}).Require<Vantor::CarController>()};
}

void Build() {
  AddSkyAndSea();
  Object& park = Object::Create("Park");
  AddPlatform(park);
  AddStunts(park);
  AddVehicles();
}

}  // namespace

void Register() { Scene::Register("ProvingGround", Build); }

}  // namespace wd::ProvingGround
