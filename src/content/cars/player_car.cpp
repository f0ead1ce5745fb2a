/*
 * Turns each entry of PlayerCars into a template whose rigging step adds the components of the
 * game modes and then one trail for each trail model. The fire and the trails go through Mount,
 * which hangs them on the car inactive and enters them in the damage controller's ignore list.
 */
#include "content/cars/player_car.h"

#include "content/cars/car_rig.h"
#include "content/cars/wreckage.h"
#include "content/effects/game_effects.h"
#include "content/trails/trails.h"
#include "game/modes/car_main.h"
#include "game/modes/water_rules.h"
#include "save/car_models.h"
#include "save/trail_models.h"

namespace wd {
namespace {

// A car added to one table and not to the other stops the build here, before an id can run past
// the shorter one.
static_assert(PlayerCars.size() == CarModels::DataList.size());

/// An effect that waits to be switched on. Dents pass it over.
Object& Mount(CarRig& rig, const Template& effect, Vec3 position) {
  Object& mounted = Instantiate(effect, {}, &rig.Root);
  mounted.SetLocalPosition(position);
  mounted.SetActive(false);
  rig.Damage->IgnoreFindInChildsMeshesAndColliders.push_back(mounted);
  return mounted;
}

void AddRules(CarRig& rig, int id) {
  rig.Car.IsPlayerVehicle = true;
  auto& car = rig.Root.Add<CarMain>();
  car.Id = id;
  car.Car = rig.Car;
  car.CarEffect = Mount(rig, WreckFireEffect(), rig.Body.EngineBay);
  // The fire must be mounted first, because AddWreckage hangs the burst of the panels on it.
  car.MeshList = AddWreckage(rig, *car.CarEffect);
  rig.Root.Add<CarCrashDeath>();
  rig.Root.Add<CarDummyDeath>();
  rig.Root.Add<CarDemolitionDeath>();
}

void AddTrails(CarRig& rig) {
  auto& trails = rig.Root.Add<CarTrail>();
  for (const TrailConfig& trail : TrailModels::DataList) {
    trails.TrailList.push_back(Mount(rig, TrailEffect(trail.Id), TrailMount(rig.Body.Extent)));
  }
}

}  // namespace

std::vector<ListedCar> PlayerCarList() {
  std::vector<ListedCar> cars;
  for (int id = 0; id < std::ssize(PlayerCars); ++id) {
    // The id is captured by value, since the template outlives the loop.
    cars.push_back({id, CarTemplate(std::string{PlayerCars[id].File}, [id](CarRig& rig) {
                      AddRules(rig, id);
                      AddTrails(rig);
                    })});
  }
  return cars;
}

}  // namespace wd
