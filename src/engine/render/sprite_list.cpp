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

/// A blur marks a rounded rectangle. Plain ones are runs of their own, so that a program that knows them from glyphs
/// by their blur can draw both, and one that draws panels alone spares their pixels the glyphs' work.
SpriteList::Run KindOf(const TexturePtr& picture, std::span<const SpriteVertex> corners) {
  if (corners.front().Shape.Blur > 0) return {.Picture = picture, .IsRounded = picture != nullptr, .IsPanel = !picture};
  const bool isPlain = !picture && std::ranges::all_of(corners, [](const SpriteVertex& corner) {
    return corner.Uv == GlyphAtlas::SolidUv;
  });
  return {.Picture = picture, .IsPlain = isPlain};
}

Rect BoundsOf(std::span<const SpriteVertex> corners) {
  Rect bounds{Vec2{corners.front().Position}, Vec2{corners.front().Position}};
  for (const SpriteVertex& corner : corners) {
    bounds = {glm::min(bounds.Min, Vec2{corner.Position}), glm::max(bounds.Max, Vec2{corner.Position})};
  }
  return bounds;
}

/// Counting a shared edge, which spares the question of whose its pixels are.
bool Touch(const Rect& a, const Rect& b) {
  return glm::all(glm::lessThanEqual(a.Min, b.Max)) && glm::all(glm::lessThanEqual(b.Min, a.Max));
}

}  // namespace

void SpriteList::Add(const TexturePtr& picture, std::span<const SpriteVertex> corners) {
  if (corners.size() < 3) return;
  const Run kind = KindOf(picture, corners);
  if (_runs.empty() || !_runs.back().DrawsLike(kind)) {
    _runs.push_back(kind);
    _runs.back().First = int(_vertices.size());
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

void SpriteList::Append(const SpriteList& other) {
  const int offset = int(_vertices.size());
  _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
  for (const Run& run : other._runs) {
    if (!_runs.empty() && _runs.back().DrawsLike(run) &&
        _runs.back().First + _runs.back().Count == run.First + offset) {
      _runs.back().Count += run.Count;
    } else {
      _runs.push_back(run);
      _runs.back().First += offset;
    }
  }
}

void SpriteList::DrawPlainFromAtlas() {
  std::vector<Run> runs;
  for (Run run : _runs) {
    run.IsPlain = false;
    if (!runs.empty() && runs.back().DrawsLike(run)) {
      runs.back().Count += run.Count;
    } else {
      runs.push_back(run);
    }
  }
  _runs = std::move(runs);
}

void SpriteList::Clear() {
  _vertices.clear();
  _runs.clear();
}

void SpriteBatcher::Add(const TexturePtr& picture, std::span<const SpriteVertex> corners) {
  if (corners.size() < 3) return;
  const SpriteList::Run kind = KindOf(picture, corners);
  const Rect bounds = BoundsOf(corners);
  auto joined = _layers.rbegin();
  while (joined != _layers.rend() && !joined->Kind.DrawsLike(kind)) {
    if (Touch(joined->Bounds, bounds)) {
      joined = _layers.rend();
      break;
    }
    ++joined;
  }
  if (joined == _layers.rend()) {
    _layers.push_back({.Kind = kind, .Bounds = bounds});
    joined = _layers.rbegin();
  }
  joined->Bounds = {glm::min(joined->Bounds.Min, bounds.Min), glm::max(joined->Bounds.Max, bounds.Max)};
  joined->Sprites.Add(picture, corners);
}

void SpriteBatcher::MoveTo(SpriteList& sprites) {
  for (const Layer& layer : _layers) sprites.Append(layer.Sprites);
  _layers.clear();
}

}  // namespace wd
