#include "engine/ui/ui_painter.h"

#include "engine/render/text/text_layout.h"
#include "engine/ui/ui_snapshot.h"

namespace wd {
namespace {

using Polygon = std::vector<SpriteVertex>;

/// Keeps the points p of an element's local space for which dot(Normal, p - Point) is not negative.
struct Cut {
  Vec2 Point;
  Vec2 Normal;
};

void Apply(const Cut& cut, Polygon& polygon) {
  const auto depth = [&](const SpriteVertex& vertex) {
    return glm::dot(cut.Normal, Vec2{vertex.Position} - cut.Point);
  };
  if (std::ranges::all_of(polygon, [&](const SpriteVertex& vertex) { return depth(vertex) >= 0; })) return;
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const SpriteVertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    if (depth(a) >= 0) kept.push_back(a);
    if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
    const float t = depth(a) / (depth(a) - depth(b));
    kept.push_back(a);
    kept.back().Position = Lerp(a.Position, b.Position, t);
    kept.back().Uv = Lerp(a.Uv, b.Uv, t);
    kept.back().Tint = Lerp(a.Tint, b.Tint, t);
  }
  polygon = std::move(kept);
}

/// Takes polygons in one element's local space, and cuts them to what shows of it.
class Brush {
 public:
  Brush(SpriteBatcher& sprites, const PlacedGraphic& placed, std::vector<Cut> cuts = {}, TexturePtr picture = nullptr)
      : _sprites(sprites), _frame(placed.Frame), _cuts(std::move(cuts)), _picture(std::move(picture)) {
    const glm::mat2 normalToLocal = glm::transpose(_frame.Axes);
    for (Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}}) {
      _cuts.push_back({_frame.FromScreen(placed.Clip.Min), normalToLocal * axis});
      _cuts.push_back({_frame.FromScreen(placed.Clip.Max), normalToLocal * -axis});
    }
  }

  void Fill(std::span<const SpriteVertex> corners) {
    _polygon.assign(corners.begin(), corners.end());
    for (const Cut& cut : _cuts) Apply(cut, _polygon);
    for (SpriteVertex& vertex : _polygon) vertex.Position = {_frame.ToScreen(Vec2{vertex.Position}), 0};
    _sprites.Add(_picture, _polygon);
  }

 private:
  SpriteBatcher& _sprites;
  const UiFrame& _frame;
  std::vector<Cut> _cuts;
  TexturePtr _picture;
  Polygon _polygon;
};

/// A rectangle whose pixels find their own distance from its rounded edge. The fill's gradient runs on past the
/// edge, so that it stays even within. `pixel` is a pixel's length in the element's units.
class RoundedRect {
 public:
  RoundedRect(const Sprite& look, const Rect& rect, Color tint, float pixel)
      : _look(look),
        _rect(rect),
        _tint(tint),
        _pixel(pixel),
        _half(rect.Size() / 2.0f),
        _radius(std::min(std::max(look.CornerRadius, look.Softness), std::min(_half.x, _half.y))),
        _blur(std::max(look.Softness, pixel / 2)),
        _borderEnd(look.BorderWidth > 0 ? std::max(look.BorderWidth - pixel / 2, _blur) : Borderless) {}

  /// Polygons over all that it tints: one quad, or without a fill, a frame round the hollow that it leaves clear.
  std::vector<Polygon> Pieces() const {
    const Polygon outer = Outline(_half + _blur);
    const Vec2 hollow = HollowHalf();
    if (glm::any(glm::lessThan(hollow, Vec2{LeastHollow * _pixel}))) return {outer};
    const Polygon inner = Outline(hollow);
    std::vector<Polygon> frame;
    for (std::size_t i = 0; i < outer.size(); ++i) {
      const std::size_t next = (i + 1) % outer.size();
      frame.push_back({outer[i], outer[next], inner[next], inner[i]});
    }
    return frame;
  }

 private:
  static constexpr float Borderless = -1e6f;  // a border that gives way to the fill before the edge
  static constexpr float LeastHollow = 8;     // pixels, half across: a frame round less costs more than it spares

  /// Half the size of the largest rectangle within that shows nothing: past the border and its blend into a fill
  /// that is clear, and clear of the corners' arcs at their middles.
  Vec2 HollowHalf() const {
    if (_look.Top.a > 0 || _look.Bottom.a > 0 || _look.Softness > 0) return {};
    const float depth = _borderEnd + _pixel;
    return _half - depth - std::max(_radius - depth, 0.0f) * (1 - std::sqrt(0.5f));
  }

