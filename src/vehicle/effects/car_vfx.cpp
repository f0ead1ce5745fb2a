/*
 * Emits particles for exhaust, boost and backfire, and switches the objects that smoke when the
 * engine is damaged. OnCreated finds the car and subscribes to its events, OnFrame emits by load
 * and boost, and a routine started by the engine's start event emits while it cranks.
 */
#include "vehicle/effects/car_vfx.h"

#include "engine/core/time.h"

namespace wd::Vantor {
namespace {

constexpr float SmokingLoad = 0.1f;

void Puff(const CarVFX::Emitters& emitters) {
  // Emit adds a particle per call, not per second, so a frame of no length must add none.
  if (Time::Delta() == 0) return;
  for (const auto& emitter : emitters) emitter->Emit(1);
}

void Show(const Ref<ParticleSystem>& smoke, bool shown) {
  if (smoke) smoke->Owner().SetActive(shown);
}

}  // namespace

void CarVFX::OnCreated() {
  VehicleVFX::OnCreated();
  _car = dynamic_cast<CarController*>(Vehicle());
  // A null Vehicle() casts to null as well, so this also covers a base class that found no
  // vehicle.
  if (!_car) return GiveUp();
  ShowSmoke(1);
  if (const auto& engine = _car->EngineDamageableObject) {
    engine->OnChangeHealthAction.Add(*this, &CarVFX::OnChangeEngineHealth);
    // A part that is killed outright tells of the change before its health falls.
    engine->OnDeathAction.Add(*this, [this] { ShowSmoke(0); });
  }
  _car->BackFireAction.Add(*this, &CarVFX::OnBackFire);
  _car->OnStartEngineAction.Add(*this, &CarVFX::OnStartEngine);
}

void CarVFX::OnFrame() {
  VehicleVFX::OnFrame();
  if (_car->EngineLoad() >= SmokingLoad) Puff(ExhaustParticles);
  if (_car->InBoost() && _car->CurrentAcceleration() > 0) Puff(BoostParticles);
}

void CarVFX::ShowSmoke(float health) const {
  // At 0.6 this one shows alone; at 0.2 it is off and both others are on.
  Show(EngineHealth75Particles, health > 0.5f && health <= 0.75f);
  Show(EngineHealth50Particles, health <= 0.5f);
  Show(EngineHealth25Particles, health <= 0.25f);
}

void CarVFX::OnBackFire() { Puff(BackFireParticles); }

void CarVFX::OnStartEngine(float startDelay) {
  if (!ExhaustParticles.empty()) StartRoutine(CoughWhileStarting(startDelay));
}

Routine CarVFX::CoughWhileStarting(float startDelay) {
  // With a delay of 1 s, nothing comes out for 0.5 s, then a puff a frame for the other 0.5 s.
  co_await WaitSeconds(startDelay / 2);
  for (float left = startDelay / 2; left > 0; left -= Time::Delta()) {
    Puff(ExhaustParticles);
    co_await NextFrame();
  }
}

}  // namespace wd::Vantor
