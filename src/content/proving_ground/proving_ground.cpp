/*
 * Registers the "ProvingGround" scene and builds it: sea, platform, stunts and circuit, then the
 * vehicles. The circuit has to exist before the vehicles, because the lap tracker and the traffic
 * are both given it.
 */
#include "content/proving_ground/proving_ground.h"

#include "content/cars/bike_rig.h"
#include "content/cars/car_rig.h"
#include "content/tracks/proving_circuit.h"
#include "content/world/seascape.h"
#include "engine/scene/scene.h"
#include "vehicle/base/game_controller.h"
#include "vehicle/ground/ground_entities.h"

namespace wd::ProvingGround {
namespace {

// Handed to the circuit as its PrepareSurface, so that its surfaces have a ground type like those
// of the platform.
void Pave(Object& surface) { surface.Add<Vantor::ObjectGroundEntity>().GroundType = Vantor::GroundType::Asphalt; }

void AddVehicles(const TrackSet& circuit) {
  auto& game = Object::Create("GameController").Add<Vantor::GameController>();
  // The hatchback has to stay first: front() below is the car whose laps are tracked and which the
  // traffic gets as the player.
  game.AllCars = {Instantiate(CarTemplate("hatchback"), Pose{}).Require<Vantor::CarController>(),
                  Instantiate(BikeTemplate(), Pose{{26, 0, 6}}).Require<Vantor::CarController>()};
  AddLapTracker(game.AllCars.front()->Owner(), circuit);
  AddTraffic(circuit, game.AllCars.front()->Owner());
}

void Build() {
  AddSeascape(Palettes::Crash, {.SeaLevel = SeaLevel, .Middle = {0, WallZ / 2}, .OpenWater = 650});
  Object& park = Object::Create("Park");
  AddPlatform(park);
  AddStunts(park);
  AddVehicles(AddProvingCircuit(park, {.PrepareSurface = Pave}));
}

}  // namespace

void Register() { Scene::Register("ProvingGround", Build); }

}  // namespace wd::ProvingGround
