#pragma once

#include <array>

#include "engine/core/bounds.h"
#include "engine/scene/object.h"

namespace wd {

/// An element's rectangle, and how its local space lies on the screen.
struct UiFrame {
  Rect Local;
  glm::mat2 Axes{1};
  Vec2 Origin;

  static UiFrame Of(const Object& element);
  /// An object without a RectTransform takes over its parent's rectangle; a canvas fills the screen.
  UiFrame Child(const Object& child) const;

  Vec2 ToScreen(Vec2 local) const { return Origin + Axes * local; }
  /// The origin while the element is scaled to nothing.
  Vec2 FromScreen(Vec2 pixel) const;
  bool IsCollapsed() const { return std::abs(glm::determinant(Axes)) < 1e-10f; }
  bool Covers(Vec2 pixel) const { return !IsCollapsed() && Local.Contains(FromScreen(pixel)); }
  /// Clockwise from the bottom left.
  std::array<Vec2, 4> ScreenCorners() const;
  Rect ScreenRect() const;
};

/// What two rectangles share; its size is not positive when they share nothing.
inline Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)}; }
inline bool HasArea(const Rect& rect) { return rect.Max.x > rect.Min.x && rect.Max.y > rect.Min.y; }

}  // namespace wd