  Polygon Outline(Vec2 half) const {
    Polygon outline;
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) outline.push_back(At(corner * half));
    return outline;
  }

  SpriteVertex At(Vec2 offset) const {
    const float up = (offset.y + _half.y) / _rect.Size().y;
    return {.Position{_rect.Center() + offset, 0},
            .Uv = offset / _pixel,
            .Tint = Lerp(Premultiplied(_look.Bottom), Premultiplied(_look.Top), up) * _tint,
            .Edge = _borderEnd / _pixel,
            .Shape = {.Straight = (_half - _radius) / _pixel, .Radius = _radius / _pixel, .Blur = _blur / _pixel},
            .Border = Premultiplied(_look.Border) * _tint};
  }

  const Sprite& _look;
  Rect _rect;
  Color _tint;
  float _pixel;
  Vec2 _half;
  float _radius, _blur, _borderEnd;  // in the element's units
};

/// The longest that a screen pixel is in the element's units, whichever way it lies: one over the least stretch of
/// its axes.
float LongestPixel(const UiFrame& frame) {
  const glm::mat2& axes = frame.Axes;
  const float sum = Square(axes[0][0]) + Square(axes[0][1]) + Square(axes[1][0]) + Square(axes[1][1]);
  const float leastSquared = 0.5f * (sum - std::sqrt(std::max(Square(sum) - 4 * Square(glm::determinant(axes)), 0.0f)));
  return 1 / std::sqrt(std::max(leastSquared, 1e-12f));
}

/// The convex regions that a partly filled image shows.
std::vector<std::vector<Cut>> FilledRegions(const Image& image, const Rect& rect) {
  const float amount = Clamp01(image.FillAmount);
  if (amount == 1) return {{}};
  const Vec2 end = rect.Min + rect.Size() * amount;
  if (image.FillMethod == Image::Fill::Horizontal) return {{{end, {-1, 0}}}};
  if (image.FillMethod == Image::Fill::Vertical) return {{{end, {0, -1}}}};

  const Cut rightHalf{rect.Center(), {1, 0}}, leftHalf{rect.Center(), {-1, 0}};
  const Cut beforeHand{rect.Center(), {-std::cos(amount * 2 * Pi), std::sin(amount * 2 * Pi)}};
  if (amount <= 0.5f) return {{rightHalf, beforeHand}};
  return {{rightHalf}, {leftHalf, beforeHand}};
}

void PaintImage(SpriteBatcher& sprites, const PlacedGraphic& placed, const Image& image, Color tint) {
  const Sprite& look = image.Look;
  const Rect& rect = placed.Frame.Local;
  const bool isFilled = look.Top.a > 0 || look.Bottom.a > 0;
  if (!HasArea(rect) || image.FillAmount <= 0 || !(isFilled || look.BorderWidth > 0)) return;

  const float pixel = 1 / std::sqrt(std::abs(glm::determinant(placed.Frame.Axes)));
  const std::vector<Polygon> pieces = RoundedRect(look, rect, Premultiplied(tint), pixel).Pieces();
  for (std::vector<Cut>& region : FilledRegions(image, rect)) {
    Brush brush(sprites, placed, std::move(region), look.Picture);
    for (const Polygon& piece : pieces) brush.Fill(piece);
  }
}

void PaintLabel(SpriteBatcher& sprites, const PlacedGraphic& placed, const Label& label, Color tint) {
  Brush brush(sprites, placed);
  const float pixel = LongestPixel(placed.Frame);
  for (const GlyphQuad& laid : LayOutText(label.Text, label.Style, tint, placed.Frame.Local)) {
    const GlyphQuad quad = Trimmed(laid, pixel);
    const auto corner = [&](Vec2 share) {
      return SpriteVertex{{glm::mix(quad.Box.Min, quad.Box.Max, share), 0},
                          glm::mix(quad.Uv.Min, quad.Uv.Max, share),
                          Premultiplied(quad.Tint),
                          quad.Edge};
    };
    brush.Fill(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
  }
}

}  // namespace

void PaintUi(SpriteList& sprites) {
  constexpr float Overhang = 100;  // pixels that a blur or a line of text may reach beyond its rectangle
  const UiSnapshot snapshot;
  SpriteBatcher batcher;
  for (const PlacedGraphic& placed : snapshot.Graphics()) {
    const Color tint = WithAlpha(placed.Source->Tint, placed.Source->Tint.a * placed.Alpha);
    const Rect reach{placed.Clip.Min - Overhang, placed.Clip.Max + Overhang};
    if (tint.a <= 0 || glm::any(glm::lessThan(Overlap(placed.Frame.ScreenRect(), reach).Size(), Vec2{}))) continue;
    if (const auto* image = dynamic_cast<const Image*>(placed.Source)) PaintImage(batcher, placed, *image, tint);
    if (const auto* label = dynamic_cast<const Label*>(placed.Source)) PaintLabel(batcher, placed, *label, tint);
  }
  batcher.MoveTo(sprites);
}

}  // namespace wd
