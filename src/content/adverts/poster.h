#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace wd {

/// One colour, or a blend from a shape's top to its bottom.
struct Ink {
  Color Top;
  Color Bottom = Top;
};

/// Paints flat shapes with smooth edges on a clear picture of 200 by 100 units, y up. Copies paint on the same picture.
class Poster {
 public:
  Poster();

  /// Paints in a space that is moved, turned counter-clockwise and scaled.
  Poster At(Vec2 origin, float degrees = 0, float scale = 1) const;

  void Polygon(std::vector<Vec2> points, const Ink& ink) const;
  void Box(Vec2 min, Vec2 max, const Ink& ink) const;
  /// With round ends.
  void Line(Vec2 from, Vec2 to, float width, const Ink& ink) const;
  void Disc(Vec2 center, float radius, const Ink& ink) const { Line(center, center, 2 * radius, ink); }

  const TexturePtr& Picture() const { return _picture; }

 private:
  TexturePtr _picture;
  Mat4 _toPixels;
};

}  // namespace wd
