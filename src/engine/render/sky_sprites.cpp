/*
 * Paints the sun, the clouds and the sea's ripples in code, and queues the first two as sprites.
 * Each sky sprite is a quad one unit from the eye, turned along its own direction, so its half
 * size acts as the tangent of an angle. The pictures are painted at first use and kept. No cloud
 * is stored between frames: its place follows from the seconds passed in and a fixed seed.
 */
#include "engine/render/sky_sprites.h"

#include "engine/core/random.h"
#include "engine/render/effect_atlas.h"

namespace wd {
namespace {

constexpr int CloudShapes = 3;  // stacked in one picture
constexpr IVec2 CloudPixels{256, 96};
constexpr float CloudAspect = float(CloudPixels.x) / CloudPixels.y;
constexpr int CloudCount = 26;
constexpr float CloudDrift = 0.12f;  // degrees a second

/// The round billows of a cloud, as x, y and radius in a picture that is 1 high.
std::vector<Vec3> PickBillows(RandomStream& random) {
  constexpr int Count = 15;
  std::vector<Vec3> billows;
  for (int i = 0; i < Count; ++i) {
    const float along = (float(i) + random.Range(0.3f, 0.7f)) / Count;
    const float swell = std::sin(along * Pi);
    const float radius = 0.1f + 0.2f * swell * random.Range(0.6f, 1.0f);
    const float lift = i % 2 == 0 ? 0 : Square(swell) * random.Range(0.1f, 0.36f);
    // Raises every second billow, most in the middle of the cloud. The highest top is 0.13 + 1.5 *
    // 0.3 + 0.36 = 0.94, which stays inside the picture.
    billows.emplace_back(Lerp(0.16f, CloudAspect - 0.16f, along), 0.13f + 0.5f * radius + lift, radius);
  }
  return billows;
}

Color PaintCloud(const std::vector<Vec3>& billows, Vec2 p) {
  // The tiny starting weight avoids dividing by zero where no billow reaches.
  float depth = -1, light = 0, weights = 1e-6f;
  for (Vec3 billow : billows) {
    const Vec2 offset = p - Vec2{billow};
    const float inside = billow.z - glm::length(offset);
    // A fourth power, so the billow that holds the point deepest rules the shading, while
    // neighbours still blend at their seams.
    const float weight = Square(Square(std::max(inside + 0.04f, 0.0f)) * 20);
    depth = std::max(depth, inside);
    light += weight * (offset.y + 0.4f * offset.x) / billow.z;
    weights += weight;
  }
  const float brightness = SmoothStep(0.2f + 0.3f * light / weights + 1.25f * p.y);
  // The second factor fades the cloud out from height 0.2 down to 0.1, which gives it a level base
  // and hides where large billows pass below the picture.
  const float alpha = SmoothStep(depth / 0.035f) * SmoothStep((p.y - 0.1f) / 0.1f);
  return WithAlpha(Lerp(Rgb(0xbccbe6), Colors::White, brightness), alpha);
}

const TexturePtr& CloudPicture() {
  static const TexturePtr picture = [] {
    RandomStream random(4);
    std::array<std::vector<Vec3>, CloudShapes> shapes;
    for (auto& shape : shapes) shape = PickBillows(random);
    return Texture::Paint(CloudPixels * IVec2{1, CloudShapes}, [&](Vec2 uv) {
      // At uv.y = 0.5 the product is 1.5: shape 1, halfway up.
      return PaintCloud(shapes[int(uv.y * CloudShapes)], {uv.x * CloudAspect, glm::fract(uv.y * CloudShapes)});
    });
  }();
  return picture;
}

void AddFacingEye(SpriteList& sprites, const TexturePtr& picture, const Rect& uv, Vec3 direction, Vec2 halfSize,
                  Color tint) {
  const Quat facing = LookRotation(direction);
  sprites.AddQuad(picture, uv, direction, facing * Axis::Right * halfSize.x, facing * Axis::Up * halfSize.y, tint);
}

void AddSun(SpriteList& sprites, const Atmosphere& atmosphere) {
  const auto add = [&](ParticleLook look, float radius, Color tint) {
    AddFacingEye(sprites, EffectAtlas::Picture(), EffectAtlas::UvOf(look), Normalized(atmosphere.SunDirection),
                 Vec2{radius}, tint);
  };
  // Its colour outweighs its alpha, so in premultiplied blending it brightens the sky.
  add(ParticleLook::Glow, 0.17f, WithAlpha(atmosphere.SunColor * 0.7f, 0.45f));
  add(ParticleLook::Disc, 0.04f, Lerp(atmosphere.SunColor, Colors::White, 0.75f));
}

void AddClouds(SpriteList& sprites, const Atmosphere& atmosphere, float seconds) {
  constexpr float GoldenAngle = 137.5f;
  // Seeded anew at each call, so that every cloud keeps its width from frame to frame.
  RandomStream random(7);
  for (int i = 0; i < CloudCount; ++i) {
    // Grows with i, so nearer clouds blend over farther ones. Cloud 13 gets 0.25, and with it a
    // pitch of 8.6 degrees and a drift of 0.15 degrees a second.
    const float nearness = Square(float(i) / CloudCount);
    const float bearing = float(i) * GoldenAngle + seconds * CloudDrift * (1 + nearness);
    const Vec3 direction = Euler(-Lerp(2.5f, 27.0f, nearness), bearing, 0) * Axis::Forward;
    const float halfWidth = Lerp(0.1f, 0.21f, nearness) * random.Range(0.75f, 1.25f);
    const float shape = float(i % CloudShapes), flip = float(i % 2);
    // A flip of 1 swaps the left and right edges, which mirrors the shape.
    const Rect uv{{flip, shape / CloudShapes}, {1 - flip, (shape + 1) / CloudShapes}};
    const Color tint = WithAlpha(atmosphere.Clouds, atmosphere.Clouds.a * Lerp(0.55f, 0.96f, nearness * 4));
    AddFacingEye(sprites, CloudPicture(), uv, direction, {halfWidth, halfWidth / CloudAspect}, Premultiplied(tint));
  }
}

}  // namespace

void AddSkySprites(SpriteList& sprites, const Atmosphere& atmosphere, float seconds) {
  // First, so that clouds pass in front of the sun.
  AddSun(sprites, atmosphere);
  AddClouds(sprites, atmosphere, seconds);
}

const TexturePtr& RippleMap() {
  static const TexturePtr map = [] {
    // Whole numbers of waves across the tile, so that it repeats without a seam.
    static constexpr Vec2 Waves[] = {{1, 2}, {-2, 1}, {3, 1},   {-1, 4}, {2, -5}, {5, 3},  {-4, 5},
                                     {1, 8}, {7, -4}, {-3, 10}, {9, 6},  {4, 13}, {-12, 7}};
    return Texture::Paint({128, 128}, [](Vec2 uv) {
      Vec3 sum;
      for (Vec2 wave : Waves) {
        const float phase = 2 * Pi * glm::dot(wave, uv) + wave.x * wave.y + wave.y;
        // Dividing the height by the wave's length in cycles makes all waves equally steep, so the
        // slope needs no such factor.
        sum += Vec3{glm::normalize(wave) * std::cos(phase), std::sin(phase) * 2.2f / glm::length(wave)};
      }
      return Color{0.5f + sum * Vec3{0.09f, 0.09f, 0.14f}, 1};
    });
  }();
  return map;
}

}  // namespace wd
