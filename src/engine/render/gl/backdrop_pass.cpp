/*
 * Draws the sky and the sea from one web of rings and spokes round the eye, cut into cells of two
 * triangles each. For the sea, each cell's box on the screen is compared with the areas left open,
 * and the cells that reach an area are drawn under that area's scissor. SeaCorner repeats on the
 * CPU where the shader puts a vertex; the boxes of the cells and the area of the sky both rest on
 * it, so the two must agree.
 */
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

// The last spoke wraps round to the first, so the web needs no doubled seam. Cell 23 gives a = 23
// and b = 0, and so the triangles 23, 47, 24 and 23, 24, 0.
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
  // The vertices stay the same; only the list of indices is new for each call.
  _seaCells.Upload(std::as_bytes(std::span{Web()}), _inOpen, GL_STREAM_DRAW);
  _sea.Use();
  textures.Bind(RippleMap());
  glEnable(GL_SCISSOR_TEST);
  for (std::size_t i = 0; i < _open.size(); ++i) {
    // A range belongs to the open area of the same index, and may be empty.
    if (_openRanges[i].Count == 0) continue;
    const auto& [low, high] = _open[i];
    // A cell that reaches several areas is drawn once for each, and the scissor holds each draw to
    // its own area.
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    _seaCells.DrawIndexed(_openRanges[i].First, _openRanges[i].Count);
  }
  // Left on, the scissor would also cut whatever is drawn or cleared next.
  glDisable(GL_SCISSOR_TEST);
}

void BackdropPass::ListOpenCells() {
  _inOpen.clear();
  _openRanges.clear();
  for (const auto& [low, high] : _open) {
    const int first = int(_inOpen.size());
    for (int cell = 0; cell < Rings * Spokes; ++cell) {
      const auto& [least, most] = _cellBoxes[std::size_t(cell)];
      // Strict on all sides: a box that only touches the area's edge does not reach it.
      if (most.x > float(low.x) && least.x < float(high.x) && most.y > float(low.y) && least.y < float(high.y))
        std::ranges::copy(CellIndices(cell), std::back_inserter(_inOpen));
    }
    // Pushed even when no cell was found, to keep the ranges in step with _open. If the first area
    // takes two cells, the second range starts at index 12.
    _openRanges.push_back({first, int(_inOpen.size()) - first});
  }
}

Vec3 BackdropPass::SeaCorner(int ring, int spoke, Vec3 eye, float seaLevel) {
  const Vec3 vertex = Web()[std::size_t(ring * Spokes + spoke % Spokes)];
  // The floor keeps the web from shrinking to a point when the eye is level with the sea.
  const float height = std::max(std::abs(eye.y - seaLevel), 0.5f);
  // Rings grow wider apart with distance, in proportion to the eye's height. From 10 m up, ring 0
  // lies right below the eye, ring 12 about 62 m out and ring 24 about 12 km.
  const float radius = height * 0.25f * (std::exp(vertex.y * vertex.y * 4 + vertex.y * 4.5f) - 1);
  return {eye.x + vertex.x * radius, seaLevel, eye.z + vertex.z * radius};
}

void BackdropPass::PlaceCells(const Mat4& viewProjection, IVec2 screen, Vec3 eye, float seaLevel,
                              std::vector<std::pair<Vec2, Vec2>>& boxes) {
  // Each vertex is projected once here, as neighbouring cells share their corners.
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
      // Dividing by a w of zero or less would throw the corner to a false place, so such a cell
      // counts as being everywhere. Written as a negation, the test also catches NaN.
      if (!(corner.w > 0.001f)) {
        box = everywhere;
        break;
      }
      // From -1..1 to pixels: 0.5 on a screen 800 wide becomes (0.25 + 0.5) * 800 = 600.
      const Vec2 window = (Vec2{corner} / corner.w * 0.5f + 0.5f) * Vec2{screen};
      box = {glm::min(box.first, window - CellMargin), glm::max(box.second, window + CellMargin)};
    }
    boxes.push_back(box);
  }
}

void BackdropPass::DrawSky(const std::pair<IVec2, IVec2>& area) const {
  const auto& [low, high] = area;
  // SkyArea returns such an inverted box when the sea fills every tile.
  if (glm::any(glm::greaterThanEqual(low, high))) return;
  _sky.Use();
  glEnable(GL_SCISSOR_TEST);
  glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
  _rings.DrawIndexed(0, IndexCount);
  glDisable(GL_SCISSOR_TEST);
}

std::pair<IVec2, IVec2> BackdropPass::SkyArea(const Mat4& viewProjection, IVec2 screen, Vec3 eye, float seaLevel) {
  // The edge of the web is a polygon within the circle of its last ring; its sides come no nearer than this.
  const Vec3 rim = SeaCorner(Rings, 0, eye, seaLevel);
  const float reach = glm::length(Vec2{rim.x - eye.x, rim.z - eye.z}) * std::cos(Pi / Spokes);
  const Mat4 toWorld = glm::inverse(viewProjection);
  const auto isOnTheSea = [&](IVec2 pixel) {
    const Vec2 ndc = Vec2{pixel} / Vec2{screen} * 2.0f - 1.0f;
    const Vec4 nearer = toWorld * Vec4{ndc, -1, 1}, farther = toWorld * Vec4{ndc, 1, 1};
    const Vec3 from = Vec3{nearer} / nearer.w, way = Vec3{farther} / farther.w - from;
    // A ray that is level or rises never comes down to the sea, and one that starts at or below
    // its surface does not look onto it from above.
    if (!(way.y < 0) || from.y <= seaLevel) return false;
    // Both differences are negative, so the factor is positive: from 10 m above the sea with way.y
    // at -50 it is 0.2.
    const Vec3 met = from + way * ((seaLevel - from.y) / way.y);
    return glm::distance(Vec2{met.x, met.z}, Vec2{eye.x, eye.z}) < reach;
  };
  // A tile whose corners all look onto the sea looks onto it all over, as the sea within its edge is convex.
  std::pair<IVec2, IVec2> area{screen, IVec2{0}};
  // Rows are counted from the top, so a row cut short by the screen's height is the lowest one.
  for (int top = screen.y; top > 0; top -= SeaCover::Tile) {
    const int bottom = std::max(top - SeaCover::Tile, 0);
    for (int left = 0; left < screen.x; left += SeaCover::Tile) {
      const int right = std::min(left + SeaCover::Tile, screen.x);
      if (isOnTheSea({left, bottom}) && isOnTheSea({right, bottom}) && isOnTheSea({left, top}) &&
          isOnTheSea({right, top}))
        continue;
      area = {glm::min(area.first, IVec2{left, bottom}), glm::max(area.second, IVec2{right, top})};
    }
  }
  return area;
}

// As the sea is drawn: within scissors.
void BackdropPass::PrepareSea(TextureCache& textures) const {
  // Sets the program, texture and scissor test that DrawSea uses, as a driver may compile for the
  // state it finds at the draw.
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
