#pragma once

#include "vehicle/drive/car_controller.h"
#include "vehicle/effects/vehicle_vfx.h"

namespace wd::Vantor {

/// Adds what comes out of the exhaust, and the smoke of a damaged engine.
class CarVFX : public VehicleVFX {
 public:
  using Emitters = std::vector<Ref<ParticleSystem>>;

  Emitters ExhaustParticles;
  Emitters BackFireParticles;
  Emitters BoostParticles;
  // Each on an object of its own, which shows from that percentage of health down. The first gives way to the second.
  Ref<ParticleSystem> EngineHealth75Particles;
  Ref<ParticleSystem> EngineHealth50Particles;
  Ref<ParticleSystem> EngineHealth25Particles;

  void OnCreated() override;
  void OnFrame() override;

 private:
  void ShowSmoke(float health) const;
  void OnChangeEngineHealth(float /*change*/) { ShowSmoke(_car->EngineHealth()); }
  void OnBackFire();
  void OnStartEngine(float startDelay);
  Routine CoughWhileStarting(float startDelay);

  Ref<CarController> _car;
};

}  // namespace wd::Vantor
