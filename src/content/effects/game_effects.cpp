/*
 * Describes the explosion, the splash and the wreck's fire as templates: each function at the end
 * pairs a name with a builder that fills an empty root with emitters. No emitter loops, so an
 * effect runs out once its emission time and the last particle's life are over. The order of the
 * calls in a builder matters, since it settles what is drawn over what. Only the explosion has a
 * Momentum, which moves its root, and so only its particles are made local to their emitters.
 */
#include "content/effects/game_effects.h"

#include "content/effects/emitters.h"
#include "content/effects/flare.h"
#include "content/effects/momentum.h"
#include "game/flow/constants.h"

namespace wd {
namespace {

constexpr Color Foam = Rgb(0xf2fbff);

/// The blast itself: a flash of white heat that lights up the scene.
void AddFlash(Object& root) {
  // One motionless particle makes the flash: Speed is 0 and Burst is 1, so all that changes in its
  // quarter of a second is its size and colour.
  AddEmitter(
      root, "Flash",
      {.Blending = Blend::Additive,
       .Loop = false,
       .Burst = 1,
       .Lifetime{0.25f},
       .Speed{0},
       .Size{5.5f},  // m; any larger and it fades out from where the camera follows the car
       .StartColor{{{0, Rgb(0xfff4d6)}}},
       .ColorOverLife{{{0, Colors::White}, {0.3f, WithAlpha(Rgb(0xffc46b), 0.7f)}, {1, WithAlpha(Rgb(0xff7a2e), 0)}}},
       .SizeOverLife = Curve::Smooth({{0, 0.4f}, {0.2f, 0.9f}, {1, 1}})});
  auto& light = root.AddChild("Light", {0, 1.5f, 0}).Add<Light>();
  light.Tint = Rgb(0xffb45c);
  light.Range = 28;
  // Flare fetches its Light from its own object, so it has to be added to the light's child and
  // not to the root.
  light.Owner().Add<Flare>();
  // A single ring that stays in place and grows to its 20 m through SizeOverLife alone, while its
  // colour fades to nothing over 0.4 s.
  AddEmitter(root, "Shock wave",
             {.Look = ParticleLook::Ring,
              .Loop = false,
              .Burst = 1,
              .Lifetime{0.4f},
              .Speed{0},
              .Size{20},
              .ColorOverLife = FadingOut(0.45f, 0),
              .SizeOverLife = Swelling(0.1f),
              .LiesFlat = true});
}

/// Burning fuel: balls of flame that swell, rise and cool from yellow-white through orange to dark red and soot, round
/// a glowing heart that burns out first.
void AddFireball(Object& root) {
  // The heart's particles live 0.6 s at most and those of the fireball at least 0.7 s, so the glow
  // is gone before the first flame is. The negative gravity makes both of them rise.
  AddEmitter(root, "Heart",
             {.Blending = Blend::Additive,
              .Loop = false,
              .Burst = 4,
              .Shape = EmitterShape::Sphere,
              .Radius = 0.5f,
              .Lifetime{0.3f, 0.6f},
              .Speed{1, 4},
              .Size{1.6f, 2.6f},
              .Spin{-90, 90},
              .ColorOverLife{{{0, Rgb(0xfff8e0)}, {0.4f, Rgb(0xffd060, 0.8f)}, {1, Rgb(0xff7a20, 0)}}},
              .SizeOverLife = Swelling(0.5f),
              .Gravity = -0.6f,
              .Drag = 3});
  // High speed with strong drag throws the balls outwards and soon brakes them, so that they hang
  // together as one cloud. Alpha stays full until 0.35 of a life and drops from there, so the dark
  // tones at the end are also the thin ones.
  AddEmitter(root, "Fireball",
             {.Look = ParticleLook::Puff,
              .Loop = false,
              .Burst = 10,
              .Shape = EmitterShape::Sphere,
              .Radius = 0.8f,
              .Lifetime{0.7f, 1.3f},
              .Speed{4, 10},
              .Size{2.2f, 3.2f},
              .Spin{-90, 90},
              .StartColor{{{0, Colors::White}, {1, Rgb(0xffa27a)}}},  // some burn hotter than others
              .ColorOverLife{{{0, Rgb(0xfff6d0)},
                              {0.12f, Rgb(0xffc23a)},
                              {0.35f, Rgb(0xff6a1a)},
                              {0.6f, Rgb(0x9a2c12, 0.85f)},
                              {0.85f, Rgb(0x3a2a28, 0.5f)},
                              {1, Rgb(0x2b2b30, 0)}}},
              .SizeOverLife = Curve::Smooth({{0, 0.4f}, {0.3f, 0.9f}, {1, 1.1f}}),
              .Gravity = -0.6f,
              .Drag = 3.5f});
}

/// What the fire leaves: dark, rolling smoke that climbs, spreads and thins over seconds.
void AddSmoke(Object& root) {
  // The burst of 6 and 7 a second for 0.8 s come to about 12 puffs. None dies before 2.6 s, so all
  // are alive together, still under the limit of 16. The last one is gone after about 5 s.
  // ColorOverLife is white throughout and changes only the alpha, which leaves the shade to
  // StartColor; it begins at 0 so that puffs do not pop into view.
  AddEmitter(root, "Smoke",
             {.Look = ParticleLook::Puff,
              .Loop = false,
              .Duration = 0.8f,
              .Rate = 7,
              .Burst = 6,
              .MaxParticles = 16,
              .Shape = EmitterShape::Sphere,
              .Radius = 1.2f,
              .Lifetime{2.6f, 4.2f},
              .Speed{1.5f, 4},
              .Size{2.4f, 3.6f},
              .Spin{-20, 20},
              .StartColor{{{0, Rgb(0x28282d)}, {1, Rgb(0x4d4a50)}}},
              .ColorOverLife{{{0, WithAlpha(Colors::White, 0)},
                              {0.12f, WithAlpha(Colors::White, 0.8f)},
                              {0.45f, WithAlpha(Colors::White, 0.55f)},
                              {1, WithAlpha(Colors::White, 0)}}},
              .SizeOverLife = Curve::Smooth({{0, 0.45f}, {0.3f, 0.9f}, {1, 1.7f}}),
              .Gravity = -0.25f,
              .Drag = 1.2f});
}

/// A few embers that fly out and fall, and scraps of the body.
void AddDebris(Object& root) {
  // Stretch draws the fast embers out into streaks. They keep 0.4 of their alpha to the end, so
  // they vanish while still glowing.
  AddEmitter(root, "Embers",
             {.Look = ParticleLook::Disc,
              .Blending = Blend::Additive,
              .Loop = false,
              .Burst = 26,
              .Shape = EmitterShape::Sphere,
              .Lifetime{0.8f, 2.2f},
              .Speed{6, 18},
              .Size{0.08f, 0.15f},
              .StartColor{{{0, Rgb(0xfff3b0)}, {1, Rgb(0xff8a1f)}}},
              .ColorOverLife = FadingOut(1, 0.4f),
              .Gravity = 0.6f,
              .Drag = 0.8f,
              .Stretch = 0.02f});
  // With more gravity and less drag than the embers, scraps fly in heavier arcs. Their alpha
  // hardly drops, as solid pieces should not turn to mist.
  AddEmitter(root, "Scrap",
             {.Look = ParticleLook::Shard,
              .Loop = false,
              .Burst = 18,
              .Shape = EmitterShape::Sphere,
              .Lifetime{1.5f, 2.5f},
              .Speed{7, 20},
              .Size{0.2f, 0.55f},
              .Spin{-600, 600},
              .StartColor{{{0, Rgb(0x22242a)}, {1, Rgb(0x8d939e)}}},
              .ColorOverLife = FadingOut(1, 0.85f),
              .Gravity = 1,
              .Drag = 0.4f});
}

/// Systems at one spot draw in the order that they were made: the smoke under the flames, the flash and embers on top.
void BuildExplosion(Object& root) {
  // Momentum shifts the root itself each frame, and the emitters below it go along.
  root.Add<Momentum>();
  AddSmoke(root);
  AddFireball(root);
  AddFlash(root);
  AddDebris(root);
  // This has to come last, since it reaches only the systems that exist by now. Without it,
  // particles already in the air would stay behind while Momentum carries the root on.
  for (ParticleSystem* system : root.GetAllInChildren<ParticleSystem>()) system->Settings.IsLocal = true;
}

// Two emitters that lie flat, the rings and the foam, spread over the surface and outlast the two
// that shoot spray upwards. The root stays where it is put, so the particles need no local space
// here.
void BuildSplash(Object& root) {
  // Every emitter of the splash takes this pose, which turns it to the sky and lifts it 0.2 m
  // above the root.
  const Pose upward{{0, 0.2f, 0}, Skyward};
  const Gradient spray{{{0, Foam}, {1, Rgb(0xa8e4f5)}}};
  // One ring comes at once and then 2.2 a second for 2.5 s, about six in all and some 0.45 s
  // apart. Each lives 2.4 s, so several widen inside one another, and the last is gone after about
  // 4.9 s.
  AddEmitter(root, "Rings",
             {.Look = ParticleLook::Ring,
              .Loop = false,
              .Duration = 2.5f,
              .Rate = 2.2f,
              .Burst = 1,
              .Lifetime{2.4f},
              .Speed{0},
              .Size{22},
              .ColorOverLife = FadingOut(0.8f, 0),
              .SizeOverLife = Curve::Smooth({{0, 0.15f}, {0.4f, 0.65f}, {1, 1}}),
              .LiesFlat = true},
             upward);
  // The foam is what remains longest: 12 puffs at once and about 35 more over 5 s, the last of
  // them fading by about 7.2 s.
  AddEmitter(root, "Foam",
             {.Look = ParticleLook::Puff,
              .Loop = false,
              .Duration = 5,
              .Rate = 7,
              .Burst = 12,
              .Shape = EmitterShape::Ring,
              .Radius = 0.8f,
              .Lifetime{1.2f, 2.2f},
              .Speed{0.5f, 3.5f},
              .Size{1.8f, 3.4f},
              .Spin{-20, 20},
              .StartColor = spray,
              .ColorOverLife = FadingOut(0.8f, 0.2f),
              .SizeOverLife = Swelling(0.3f),
              .Drag = 1,
              .LiesFlat = true},
             upward);
  // The narrow cone of 14 degrees keeps the water together as a column, where the drops below
  // spread over 38 degrees and form the crown round it.
  AddEmitter(root, "Column",
             {.Look = ParticleLook::Puff,
              .Loop = false,
              .Burst = 26,
              .Radius = 1.3f,
              .ConeAngle = 14,
              .Lifetime{0.9f, 1.7f},
              .Speed{5, 15},
              .Size{1.3f, 2.6f},
              .Spin{-60, 60},
              .StartColor = spray,
              .ColorOverLife = FadingOut(0.85f, 0.3f),
              .SizeOverLife = Swelling(0.4f),
              .Gravity = 1.2f,
              .Drag = 0.5f},
             upward);
  // Small and numerous, the drops have no drag, so only gravity bends their paths, and Stretch
  // draws them out along their flight.
  AddEmitter(root, "Drops",
             {.Look = ParticleLook::Disc,
              .Loop = false,
              .Burst = 130,
              .Radius = 1.8f,
              .ConeAngle = 38,
              .Lifetime{1, 2},
              .Speed{7, 15},
              .Size{0.12f, 0.34f},
              .StartColor = spray,
              .ColorOverLife = FadingOut(0.95f, 0.7f),
              .Gravity = 1.3f,
              .Stretch = 0.035f},
             upward);
}

/// A wreck burns fiercely at first and then dies down, and leaves its smoke hanging in the air behind it.
void BuildWreckFire(Object& root) {
  const Pose upward{{0, 0.6f, 0}, Skyward};
  // Emission by distance adds to that by time, so a moving wreck leaves no gaps in its trail: at
  // 30 m/s it makes 14 + 15 = 29 flames a second. At a mean life of about 0.43 s, some 12 are
  // alive, well below the limit of 30.
  const ParticleSettings flames{.Look = ParticleLook::Puff,
                                .Loop = false,
                                .Duration = 6,
                                .Rate = 14,
                                .RateOverDistance = 0.5f,
                                .MaxParticles = 30,
                                .Radius = 0.6f,
                                .Lifetime{0.3f, 0.55f},
                                .Speed{1.5f, 3.5f},
                                .Size{0.7f, 1.3f},
                                .Spin{-120, 120},
                                .ColorOverLife = CoolingFlame(),
                                .SizeOverLife = Curve::Smooth({{0, 0.5f}, {0.25f, 1}, {1, 0.35f}}),
                                .Gravity = -0.8f,
                                .Drag = 1.5f,
                                .InheritVelocity = 0.7f};
  // Smoke takes on only 0.15 of the wreck's velocity, against 0.7 for the flames, and so stays
  // behind while the fire clings to the wreck. At 30 m/s it makes 4 + 12 = 16 puffs a second,
  // which at a mean life of 2.2 s about fills the limit of 36; a faster wreck gets a thinner
  // trail.
  AddEmitter(root, "Smoke",
             {.Look = ParticleLook::Puff,
              .Loop = false,
              .Duration = 6,
              .Rate = 4,
              .RateOverDistance = 0.4f,
              .MaxParticles = 36,
              .Radius = 0.5f,
              .Lifetime{1.6f, 2.8f},
              .Speed{1, 2.5f},
              .Size{1.2f, 2},
              .Spin{-30, 30},
              .StartColor{{{0, Rgb(0x26262b)}, {1, Rgb(0x4d4a50)}}},
              .ColorOverLife{{{0, WithAlpha(Colors::White, 0)},
                              {0.15f, WithAlpha(Colors::White, 0.6f)},
                              {1, WithAlpha(Colors::White, 0)}}},
              .SizeOverLife = Curve::Smooth({{0, 0.5f}, {0.4f, 1}, {1, 1.8f}}),
              .Gravity = -0.2f,
              .Drag = 1.2f,
              .InheritVelocity = 0.15f},
             upward);
  // The fierce start is the same flame with more and larger particles. Blaze and flames run side
  // by side for 1.2 s, at 28 + 14 = 42 a second before distance is counted, and then 14 a second
  // remain until 6 s. A change to `flames` carries over to the blaze, except for these three
  // values.
  ParticleSettings blaze = flames;
  blaze.Duration = 1.2f;
  blaze.Rate = 28;
  blaze.Size = {1, 1.7f};
  // Both fires are added after the smoke so that they are drawn over it.
  AddEmitter(root, "Blaze", blaze, upward);
  AddEmitter(root, "Flames", flames, upward);
}

}  // namespace

// This name and the next come from PoolConstants, so they stay in step with other code that uses
// those constants; the wreck fire's name is a literal and has to be matched by hand.
Template CarExplosionEffect() { return {std::string(PoolConstants::CarExplosion), BuildExplosion}; }
Template WaterSplashEffect() { return {std::string(PoolConstants::WaterBoling), BuildSplash}; }
Template WreckFireEffect() { return {"Wreck fire", BuildWreckFire}; }

}  // namespace wd
