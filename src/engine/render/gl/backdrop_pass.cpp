#include "engine/render/gl/backdrop_pass.h"

#include "engine/render/sky_sprites.h"

namespace wd {
namespace {

constexpr int Rings = 24;
constexpr int Spokes = 24;  // 15 degrees apart: the chords of a ring stray under 1 % from its circle
constexpr int IndexCount = Rings * Spokes * 6;

}  // namespace

// Both are a web round the eye. A vertex is a bearing in x and z, and in y how far out its ring lies, from 0 to 1.
BackdropPass::BackdropPass() : _rings(sizeof(Vec3), {{3, GL_FLOAT, 0}}) {
  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;
  for (std::uint32_t ring = 0; ring <= Rings; ++ring) {
    for (std::uint32_t spoke = 0; spoke < Spokes; ++spoke) {
      const float bearing = 2 * Pi * float(spoke) / Spokes;
      vertices.emplace_back(std::sin(bearing), float(ring) / Rings, std::cos(bearing));
      const std::uint32_t a = ring * Spokes + spoke, b = ring * Spokes + (spoke + 1) % Spokes;
      if (ring < Rings) indices.insert(indices.end(), {a, a + Spokes, b + Spokes, a, b + Spokes, b});
    }
  }
  _rings.Upload(std::as_bytes(std::span{vertices}), indices, GL_STATIC_DRAW);
}

void BackdropPass::DrawSea(TextureCache& textures, const SeaCover& cover) {
  cover.OpenAreas(_open);
  if (_open.empty()) return;
  _sea.Use();
  textures.Bind(RippleMap());
  glEnable(GL_SCISSOR_TEST);
  for (const auto& [low, high] : _open) {
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    _rings.DrawIndexed(0, IndexCount);
  }
  glDisable(GL_SCISSOR_TEST);
}

void BackdropPass::DrawSky() const {
  _sky.Use();
  _rings.DrawIndexed(0, IndexCount);
}

// As the sea is drawn: within scissors.
void BackdropPass::PrepareSea(TextureCache& textures) const {
  _sea.Use();
  textures.Bind(RippleMap());
  glEnable(GL_SCISSOR_TEST);
  _rings.Draw(0, 3);
  glDisable(GL_SCISSOR_TEST);
}

void BackdropPass::PrepareSky() const {
  _sky.Use();
  _rings.Draw(0, 3);
}

}  // namespace wd
