#pragma once

#include "engine/render/particle_system.h"

/// The particles of vehicles. Those that fly one way leave along their object's forward axis.
namespace wd::EffectLooks {

/// `force` runs from 0, a scrape, to 1, a crash.
ParticleSettings Sparks(float force);
ParticleSettings ImpactFlash();
ParticleSettings ImpactDust(int count);
ParticleSettings PaintChips(Color paint);

ParticleSettings ExhaustFumes();
ParticleSettings BackFire();
ParticleSettings BoostFlame();
ParticleSettings EngineSmoke(Color tint, float rate, float size);
ParticleSettings EngineFire();

/// For the wheels, which set each particle off themselves. `size` and `seconds` are those of the strongest.
ParticleSettings TyreCloud(Color tint, float size, float seconds);

}  // namespace wd::EffectLooks
