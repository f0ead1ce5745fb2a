/*
 * Paints nine small pictures into a grid of 3 by 3 cells on one texture, and tells where each
 * lies. A painter turns a point into white of some opacity, at times shaded, and its place in the
 * table is the number of its cell. Painting and lookup shrink a picture by the same factor, so
 * they must change together.
 */
#include "engine/render/effect_atlas.h"

namespace wd::EffectAtlas {
namespace {

// Picture() reads a painter for every cell, so the table needs at least Columns * Columns entries.
constexpr int Columns = 3;
constexpr int CellPixels = 96;
constexpr float Filled = 0.9f;  // of a cell; the rest keeps neighbours out of the smaller mipmaps

Color White(float alpha) { return WithAlpha(Colors::White, alpha); }
/// 1 well inside a shape, and 0 from its outline on.
float Inside(float depth, float softness = 0.05f) { return SmoothStep(depth / softness); }

// Each picture is painted over p in [-1, 1].
Color Glow(Vec2 p) { return White(std::pow(Inside(1 - glm::length(p), 1), 1.4f)); }
Color Disc(Vec2 p) { return White(Inside(1 - glm::length(p))); }
Color Block(Vec2 p) { return White(Inside(0.9f - std::max(std::abs(p.x), std::abs(p.y)))); }
Color Ring(Vec2 p) { return White(Inside(0.1f - std::abs(glm::length(p) - 0.89f), 0.09f)); }
// Depends on y alone, so a trail may sample it at any one u.
Color Ribbon(Vec2 p) { return White(Inside(1 - std::abs(p.y), 0.4f)); }

Color Puff(Vec2 p) {
  const float billows = PerlinNoise(p.x * 1.5f + 7, p.y * 1.5f + 3);
  return Shaded(White(Inside(0.72f + 0.34f * billows - glm::length(p), 0.5f)), 0.84f + 0.2f * billows);
}

Color Shard(Vec2 p) {
  const float depth =
      std::min({0.9f * p.y + 0.4f * p.x + 0.55f, 0.95f * p.x - 0.3f * p.y + 0.3f, 0.3f - 0.9f * p.x - 0.32f * p.y});
  return Shaded(White(Inside(depth)), p.x > 0.1f * p.y ? 0.82f : 1);
}

Color Star(Vec2 p) {
  constexpr float Sector = 2 * Pi / 5;
  // Folds the five points onto one half point: the angle from straight up, at most 36 degrees
  // either way.
  const float angle = std::abs(Repeat(std::atan2(p.x, p.y) + Sector / 2, Sector) - Sector / 2);
  const Vec2 folded = glm::length(p) * Vec2{std::sin(angle), std::cos(angle)};
  // One straight edge is then enough. It runs from the tip at (0, 1) to the notch, about 0.47 from
  // the middle.
  return White(Inside(glm::dot(Vec2{0, 1} - folded, Vec2{0.91f, 0.41f})));
}

Color Heart(Vec2 p) {
  const Vec2 half{std::abs(p.x), p.y};
  const float lobe = 0.54f - glm::distance(half, {0.4f, 0.33f});
  // The lower side is tangent to the lobe, as (0.33 - 0.4 + 0.83) * 0.707 is about 0.54, the
  // lobe's radius.
  const float tip = std::min((half.y - half.x + 0.83f) * 0.707f, (0.9f - half.x - half.y) * 0.707f);
  return White(Inside(std::max(lobe, half.x + half.y < 0.73f ? tip : 0.0f)));
}

/// In the order of ParticleLook, and the ribbon last.
constexpr Color (*Painters[])(Vec2) = {Glow, Puff, Disc, Block, Shard, Star, Ring, Heart, Ribbon};

Rect CellUv(int cell) {
  // The ribbon's cell 8 has its middle at (2.5, 2.5), so its u and v run from 2.05 / 3 to 2.95 /
  // 3.
  const Vec2 middle = Vec2{cell % Columns, cell / Columns} + 0.5f;
  return {(middle - Filled / 2) / float(Columns), (middle + Filled / 2) / float(Columns)};
}

}  // namespace

const TexturePtr& Picture() {
  static const TexturePtr atlas = Texture::Paint(IVec2{Columns * CellPixels}, [](Vec2 uv) {
    const IVec2 cell{uv * float(Columns)};
    // Dividing by Filled puts p = -1 and 1 on the edges that CellUv returns; the border beyond
    // them gets p up to 1.11.
    return Painters[cell.y * Columns + cell.x]((glm::fract(uv * float(Columns)) * 2.0f - 1.0f) / Filled);
  });
  return atlas;
}

Rect UvOf(ParticleLook look) { return CellUv(int(look)); }
Rect RibbonUv() { return CellUv(int(std::size(Painters)) - 1); }

}  // namespace wd::EffectAtlas
