/*
 * Builds the seven car trails out of ribbons and particle emitters, each by a function that fills
 * a given root object. TrailEffect maps an id to a named template holding one of these functions.
 * AddRibbon supplies a tapering, fading ribbon and returns it, so that callers change just what
 * differs. The emitters are rated by distance, so they release particles as the car moves.
 */
#include "content/trails/trails.h"

#include "content/effects/emitters.h"
#include "engine/render/trail_renderer.h"
#include "game/props/moving_props.h"

namespace wd {
namespace {

constexpr std::array Spectrum{0xff3b30u, 0xff9500u, 0xffe01au, 0x34d058u, 0x1e9bffu, 0x9b4dffu};
// The mount looks forward, so a half turn about the up axis sends particles out behind the car.
const Quat Backward = Euler(0, 180, 0);

TrailRenderer& AddRibbon(Object& parent, Vec3 position, Color color, float width, float lifetime) {
  auto& ribbon = parent.AddChild("Ribbon", position).Add<TrailRenderer>();
  ribbon.Lifetime = lifetime;
  // Full width for the first half of its life, then narrowing to nothing. The colour begins to
  // fade a little earlier, at 0.4.
  ribbon.WidthOverLife = Curve::Smooth({{0, width}, {0.5f, width}, {1, 0}});
  ribbon.ColorOverLife = {{{0.4f, color}, {1, WithAlpha(color, 0)}}};
  return ribbon;
}

void BuildNeon(Object& root) {
  for (float x : {-0.62f, 0.62f}) {
    // Two ribbons lie on the same line: a wide translucent one for the glow and a thin, almost
    // white one, added to the light, for its core.
    AddRibbon(root, {x, 0.15f, 0}, Rgb(0x00c8ff, 0.55f), 0.3f, 0.7f);
    AddRibbon(root, {x, 0.15f, 0}, Rgb(0xe0fdff), 0.08f, 0.7f).Blending = Blend::Additive;
  }
}

void BuildRainbow(Object& root) {
  constexpr float BandWidth = 0.24f;
  // Centres the six bands: the first lies at -0.24 * 5 / 2 = -0.6 and the last at 0.6. The step
  // equals the band width, so neighbours touch.
  float x = -BandWidth * (Spectrum.size() - 1) / 2;
  for (std::uint32_t color : Spectrum) {
    TrailRenderer& band = AddRibbon(root, {x, -0.1f, 0}, Rgb(color, 0.9f), BandWidth, 0.9f);
    band.Faces = TrailRenderer::Facing::LocalUp;
    // Replaces the taper of AddRibbon, which would open gaps between the bands as they age.
    band.WidthOverLife = Curve::Constant(BandWidth);
    x += BandWidth;
  }
}

void BuildAfterburner(Object& root) {
  for (float x : {-0.5f, 0.5f}) {
    AddEmitter(root, "Jet",
               {.Look = ParticleLook::Puff,
                .RateOverDistance = 5,
                .MaxParticles = 90,
                .ConeAngle = 25,
                .Lifetime{0.3f, 0.55f},
                .Speed{0.5f, 1.5f},
                .Size{0.45f, 0.8f},
                .Spin{-200, 200},
                .ColorOverLife = CoolingFlame(),
                .SizeOverLife = Curve::Smooth({{0, 0.4f}, {0.3f, 1}, {1, 0.5f}}),
                .Gravity = -0.3f,
                .InheritVelocity = 0.45f},
               {{x, -0.1f, 0}, Backward});
  }
}

// A wide cone and strong drag let the rings spread and then slow down, while negative gravity
// makes them drift upward.
void BuildBubbles(Object& root) {
  AddEmitter(root, "Bubbles",
             {.Look = ParticleLook::Ring,
              .RateOverDistance = 3.5f,
              .Radius = 0.6f,
              .ConeAngle = 70,
              .Lifetime{0.8f, 1.6f},
              .Speed{0.4f, 1.6f},
              .Size{0.2f, 0.65f},
              .StartColor{{{0, Rgb(0x8ff3ff)}, {0.5f, Colors::White}, {1, Rgb(0xe3b8ff)}}},
              .ColorOverLife = FadingOut(1, 0.92f),
              .SizeOverLife = Swelling(0.2f),
              .Gravity = -0.12f,
              .Drag = 1.5f,
              .InheritVelocity = 0.5f},
             {{}, Backward});
}

void BuildGoldRush(Object& root) {
  // Used as StartColor, so each star gets its colour from this range at birth and does not run
  // through it over its life.
  const Gradient gold{{{0, Rgb(0xffb300)}, {1, Rgb(0xfff2a0)}}};
  AddRibbon(root, {}, Rgb(0xffc61a, 0.45f), 0.9f, 0.35f).Faces = TrailRenderer::Facing::LocalUp;
  AddEmitter(root, "Stars",
             {.Look = ParticleLook::Star,
              .RateOverDistance = 4,
              .Radius = 0.3f,
              .ConeAngle = 38,
              .Lifetime{0.6f, 0.95f},
              .Speed{2.5f, 4.6f},
              .Size{0.3f, 0.62f},
              .Spin{-320, 320},
              .StartColor = gold,
              .SizeOverLife = Dwindling(),
              .Gravity = 0.9f,
              .InheritVelocity = 0.65f},
             {{}, Skyward});
}

void BuildSweetheart(Object& root) {
  // One emitter on each side, yawed 90 degrees outward and pitched 20 degrees up. The size curve
  // peaks at 0.15, 0.45 and 0.75 of a heart's life, so it beats three times.
  for (float side : {-1.0f, 1.0f}) {
    AddEmitter(root, "Hearts",
               {.Look = ParticleLook::Heart,
                .RateOverDistance = 1.1f,
                .ConeAngle = 12,
                .Lifetime{0.9f, 1.2f},
                .Speed{2.4f, 3.2f},
                .Size{0.4f, 0.6f},
                .StartColor{{{0, Rgb(0xff2d6f)}, {1, Rgb(0xff9ec4)}}},
                .ColorOverLife = FadingOut(1, 0.7f),
                .SizeOverLife = Curve::Smooth(
                    {{0, 0.2f}, {0.15f, 1}, {0.3f, 0.7f}, {0.45f, 1}, {0.6f, 0.7f}, {0.75f, 1}, {1, 0.6f}}),
                .Drag = 1.2f,
                .InheritVelocity = 0.75f},
               {{side * 0.4f, 0, 0}, Euler(-20, side * 90, 0)});
  }
}

void BuildVortex(Object& root) {
  // The ribbons are children of the rotor, so its spin carries them round while the car moves on,
  // and each draws a spiral.
  Object& rotor = root.AddChild("Rotor", {0, 0.2f, 0});
  rotor.Add<Windturbine>().speed = 900;
  float angle = 0;
  for (std::uint32_t color : {0xff2bd6u, 0x2bf0ffu, 0xb4ff2bu}) {
    // The angle grows before it is used, giving 120, 240 and 360 degrees: three evenly spaced
    // points on a circle of radius 0.55.
    AddRibbon(rotor, Euler(0, 0, angle += 120) * Vec3{0.55f, 0, 0}, Rgb(color), 0.13f, 0.8f).MinVertexDistance = 0.15f;
  }
}

}  // namespace

Template TrailEffect(int id) {
  // The order fixes the ids, so inserting an entry would change the trail of every later id. An id
  // of 0 or above 7 makes at() throw, as 0 - 1 wraps to a huge index.
  static const std::array<Template, 7> trails{{{"Neon", BuildNeon},
                                               {"Rainbow", BuildRainbow},
                                               {"Afterburner", BuildAfterburner},
                                               {"Bubbles", BuildBubbles},
                                               {"Gold Rush", BuildGoldRush},
                                               {"Sweetheart", BuildSweetheart},
                                               {"Vortex", BuildVortex}}};
  return trails.at(id - 1);
}

}  // namespace wd
