#include "content/effects/game_effects.h"

#include "content/effects/emitters.h"
#include "game/flow/constants.h"

namespace wd {
namespace {

constexpr Color Foam = Rgb(0xf2fbff);

void BuildExplosion(Object& root) {
  AddEmitter(root, "Smoke",
             {.Look = ParticleLook::Puff,
              .Loop = false,
              .Burst = 14,
              .Shape = EmitterShape::Sphere,
              .Radius = 1.5f,
              .Lifetime{1.8f, 3},
              .Speed{3, 8},
              .Size{3.5f, 5.5f},
              .Spin{-25, 25},
              .StartColor{{{0, Rgb(0x34343c)}, {1, Rgb(0x6b6870)}}},
              .ColorOverLife{{{0, WithAlpha(Colors::White, 0)},
                              {0.2f, WithAlpha(Colors::White, 0.7f)},
                              {1, WithAlpha(Colors::White, 0)}}},
              .SizeOverLife = Swelling(0.3f),
              .Gravity = -0.3f,
              .Drag = 1.6f});
  AddEmitter(root, "Fireball",
             {.Look = ParticleLook::Puff,
              .Loop = false,
              .Burst = 30,
              .Shape = EmitterShape::Sphere,
              .Radius = 1,
              .Lifetime{0.6f, 1.2f},
              .Speed{5, 17},
              .Size{2.6f, 4.6f},
              .Spin{-70, 70},
              .ColorOverLife = CoolingFlame(),
              .SizeOverLife = Swelling(0.35f),
              .Gravity = -0.5f,
              .Drag = 4});
  AddEmitter(root, "Flash",
             {.Blending = Blend::Additive,
              .Loop = false,
              .Burst = 1,
              .Lifetime{0.25f},
              .Speed{0},
              .Size{15},
              .StartColor{{{0, Rgb(0xffd98a)}}},
              .ColorOverLife = FadingOut(1, 0),
              .SizeOverLife = Swelling(0.5f)});
  AddEmitter(root, "Shock wave",
             {.Look = ParticleLook::Ring,
              .Loop = false,
              .Burst = 1,
              .Lifetime{0.45f},
              .Speed{0},
              .Size{24},
              .ColorOverLife = FadingOut(0.7f, 0),
              .SizeOverLife = Swelling(0.1f),
              .LiesFlat = true});
  AddEmitter(root, "Sparks",
             {.Look = ParticleLook::Disc,
              .Loop = false,
              .Burst = 80,
              .Shape = EmitterShape::Sphere,
              .Lifetime{0.6f, 1.6f},
              .Speed{12, 36},
              .Size{0.09f, 0.17f},
              .StartColor{{{0, Rgb(0xfff3b0)}, {1, Rgb(0xff9a1f)}}},
              .ColorOverLife = FadingOut(),
              .Gravity = 1,
              .Drag = 1.2f,
              .Stretch = 0.045f});
  AddEmitter(root, "Scrap",
             {.Look = ParticleLook::Shard,
              .Loop = false,
              .Burst = 30,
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

void BuildSplash(Object& root) {
  const Pose upward{{0, 0.2f, 0}, Skyward};
  const Gradient spray{{{0, Foam}, {1, Rgb(0xa8e4f5)}}};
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

void BuildWreckFire(Object& root) {
  const Pose upward{{0, 0.6f, 0}, Skyward};
  AddEmitter(root, "Smoke",
             {.Look = ParticleLook::Puff,
              .Loop = false,
              .Duration = 6,
              .Rate = 7,
              .RateOverDistance = 0.5f,
              .MaxParticles = 40,
              .Radius = 0.5f,
              .Lifetime{1, 1.8f},
              .Speed{1, 3},
              .Size{1.4f, 2.4f},
              .Spin{-40, 40},
              .StartColor{{{0, Rgb(0x2e2e35)}, {1, Rgb(0x5f5c63)}}},
              .ColorOverLife = FadingOut(0.45f, 0.1f),
              .SizeOverLife = Swelling(0.3f),
              .Gravity = -0.15f,
              .Drag = 1.5f,
              .InheritVelocity = 0.3f},
             upward);
  AddEmitter(root, "Flames",
             {.Look = ParticleLook::Puff,
              .Loop = false,
              .Duration = 6,
              .Rate = 36,
              .RateOverDistance = 1,
              .MaxParticles = 50,
              .Radius = 0.7f,
              .Lifetime{0.35f, 0.65f},
              .Speed{1, 3},
              .Size{1, 1.8f},
              .Spin{-120, 120},
              .ColorOverLife = CoolingFlame(),
              .SizeOverLife = Curve::Smooth({{0, 0.5f}, {0.3f, 1}, {1, 0.6f}}),
              .Gravity = -0.4f,
              .Drag = 1.5f,
              .InheritVelocity = 0.8f},
             upward);
}

}  // namespace

Template CarExplosionEffect() { return {std::string(PoolConstants::CarExplosion), BuildExplosion}; }
Template WaterSplashEffect() { return {std::string(PoolConstants::WaterBoling), BuildSplash}; }
Template WreckFireEffect() { return {"Wreck fire", BuildWreckFire}; }

}  // namespace wd
