#include "engine/render/gl/frame_uniforms.h"

#include "engine/core/time.h"

namespace wd {
namespace {

constexpr float SkyDepth = 0.999998f;  // behind the farthest sea
// In right angles below the horizon. The sea hides the sky below its edge, a twentieth of a degree down.
constexpr float SkyAboveSea = 2.0f / 90;
// In near distances: an eye closer to the sea sees the near plane cut it, and the sky must fill in below.
constexpr float ClearOfTheSea = 3;

Mat4 ProjectionOfDirections(Mat4 viewProjection) {
  viewProjection[3] = {};
  for (int column = 0; column < 3; ++column) viewProjection[column].z = viewProjection[column].w * SkyDepth;
  return viewProjection;
}

}  // namespace

FrameUniforms::FrameUniforms(const View& view, const Atmosphere& atmosphere, const Mat4& sunViewProjection,
                             float shadowTexel)
    : ViewProjection(view.ViewProjection),
      SkyProjection(ProjectionOfDirections(view.ViewProjection)),
      SunViewProjection(sunViewProjection),
      Eye(view.Eye, Time::SinceSceneLoad()),
      SunDirection(Normalized(atmosphere.SunDirection), shadowTexel),
      SunColor(atmosphere.SunColor),
      AmbientSky(atmosphere.AmbientSky),
      AmbientGround(atmosphere.AmbientGround),
      Zenith(atmosphere.Zenith),
      Horizon(atmosphere.Horizon),
      Fog(Vec4{1, -atmosphere.FogStart, 0, 0} / std::max(atmosphere.FogEnd - atmosphere.FogStart, 1.0f)) {
  Fog.w = 1;
  if (const WaterSurface* sea = WaterSurface::Newest()) {
    Fog.z = sea->Owner().Position().y;
    // which spares the shading of all that lies below
    if (view.Eye.y > Fog.z + ClearOfTheSea * view.Near) Fog.w = SkyAboveSea;
    SeaDeep = sea->Deep;
    SeaShallow = sea->Shallow;
  }
  PickLamps(view);
}

void FrameUniforms::PickLamps(const View& view) {
  std::vector<Light*> lights = Light::AllActive();
  std::erase_if(lights, [&](const Light* light) {
    const Bounds reach = Bounds::Around(light->Owner().Position(), Vec3{2 * light->Range});
    return light->Intensity <= 0 || light->Range <= 0 || !view.Volume.Touches(reach);
  });
  std::ranges::sort(lights, {}, [&](const Light* light) { return glm::distance(light->Owner().Position(), view.Eye); });
  lights.resize(std::min(lights.size(), Lamps.size()));

  std::ranges::transform(lights, Lamps.begin(), [](const Light* light) -> Lamp {
    constexpr float AllRound = -2;
    return {{light->Owner().Position(), light->Range},
            light->Tint * light->Intensity,
            {light->Owner().Forward(), light->SpotAngle ? std::cos(*light->SpotAngle * DegToRad / 2) : AllRound}};
  });
}

bool FrameUniforms::IsLampLit(const Bounds& box) const {
  return std::ranges::any_of(Lamps, [&](const Lamp& lamp) {
    return glm::distance(box.ClosestPoint(Vec3{lamp.Place}), Vec3{lamp.Place}) < lamp.Place.w;
  });
}

}  // namespace wd
