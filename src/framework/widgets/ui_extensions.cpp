#include "framework/widgets/ui_extensions.h"

namespace wd::UIExtensions {
namespace {

/// One array for every call; the UI runs on the main thread only.
std::array<Vec2, 4> corners;

Bounds BoundsInView(const RectTransform& element, const RectTransform& view) {
  corners = element.ScreenCorners();
  Bounds bounds;
  for (const Vec2& corner : corners) bounds.Encapsulate(Vec3{view.FromScreen(corner), 0});
  return bounds;
}

}  // namespace

void ScrollToCenter(ScrollView& scroll, const RectTransform& target, ScrollAxis axis) {
  if (!scroll.Content) return;
  const RectTransform& view = scroll.Viewport ? *scroll.Viewport : scroll.Owner().Require<RectTransform>();
  const int along = int(axis);
  const float scrollable = BoundsInView(*scroll.Content, view).Size()[along] - view.LocalRect().Size()[along];
  // A view that is scaled to nothing gives no number at all.
  if (!(scrollable > 0)) return;

  const float distance = view.LocalRect().Center()[along] - BoundsInView(target, view).Center()[along];
  Vec2 position = scroll.NormalizedPosition();
  position[along] = Clamp01(position[along] - distance / scrollable);
  scroll.SetNormalizedPosition(position);
}

}  // namespace wd::UIExtensions
