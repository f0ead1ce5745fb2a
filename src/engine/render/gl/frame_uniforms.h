#pragma once

#include <array>

#include "engine/render/lighting.h"
#include "engine/render/view.h"

namespace wd {

/// What all shaders know of a frame; laid out as the block `Frame` of common.glsl.
struct FrameUniforms {
  struct Lamp {
    Vec4 Place;  // w is the range; 0 for an unused lamp
    Color Tint;
    Vec4 Cone;  // its axis, and the cosine at which it ends
  };

  Mat4 ViewProjection;
  Mat4 SkyProjection;  // takes directions to just before the far plane
  Mat4 SunViewProjection;
  Vec4 Eye;           // w is the time
  Vec4 SunDirection;  // w is the size of a shadow texel
  Color SunColor, AmbientSky, AmbientGround, Zenith, Horizon;
  Vec4 Fog;  // scale and offset from depth to haze, the sea's height, and how far down the sky reaches in right angles
  Color SeaDeep, SeaShallow;
  std::array<Lamp, 3> Lamps{};

  FrameUniforms(const View& view, const Atmosphere& atmosphere, const Mat4& sunViewProjection, float shadowTexel);

  bool IsLampLit(const Bounds& box) const;
  /// How far from the eye the haze begins, in m.
  float ClearReach() const { return -Fog.y / Fog.x; }

 private:
  void PickLamps(const View& view);
};

}  // namespace wd
