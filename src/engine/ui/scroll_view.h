#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace wd {

/// Lets a finger drag and fling `Content` within the view.
class ScrollView : public Component {
 public:
  Ref<RectTransform> Content;
  Ref<RectTransform> Viewport;  // without one, its own rectangle
  bool Horizontal = true;
  bool Vertical = false;

  /// From 0 (the content's left or bottom edge shows) to 1.
  Vec2 NormalizedPosition() const;
  /// Stops a fling too.
  void SetNormalizedPosition(Vec2 position);
};

}  // namespace wd
