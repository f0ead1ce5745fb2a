#include "engine/render/sprite_list.h"

#include "engine/render/text/glyph_atlas.h"

namespace wd {
namespace {

/// Along the sides of the first three corners, the fastest. The shader turns it into the picture's change across a
/// pixel, which spares its pixels the work of finding that out.
float UvPerUnit(std::span<const SpriteVertex> corners) {
  float fastest = 0;
  for (const auto& [from, to] : {std::pair{0, 1}, {1, 2}, {0, 2}}) {
    const float length = glm::distance(corners[from].Position, corners[to].Position);
    if (length > 0) fastest = std::max(fastest, glm::distance(corners[from].Uv, corners[to].Uv) / length);
  }
  return fastest;
}

}  // namespace

void SpriteList::Add(const TexturePtr& picture, std::span<const SpriteVertex> corners) {
  if (corners.size() < 3) return;
  const bool isPlain = !picture && std::ranges::all_of(corners, [](const SpriteVertex& corner) {
    return corner.Uv == GlyphAtlas::SolidUv;
  });
  if (_runs.empty() || _runs.back().Picture != picture || _runs.back().IsPlain != isPlain) {
    _runs.push_back({.Picture = picture, .IsPlain = isPlain, .First = int(_vertices.size())});
  }
  const float uvPerUnit = UvPerUnit(corners);
  for (std::size_t i = 2; i < corners.size(); ++i) {
    for (std::size_t corner : {std::size_t{0}, i - 1, i}) {
      _vertices.push_back(corners[corner]);
      _vertices.back().UvPerUnit = uvPerUnit;
    }
  }
  _runs.back().Count = int(_vertices.size()) - _runs.back().First;
}

void SpriteList::AddQuad(const TexturePtr& picture, const Rect& uv, Vec3 middle, Vec3 right, Vec3 up, Color tint,
                         float edge) {
  const SpriteVertex corners[] = {{middle - right - up, uv.Min, tint, edge},
                                  {middle - right + up, {uv.Min.x, uv.Max.y}, tint, edge},
                                  {middle + right + up, uv.Max, tint, edge},
                                  {middle + right - up, {uv.Max.x, uv.Min.y}, tint, edge}};
  Add(picture, corners);
}

void SpriteList::Clear() {
  _vertices.clear();
  _runs.clear();
}

}  // namespace wd
