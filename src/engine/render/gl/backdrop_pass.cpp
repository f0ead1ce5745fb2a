#include "engine/render/gl/backdrop_pass.h"

#include "engine/render/sky_sprites.h"

namespace wd {
namespace {

constexpr int Rings = BackdropPass::Rings, Spokes = BackdropPass::Spokes;
constexpr int IndexCount = Rings * Spokes * 6;
constexpr float CellMargin = 1;  // pixels round a cell's box, for the shader's own arithmetic

/// Both are a web round the eye. A vertex is a bearing in x and z, and in y how far out its ring lies, from 0 to 1.
const std::vector<Vec3>& Web() {
  static const std::vector<Vec3> web = [] {
    std::vector<Vec3> vertices;
    for (int ring = 0; ring <= Rings; ++ring) {
      for (int spoke = 0; spoke < Spokes; ++spoke) {
        const float bearing = 2 * Pi * float(spoke) / Spokes;
        vertices.emplace_back(std::sin(bearing), float(ring) / Rings, std::cos(bearing));
      }
    }
    return vertices;
  }();
  return web;
}

std::array<std::uint32_t, 6> CellIndices(int cell) {
  const auto ring = std::uint32_t(cell / Spokes), spoke = std::uint32_t(cell % Spokes);
  const std::uint32_t a = ring * Spokes + spoke, b = ring * Spokes + (spoke + 1) % Spokes;
  return {a, a + Spokes, b + Spokes, a, b + Spokes, b};
}

}  // namespace

BackdropPass::BackdropPass() : _rings(sizeof(Vec3), {{3, GL_FLOAT, 0}}), _seaCells(sizeof(Vec3), {{3, GL_FLOAT, 0}}) {
  std::vector<std::uint32_t> indices;
  for (int cell = 0; cell < Rings * Spokes; ++cell) std::ranges::copy(CellIndices(cell), std::back_inserter(indices));
  _rings.Upload(std::as_bytes(std::span{Web()}), indices, GL_STATIC_DRAW);
}

void BackdropPass::DrawSea(TextureCache& textures, const SeaCover& cover, Vec3 eye, float seaLevel) {
  cover.OpenAreas(_open);
  if (_open.empty()) return;
  PlaceCells(cover.ViewProjection(), cover.Size(), eye, seaLevel, _cellBoxes);
  ListOpenCells();
  if (_inOpen.empty()) return;
  _seaCells.Upload(std::as_bytes(std::span{Web()}), _inOpen, GL_STREAM_DRAW);
  _sea.Use();
  textures.Bind(RippleMap());
  glEnable(GL_SCISSOR_TEST);
  for (std::size_t i = 0; i < _open.size(); ++i) {
    if (_openRanges[i].Count == 0) continue;
    const auto& [low, high] = _open[i];
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    _seaCells.DrawIndexed(_openRanges[i].First, _openRanges[i].Count);
  }
  glDisable(GL_SCISSOR_TEST);
}

void BackdropPass::ListOpenCells() {
  _inOpen.clear();
  _openRanges.clear();
  for (const auto& [low, high] : _open) {
    const int first = int(_inOpen.size());
    for (int cell = 0; cell < Rings * Spokes; ++cell) {
      const auto& [least, most] = _cellBoxes[std::size_t(cell)];
      if (most.x > float(low.x) && least.x < float(high.x) && most.y > float(low.y) && least.y < float(high.y))
        std::ranges::copy(CellIndices(cell), std::back_inserter(_inOpen));
    }
    _openRanges.push_back({first, int(_inOpen.size()) - first});
  }
}

Vec3 BackdropPass::SeaCorner(int ring, int spoke, Vec3 eye, float seaLevel) {
  const Vec3 vertex = Web()[std::size_t(ring * Spokes + spoke % Spokes)];
  const float height = std::max(std::abs(eye.y - seaLevel), 0.5f);
  const float radius = height * 0.25f * (std::exp(vertex.y * vertex.y * 4 + vertex.y * 4.5f) - 1);
  return {eye.x + vertex.x * radius, seaLevel, eye.z + vertex.z * radius};
}

void BackdropPass::PlaceCells(const Mat4& viewProjection, IVec2 screen, Vec3 eye, float seaLevel,
                              std::vector<std::pair<Vec2, Vec2>>& boxes) {
  std::array<Vec4, Spokes*(Rings + 1)> clip;
  for (int ring = 0; ring <= Rings; ++ring) {
    for (int spoke = 0; spoke < Spokes; ++spoke)
      clip[std::size_t(ring * Spokes + spoke)] = viewProjection * Vec4{SeaCorner(ring, spoke, eye, seaLevel), 1};
  }
  boxes.clear();
  const std::pair<Vec2, Vec2> everywhere{Vec2{-CellMargin}, Vec2{screen} + CellMargin};
  for (int cell = 0; cell < Rings * Spokes; ++cell) {
    std::pair<Vec2, Vec2> box{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const std::uint32_t index : CellIndices(cell)) {
      const Vec4 corner = clip[index];
      if (!(corner.w > 0.001f)) {
        box = everywhere;
        break;
      }
      const Vec2 window = (Vec2{corner} / corner.w * 0.5f + 0.5f) * Vec2{screen};
      box = {glm::min(box.first, window - CellMargin), glm::max(box.second, window + CellMargin)};
    }
    boxes.push_back(box);
  }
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
