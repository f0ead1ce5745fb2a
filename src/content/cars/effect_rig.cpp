/*
 * Hangs the particle and trail effects on a vehicle. AddEffects makes one "Effects" child with
 * skid marks and impact particles for both towed and motor vehicles; AddMotorEffects then adds
 * exhausts and engine smoke. The emitters take their looks from EffectLooks and are stored in the
 * effects component, which plays them.
 */
#include "content/cars/effect_looks.h"
#include "content/cars/vehicle_rig.h"
#include "content/effects/emitters.h"
#include "content/layers.h"
#include "vehicle/effects/car_vfx.h"

namespace wd {
namespace {

using namespace Vantor;
using namespace EffectLooks;

constexpr float BumpSpeed = 5;  // m/s into the surface
constexpr float CrashSpeed = 12;

void FitSkidMarks(VehicleVFX& vfx, float tyreWidth) {
  constexpr std::uint32_t Rubber = 0x121317;
  auto& mark = vfx.Owner().AddChild("Skid mark").Add<TrailRenderer>();
  mark.Lifetime = 7;
  mark.MinVertexDistance = 0.6f;
  // A little wider than the tyre: 0.24 gives a mark of about 0.28.
  mark.WidthOverLife = Curve::Constant(tyreWidth * 1.15f);
  // Holds its strength for 60% of its 7 s, or 4.2 s, and fades out over the rest.
  mark.ColorOverLife = {{{0.6f, Rgb(Rubber, 0.55f)}, {1, Rgb(Rubber, 0)}}};
  mark.Faces = TrailRenderer::Facing::LocalUp;
  vfx.TrailRef = mark;
}

void FitImpacts(VehicleVFX& vfx, Color paint) {
  constexpr LayerMask Soft = LayerMask::Of({Layers::Dummy, Layers::Debris});
  ParticleSystem& bump = AddEmitter(vfx.Owner(), "Bump", Sparks(0.5f));
  // Dust, chips and flash are children of their sparks, and only the sparks are entered in the
  // list below.
  AddEmitter(bump.Owner(), "Dust", ImpactDust(2));
  ParticleSystem& crash = AddEmitter(vfx.Owner(), "Crash", Sparks(1));
  AddEmitter(crash.Owner(), "Dust", ImpactDust(5));
  AddEmitter(crash.Owner(), "Chips", PaintChips(paint));
  AddEmitter(crash.Owner(), "Flash", ImpactFlash());
  // Chosen by layer and speed. Soft things give nothing below 5 m/s, hence the null entry, and
  // dust alone otherwise. Anything else gives a bump from 5 to 12 m/s and a crash from 12 up;
  // slower hard contacts have no entry and are left to the default, the scrape.
  vfx.CollisionParticlesList = {{nullptr, Soft, 0, BumpSpeed},
                                {AddEmitter(vfx.Owner(), "Thud", ImpactDust(3)), Soft},
                                {bump, ~Soft, BumpSpeed, CrashSpeed},
                                {crash, ~Soft, CrashSpeed}};
  vfx.DefaultCollisionParticles = AddEmitter(vfx.Owner(), "Scrape", Sparks(0));
}

void FitExhaust(CarVFX& vfx, Vec3 tip) {
  // These looks leave along the forward axis, so the emitter is turned to face the rear.
  const Pose backward{tip, LookRotation(-Axis::Forward)};
  vfx.ExhaustParticles.emplace_back(AddEmitter(vfx.Owner(), "Exhaust", ExhaustFumes(), backward));
  vfx.BackFireParticles.emplace_back(AddEmitter(vfx.Owner(), "Backfire", BackFire(), backward));
  vfx.BoostParticles.emplace_back(AddEmitter(vfx.Owner(), "Boost flame", BoostFlame(), backward));
}

void FitEngineSmoke(CarVFX& vfx, Object& engine) {
  const Pose upward{{}, Skyward};
  // The stages go from pale steam through dark, denser smoke to fire. They hang on the engine
  // object, so they rise from the engine bay.
  vfx.EngineHealth75Particles = AddEmitter(engine, "Steam", EngineSmoke(Rgb(0xf4f6fa, 0.35f), 10, 1.3f), upward);
  vfx.EngineHealth50Particles = AddEmitter(engine, "Smoke", EngineSmoke(Rgb(0x45474e, 0.5f), 18, 1.9f), upward);
  vfx.EngineHealth25Particles = AddEmitter(engine, "Fire", EngineFire(), upward);
}

// The component type is the only difference between a towed and a motor vehicle here; CarVFX is
// passed on as a VehicleVFX.
template <class Vfx>
Vfx& AddEffects(Object& vehicle, float tyreWidth, Color paint) {
  auto& vfx = vehicle.AddChild("Effects").Add<Vfx>();
  FitSkidMarks(vfx, tyreWidth);
  FitImpacts(vfx, paint);
  return vfx;
}

}  // namespace

void AddTowedEffects(Object& vehicle, float tyreWidth, Color paint) {
  AddEffects<VehicleVFX>(vehicle, tyreWidth, paint);
}

void AddMotorEffects(CarController& car, float tyreWidth, Color paint, const std::vector<Vec3>& exhausts) {
  auto& vfx = AddEffects<CarVFX>(car.Owner(), tyreWidth, paint);
  for (const Vec3& tip : exhausts) FitExhaust(vfx, tip);
  // The engine part must have been added by now, or the car gets no smoke.
  if (car.EngineDamageableObject) FitEngineSmoke(vfx, car.EngineDamageableObject->Owner());
}

}  // namespace wd
