/*
 * Fills shapes on the CPU with smooth edges. Box and Line only build outlines for Polygon, which
 * moves the points into pixels, cuts each row with four level lines and sums the coverage from
 * left to right to learn how strongly to paint each pixel. The painting methods are const yet
 * change the picture that copies share; only the transform is a poster's own. A later shape covers
 * an earlier one.
 */
#include "content/adverts/poster.h"

#include "engine/core/bounds.h"

namespace wd {
namespace {

constexpr IVec2 PixelSize{1000, 500};
constexpr float PixelsPerUnit = 5;
constexpr int LinesPerRow = 4;
constexpr int CapSegments = 24;

/// Where a level line enters and leaves the polygon, from the left.
std::vector<float> Crossings(const std::vector<Vec2>& polygon, float y) {
  std::vector<float> crossings;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    // The half-open test counts a corner on the line once and skips level edges, so crossings come
    // in pairs. Crossings beyond the picture's sides are clamped, not dropped, to keep those pairs
    // whole.
    if ((a.y <= y) != (b.y <= y)) crossings.push_back(Clamp(Lerp(a.x, b.x, InverseLerp(a.y, b.y, y)), 0, PixelSize.x));
  }
  std::ranges::sort(crossings);
  return crossings;
}

/// For each pixel of a row, by how much more the polygon covers it than the pixel to its left.
std::array<float, PixelSize.x + 2> CoverageSteps(const std::vector<Vec2>& polygon, int row) {
  // A crossing clamped to the right edge, x = 1000, writes to entries 1000 and 1001, hence two
  // more than the width.
  std::array<float, PixelSize.x + 2> steps{};
  for (int line = 0; line < LinesPerRow; ++line) {
    float step = 1.0f / LinesPerRow;
    for (const float crossing : Crossings(polygon, float(row) + (float(line) + 0.5f) / LinesPerRow)) {
      const float x = std::round(crossing * 64) / 64;  // so that the sums are exact
      // With a step of 0.25, a crossing at 10.25 adds 0.1875 to pixel 10, three quarters of which
      // lie to its right, and 0.0625 to pixel 11, which completes the 0.25.
      steps[int(x)] += step * (1 - glm::fract(x));
      steps[int(x) + 1] += step * glm::fract(x);
      step = -step;
    }
  }
  return steps;
}

void PaintOver(glm::u8vec4& pixel, const Color& color, float alpha) {
  const float below = float(pixel.a) / 255 * (1 - alpha);
  // The colour is stored without being multiplied by alpha, so the sum is divided by the joint
  // alpha. The caller sees to it that alpha is above 0, or a clear pixel would give 0 / 0.
  const Vec3 mixed = (Vec3{color} * (255 * alpha) + Vec3{pixel} * below) / (alpha + below);
  pixel = Vec4{mixed, 255 * (alpha + below)} + 0.5f;
}

}  // namespace

Poster::Poster() : _picture(std::make_shared<Texture>()), _toPixels(Trs({}, {}, Vec3{PixelsPerUnit})) {
  _picture->Size = PixelSize;
  _picture->Pixels.resize(PixelSize.x * PixelSize.y);
  _picture->Repeats = false;
}

Poster Poster::At(Vec2 origin, float degrees, float scale) const {
  Poster moved = *this;
  // The new transform goes on the right, so nested calls work in the space of the poster they are
  // called on.
  moved._toPixels *= Trs({origin, 0}, Euler(0, 0, degrees), Vec3{scale});
  return moved;
}

void Poster::Polygon(std::vector<Vec2> points, const Ink& ink) const {
  Bounds extent;
  for (Vec2& point : points) {
    point = MultiplyPoint(_toPixels, {point, 0});
    extent.Encapsulate(Vec3{point, 0});
  }
  const IVec2 first = glm::max(IVec2{extent.Min}, 0), last = glm::min(IVec2{extent.Max}, PixelSize - 1);
  for (int y = first.y; y <= last.y; ++y) {
    const Color color = glm::min(Lerp(ink.Bottom, ink.Top, InverseLerp(extent.Min.y, extent.Max.y, float(y))), 1.0f);
    const glm::u8vec4 solid = color * 255.0f + 0.5f;
    glm::u8vec4* row = &_picture->Pixels[y * PixelSize.x];
    const auto steps = CoverageSteps(points, y);
    float coverage = 0;
    for (int x = first.x; x <= last.x; ++x) {
      coverage += steps[x];
      const float alpha = coverage * color.a;
      // Holds exactly inside an opaque shape, because the steps are multiples of 1/256 and add up
      // without error.
      if (alpha == 1) {
        row[x] = solid;
      } else if (alpha > 0) {
        PaintOver(row[x], color, alpha);
      }
    }
  }
}

void Poster::Box(Vec2 min, Vec2 max, const Ink& ink) const { Polygon({min, {max.x, min.y}, max, {min.x, max.y}}, ink); }

void Poster::Line(Vec2 from, Vec2 to, float width, const Ink& ink) const {
  std::vector<Vec2> outline;
  // Each end gets a half circle, the second turned by 180 degrees, and the outline's closing edges
  // form the sides. If both ends are the same point, atan2(0, 0) gives 0 and the halves make the
  // full circle that Disc relies on.
  float start = std::atan2(to.y - from.y, to.x - from.x) - Pi / 2;
  for (const Vec2& end : {to, from}) {
    for (int i = 0; i <= CapSegments; ++i) {
      const float angle = start + Pi * float(i) / CapSegments;
      outline.push_back(end + Vec2{std::cos(angle), std::sin(angle)} * (width / 2));
    }
    start += Pi;
  }
  Polygon(std::move(outline), ink);
}

}  // namespace wd
