#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace wd {

/// Lets a finger drag and fling `Content` within the view.
class ScrollView : public Component {
 public:
  Ref<RectTransform> Content;   // a child of the view
  Ref<RectTransform> Viewport;  // without one, its own rectangle
  bool Horizontal = true;
  bool Vertical = false;

  /// From 0 (the content's left or bottom edge shows) to 1.
  Vec2 NormalizedPosition() const;
  /// Stops a fling too.
  void SetNormalizedPosition(Vec2 position);

  void OnDeactivated() override;
  void OnLateFrame() override;
  void OnDragBegan(const PointerEvent& pointer) override;
  void OnDragged(const PointerEvent& pointer) override;
  void OnDragEnded(const PointerEvent& pointer) override;

 private:
  /// In the view's units: how far the content is scrolled from its left and bottom edges, and how far it can be.
  struct Travel {
    Vec2 Done;
    Vec2 Length;
  };

  const RectTransform& View() const;
  Travel Measure() const;
  void ScrollBy(Vec2 distance);

  std::optional<int> _finger;
  Vec2 _dragged;   // in this frame
  Vec2 _velocity;  // units a second
};

}  // namespace wd
