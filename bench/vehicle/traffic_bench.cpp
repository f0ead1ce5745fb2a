/*
 * Times computer drivers on the proving ground over long stretches of game time. Spectator opens
 * the scene, makes one driver's car the player's and clears away the other vehicles; the
 * benchmarks then add rivals or let the driver go on alone, and read the path and progress through
 * Watched.
 */
#include <benchmark/benchmark.h>

#include "content/cars/player_car.h"
#include "content/driving/ai_drivers.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "playtest/playtest.h"
#include "vehicle/ai/drift_ai_control.h"
#include "vehicle/ai/race_ai_control.h"
#include "vehicle/base/game_controller.h"

namespace wd {
namespace {

using namespace Vantor;

/// The proving ground, with the camera on one of its computer drivers and no other vehicle.
template <class Driver>
struct Spectator : Playtest {
  // The base opens the scene before `Watched` is bound, so there is a driver to find. The scene
  // must hold one, as the result is dereferenced unchecked. The car is selected before the loop,
  // which spares only Car().
  Spectator() : Playtest({.Scene = "ProvingGround"}), Watched(*Scene::Find<Driver>()) {
    GameController::Instance()->PlayerCar1 = Watched.Car();
    GameController::Instance()->UpdateSelectedCars();
    for (VehicleController* vehicle : Scene::FindAll<VehicleController>()) {
      if (vehicle != Car()) vehicle->Owner().Destroy();
    }
  }

  Driver& Watched;
};

// Counts the objects given and everything below them: a root with two childless children makes 3.
double CountObjects(const std::vector<Object*>& objects) {
  double count = 0;
  for (const Object* object : objects) count += 1 + CountObjects(object->Children());
  return count;
}

/// With sounds and effects. Budget: 20 times real time.
void RaceEightCars(benchmark::State& state) {
  constexpr int Seconds = 20;
  const Log::Capture quiet;
  Spectator<RaceAIControl> game;
  AIPath& path = *game.Watched.AIPath;
  // Starts at 1, as the watched driver is already in the race. The others line up ahead of it
  // along the path, 12 apart: the first at 12, the second at 24.
  for (std::size_t i = 1; i < PlayerCars.size(); ++i) {
    const AIPath::RoutePoint grid = path.GetRoutePoint(game.Watched.ProgressDistance() + 12 * float(i));
    Instantiate(AIDrivers::Racer(std::string{PlayerCars[i].File}, path, 36),
                Pose{grid.Position + Axis::Up * 0.3f, LookRotation(grid.Direction)});
  }
  for (auto _ : state) game.Wait(Seconds);
  state.counters["times_real_time"] = {Seconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(RaceEightCars)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The counts after five minutes and after ten should agree.
void DriftForTenMinutes(benchmark::State& state) {
  const Log::Capture quiet;
  Spectator<DriftAIControl> game;
  for (auto _ : state) {
    // Both waits last 300 s, so the second count is taken at ten minutes in all. This needs the
    // single iteration set below: another would write counts from 15 and 20 minutes over the same
    // names.
    for (const std::string minutes : {"5", "10"}) {
      game.Wait(300);
      state.counters["objects_" + minutes] = CountObjects(Scene::Roots());
      state.counters["sources_" + minutes] = double(Scene::FindAll<AudioSource>().size());
    }
  }
  state.counters["laps"] = game.Watched.ProgressDistance() / game.Watched.AIPath->Length();
  state.counters["times_real_time"] = {600, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(DriftForTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace wd
