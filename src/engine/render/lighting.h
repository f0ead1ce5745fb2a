#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wd {

/// The sun, sky and haze.
struct Atmosphere {
  Vec3 SunDirection = glm::normalize(Vec3{0.5f, 0.7f, -0.4f});  // toward the sun
  Color SunColor = Rgb(0xfff2d9);
  Color AmbientSky = Rgb(0x9db8d9);     // light from above
  Color AmbientGround = Rgb(0x6f8291);  // and from below
  Color Zenith = Rgb(0x2f7fe0);
  Color Horizon = Rgb(0xcfeaff);  // the haze too
  Color Clouds = Colors::White;
  float FogStart = 120;     // m
  float FogEnd = 1400;      // m
  float ShadowRadius = 24;  // m round the camera's focus; less gives sharper shadows
};

/// The atmosphere of a scene. The one activated last holds.
class Environment : public Listed<Environment>, public Atmosphere {
 public:
  explicit Environment(const Atmosphere& atmosphere = {}) : Atmosphere(atmosphere) {}
};

/// An endless, moving sea at its object's height.
class WaterSurface : public Listed<WaterSurface> {
 public:
  Color Deep = Rgb(0x0b6fb8);
  Color Shallow = Rgb(0x2cc4d9);
};

/// A lamp without shadows. Only the few nearest to the camera light anything.
class Light : public Listed<Light> {
 public:
  Color Tint = Colors::White;
  float Intensity = 1;
  float Range = 10;                // m
  std::optional<float> SpotAngle;  // degrees across, about the forward axis; without one it shines all round
};

}  // namespace wd
