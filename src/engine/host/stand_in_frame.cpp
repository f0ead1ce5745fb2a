#include "engine/host/stand_in_frame.h"

#include "engine/render/lighting.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/render/view.h"

namespace wd {
namespace {

// Shares of the screen's height: below the horizon the sea fades into the haze, above it the haze into the sky.
constexpr float SeaHaze = 0.12f;
constexpr float SkyHaze = 0.2f;

/// Where the main camera sees the horizon, as a share of the screen's height from the bottom.
float HorizonHeight() {
  const Camera* camera = Camera::Main();
  if (!camera) return 0.5f;
  const View view(*camera);
  const Vec3 ahead = Flattened(view.Forward);
  if (glm::length(ahead) < 1e-3f) return view.Forward.y < 0 ? 1.0f : 0.0f;
  const Vec4 clip = view.ViewProjection * Vec4{glm::normalize(ahead), 0};  // a point at infinity
  return clip.w > 0 ? Clamp(0.5f + 0.5f * clip.y / clip.w, 0, 1) : 0.5f;
}

/// From `low` up to `high`, both in pixels from the bottom, across the whole screen.
void AddBand(SpriteList& sprites, float width, float low, float high, Color bottom, Color top) {
  const Vec2 uv = GlyphAtlas::SolidUv;
  const SpriteVertex corners[] = {
      {{0, low, 0}, uv, bottom}, {{0, high, 0}, uv, top}, {{width, high, 0}, uv, top}, {{width, low, 0}, uv, bottom}};
  sprites.Add(nullptr, corners);
}

}  // namespace

void PaintStandInBackdrop(SpriteList& sprites, Vec2 screen) {
  const Environment* environment = Environment::Newest();
  const Atmosphere air = environment ? Atmosphere{*environment} : Atmosphere{};
  const WaterSurface* water = WaterSurface::Newest();
  const Color below = water ? water->Deep : air.AmbientGround;
  const Color hazyBlue = glm::mix(air.Horizon, air.Zenith, 0.75f);
  const float horizon = HorizonHeight() * screen.y;
  const float skyHaze = std::min(screen.y, horizon + SkyHaze * screen.y);
  const float seaHaze = std::max(0.0f, horizon - SeaHaze * screen.y);
  AddBand(sprites, screen.x, skyHaze, screen.y, hazyBlue, air.Zenith);
  AddBand(sprites, screen.x, horizon, skyHaze, air.Horizon, hazyBlue);
  AddBand(sprites, screen.x, seaHaze, horizon, below, air.Horizon);
  AddBand(sprites, screen.x, 0, seaHaze, below, below);
}

void AddTextAndPanels(SpriteList& sprites, const SpriteList& ui) {
  const std::span vertices{ui.Vertices()};
  for (const SpriteList::Run& run : ui.Runs()) {
    if (run.Picture) continue;
    for (int i = run.First; i < run.First + run.Count; i += 3) sprites.Add(nullptr, vertices.subspan(i, 3));
  }
}

}  // namespace wd
