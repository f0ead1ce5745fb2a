/*
 * Describes the particles of vehicles as plain settings; nothing here creates an emitter. Impact
 * looks pass through AsBurst, which makes them one-off bursts, while exhaust, engine and tyre
 * looks are returned as streams. Billowing and Embers are the shared colour curves for dust and
 * smoke and for sparks and fire. Negative gravity makes a look rise.
 */
#include "content/cars/effect_looks.h"

#include "content/effects/emitters.h"

namespace wd::EffectLooks {
namespace {

/// Comes quickly, and thins out for the rest of its life.
Gradient Billowing() {
  // White at each key, so that only the opacity changes and the tint is left to StartColor: 0.3 at
  // birth, full at 8% of life, 0.6 at 45%, nothing at the end.
  const auto white = [](float alpha) { return WithAlpha(Colors::White, alpha); };
  return {{{0, white(0.3f)}, {0.08f, white(1)}, {0.45f, white(0.6f)}, {1, white(0)}}};
}

// Cools from near white through yellow and orange to red. It stays opaque up to 70% of life and
// fades only after that.
Gradient Embers() {
  return {{{0, Rgb(0xfff6c8)}, {0.25f, Rgb(0xffcf3d)}, {0.7f, Rgb(0xff7a14)}, {1, Rgb(0xd8380a, 0)}}};
}

// Overrides whatever the caller set for looping, duration, burst, particle limit and shape. A look
// that wants another value must set it on the result, as Sparks does.
ParticleSettings AsBurst(int count, ParticleSettings settings) {
  constexpr int BurstsAtOnce = 5;
  settings.PlayOnActivate = settings.Loop = false;
  settings.Duration = 0;
  settings.Burst = count;
  // Room for five bursts in the air together, since one emitter may be set off again before its
  // last particles die: 12 paint chips allow 60.
  settings.MaxParticles = count * BurstsAtOnce;
  settings.Shape = EmitterShape::Sphere;
  return settings;
}

}  // namespace

ParticleSettings Sparks(float force) {
  // Counts, top speed, life and size grow with force, while the share of the car's velocity
  // shrinks, so a scrape's sparks travel along with the car and a crash's scatter. A force of 0.5
  // gives 53 sparks at up to 13.5 m/s.
  ParticleSettings sparks = AsBurst(int(Lerp(16, 90, force)), {.Look = ParticleLook::Disc,
                                                               .Radius = 0.25f,
                                                               .Lifetime = {0.25f, Lerp(0.55f, 1.1f, force)},
                                                               .Speed = {2, Lerp(7, 20, force)},
                                                               .Size = {0.03f, Lerp(0.055f, 0.1f, force)},
                                                               .ColorOverLife = Embers(),
                                                               .Gravity = 0.8f,
                                                               .Drag = 2,
                                                               .InheritVelocity = Lerp(0.8f, 0.3f, force),
                                                               .Stretch = Lerp(0.025f, 0.05f, force)});
  // One limit for all forces in place of five bursts, which would be 80 for a scrape and 450 for a
  // crash.
  sparks.MaxParticles = 240;
  return sparks;
}

ParticleSettings ImpactFlash() {
  // A single particle without speed, so the flash stays where it was set off and is gone after
  // 0.16 s.
  return AsBurst(1, {.Blending = Blend::Additive,
                     .Lifetime = {0.16f},
                     .Speed = {0},
                     .Size = {3.6f, 4.4f},
                     .ColorOverLife = {{{0, Rgb(0xffe2a0)}, {1, Rgb(0xff6a10, 0)}}}});
}

ParticleSettings ImpactDust(int count) {
  // High drag stops the quick start soon, after which the slight negative gravity lets the dust
  // drift up.
  return AsBurst(count, {.Look = ParticleLook::Puff,
                         .Radius = 0.5f,
                         .Lifetime = {0.6f, 1.3f},
                         .Speed = {2, 7},
                         .Size = {1.4f, 2.4f},
                         .Spin = {-60, 60},
                         .StartColor = {{{0, Rgb(0xb9b4ab, 0.45f)}, {1, Rgb(0xece8e0, 0.45f)}}},
                         .ColorOverLife = Billowing(),
                         .SizeOverLife = Swelling(0.3f),
                         .Gravity = -0.2f,
                         .Drag = 3.5f});
}

ParticleSettings PaintChips(Color paint) {
  // Colours run from near black through a darkened paint to the paint itself. Chips keep their
  // size for 80% of their life and then shrink to nothing, as they have no fading colour.
  return AsBurst(12, {.Look = ParticleLook::Shard,
                      .Radius = 0.4f,
                      .Lifetime = {0.8f, 1.5f},
                      .Speed = {3, 10},
                      .Size = {0.1f, 0.28f},
                      .Spin = {-900, 900},
                      .StartColor = {{{0, Rgb(0x23262d)}, {0.4f, Shaded(paint, 0.7f)}, {1, paint}}},
                      .SizeOverLife = Curve::Linear({{0.8f, 1}, {1, 0}}),
                      .Gravity = 1,
                      .Drag = 0.6f});
}

// Does not start by itself; the vehicle's effects have to play it. The fumes are left behind in
// the world but take 85% of the car's velocity, so they trail off slowly rather than stand still.
ParticleSettings ExhaustFumes() {
  return {.Look = ParticleLook::Puff,
          .PlayOnActivate = false,
          .ConeAngle = 14,
          .Lifetime = {0.25f, 0.5f},
          .Speed = {1.5f, 3},
          .Size = {0.35f, 0.6f},
          .StartColor = {{{0, Rgb(0xd5d9e0, 0.16f)}}},
          .ColorOverLife = Billowing(),
          .SizeOverLife = Swelling(0.2f),
          .Gravity = -0.1f,
          .Drag = 2,
          .InheritVelocity = 0.85f};
}

// IsLocal keeps the short flame attached to the pipe at any speed, which makes inherited velocity
// needless.
ParticleSettings BackFire() {
  return {.PlayOnActivate = false,
          .ConeAngle = 4,
          .Lifetime = {0.1f, 0.14f},
          .Speed = {3.5f},
          .Size = {0.55f, 0.75f},
          .ColorOverLife = Embers(),
          .SizeOverLife = Swelling(0.6f),
          .Stretch = 0.1f,
          .IsLocal = true};
}

ParticleSettings BoostFlame() {
  // Also tied to the pipe. It swells to full size at 30% of its life and tapers to 45%, while the
  // colour runs from pale blue to a transparent violet.
  return {.PlayOnActivate = false,
          .ConeAngle = 3,
          .Lifetime = {0.14f, 0.2f},
          .Speed = {7, 9},
          .Size = {0.4f, 0.5f},
          .ColorOverLife =
              {{{0, Rgb(0xeaffff)}, {0.25f, Rgb(0x4fd4ff)}, {0.6f, Rgb(0x2f6bff, 0.9f)}, {1, Rgb(0xb04cff, 0)}}},
          .SizeOverLife = Curve::Smooth({{0, 0.55f}, {0.3f, 1}, {1, 0.45f}}),
          .Stretch = 0.035f,
          .IsLocal = true};
}

ParticleSettings EngineSmoke(Color tint, float rate, float size) {
  return {.Look = ParticleLook::Puff,
          .Rate = rate,
          .RateOverDistance = 0.6f,
          .MaxParticles = 70,
          .Radius = 0.25f,
          .Lifetime = {0.9f, 1.7f},
          .Speed = {1, 2.2f},
          .Size = {size * 0.7f, size},
          .Spin = {-50, 50},
          .StartColor = {{{0, Shaded(tint, 0.8f)}, {1, tint}}},
          .ColorOverLife = Billowing(),
          .SizeOverLife = Swelling(0.25f),
          .Gravity = -0.25f,
          .Drag = 1.2f,
          .InheritVelocity = 0.6f};
}

ParticleSettings EngineFire() {
  // Inherits nearly all of the car's velocity, so that the flames stay over the engine of a moving
  // car. About 27 are alive at most, from 45 a second for up to 0.6 s.
  return {.Look = ParticleLook::Puff,
          .Rate = 45,
          .Radius = 0.35f,
          .ConeAngle = 10,
          .Lifetime = {0.3f, 0.6f},
          .Speed = {0.8f, 2},
          .Size = {0.5f, 0.85f},
          .Spin = {-160, 160},
          .ColorOverLife = Embers(),
          .SizeOverLife = Curve::Smooth({{0, 0.5f}, {0.3f, 1}, {1, 0.25f}}),
          .Gravity = -0.4f,
          .InheritVelocity = 0.92f};
}

// Each puff starts at a fifth of `size` and reaches 72% halfway: for 1.5 that is 0.3, then 1.08,
// then 1.5. The strong drag holds back the rise that the negative gravity causes.
ParticleSettings TyreCloud(Color tint, float size, float seconds) {
  return {
      .Look = ParticleLook::Puff,
      .PlayOnActivate = false,
      .MaxParticles = 260,
      .Lifetime = {seconds},
      .Size = {size},
      .Spin = {-70, 70},
      .StartColor = {{{0, Shaded(tint, 0.9f)}, {1, tint}}},
      .ColorOverLife = Billowing(),
      .SizeOverLife = Curve::Linear({{0, 0.2f}, {0.5f, 0.72f}, {1, 1}}),  // no faster than it rises clear of the road
      .Gravity = -0.9f,
      .Drag = 4};
}

}  // namespace wd::EffectLooks
