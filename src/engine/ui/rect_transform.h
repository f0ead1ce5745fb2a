#pragma once

#include <array>

#include "engine/core/bounds.h"
#include "engine/scene/object.h"

namespace wd {

/// The rectangle of a UI element, in canvas units, y up. The anchors are shares of the parent's rectangle. The
/// object's local position is the pivot's offset from the anchors; its local scale and bank act about the pivot.
class RectTransform : public Component {
 public:
  Vec2 AnchorMin{0.5f};
  Vec2 AnchorMax{0.5f};
  Vec2 Pivot{0.5f};
  Vec2 SizeDelta{100};  // added to the distance between the anchors

  Vec2 AnchoredPosition() const { return Vec2{Owner().LocalPosition()}; }
  void SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition({position, 0}); }

  /// These are always up to date, also for an inactive element. The local origin is the pivot.
  Rect LocalRect() const;
  Vec2 ToScreen(Vec2 local) const;
  Vec2 FromScreen(Vec2 pixel) const;
  std::array<Vec2, 4> ScreenCorners() const;
  Rect ScreenRect() const;
};

}  // namespace wd
