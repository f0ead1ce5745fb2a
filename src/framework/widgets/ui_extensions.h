#pragma once

#include "engine/ui/scroll_view.h"

namespace wd {

enum class ScrollAxis { Horizontal, Vertical };

namespace UIExtensions {

/// Scrolls `target` as near to the middle of the view as the content's ends allow.
void ScrollToCenter(ScrollView& scroll, const RectTransform& target, ScrollAxis axis);

}  // namespace UIExtensions
}  // namespace wd
