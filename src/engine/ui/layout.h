#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace wd {

/// Points of a rectangle, as shares of its size. They serve as text alignments too.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Where an element lies in its parent; in canvas units, y up. Its pivot is its middle, so that it scales in place.
struct Place {
  Vec2 AnchorMin{0.5f};
  Vec2 AnchorMax{0.5f};
  Vec2 Offset;
  Vec2 SizeDelta;

  /// Lays the element's `anchor` point `offset` away from the parent's: At(Anchor::TopRight, {-20, -20}, {80, 80}).
  static constexpr Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, offset + (Anchor::Center - anchor) * size, size};
  }
  static constexpr Place Centered(Vec2 size, Vec2 offset = {}) { return At(Anchor::Center, offset, size); }
  /// The whole parent, less a margin on each side.
  static constexpr Place Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }
  static constexpr Place Inset(float left, float top, float right, float bottom) {
    return {Vec2{0}, Vec2{1}, Vec2{left - right, bottom - top} / 2.0f, {-left - right, -top - bottom}};
  }
  /// A strip as wide as the parent, less `margin` on both sides; `anchorY` and `offsetY` act as in At.
  static constexpr Place Band(float anchorY, float offsetY, float height, float margin = 0) {
    return {{0, anchorY}, {1, anchorY}, {0, offsetY + (0.5f - anchorY) * height}, {-2 * margin, height}};
  }

  constexpr Place Moved(Vec2 by) const { return {AnchorMin, AnchorMax, Offset + by, SizeDelta}; }
};

/// Equal cells, counted row by row from the top left. The whole block is placed as by Place::At.
struct Grid {
  int Columns = 1;
  int Rows = 1;
  Vec2 Cell{100};
  Vec2 Gap{16};
  Vec2 Anchor = wd::Anchor::Center;
  Vec2 Offset;

  Vec2 Size() const;
  Place operator[](int index) const;
};

/// Each of these adds a child of that name, and returns what is most often wired up.
namespace Ui {

/// A scaled canvas on which at least 1280 by 720 units show.
Object& AddCanvas(std::string name, int sortOrder = 0, Object* parent = nullptr);
/// An empty rectangle that groups others.
Object& AddElement(Object& parent, std::string name, const Place& place = Place::Fill());
Image& AddImage(Object& parent, std::string name, const Place& place, const Sprite& look);
/// An image that takes the touches on it, such as the dimming behind a popup.
Image& AddBlocker(Object& parent, std::string name, const Place& place, const Sprite& look);
Label& AddLabel(Object& parent, std::string name, const Place& place, std::string text, const TextStyle& style = {},
                Color tint = Colors::White);
/// `icon` is a name in the icon font; `size` its height.
Label& AddIcon(Object& parent, std::string icon, const Place& place, float size, Color tint = Colors::White);
Button& AddButton(Object& parent, std::string name, const Place& place, const Sprite& look);
/// A clipped view that scrolls sideways; add the items to its `Content`.
ScrollView& AddHorizontalScroll(Object& parent, std::string name, const Place& place, float contentWidth);

}  // namespace Ui
}  // namespace wd
