/*
 * Answers geometry questions by building the element's UiFrame from its chain of parents on each
 * call. Nothing is stored here, so repeated calls in a loop repeat that walk.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/ui_frame.h"

namespace wd {

Rect RectTransform::LocalRect() const { return UiFrame::Of(Owner()).Local; }
Vec2 RectTransform::ToScreen(Vec2 local) const { return UiFrame::Of(Owner()).ToScreen(local); }
Vec2 RectTransform::FromScreen(Vec2 pixel) const { return UiFrame::Of(Owner()).FromScreen(pixel); }
std::array<Vec2, 4> RectTransform::ScreenCorners() const { return UiFrame::Of(Owner()).ScreenCorners(); }
Rect RectTransform::ScreenRect() const { return UiFrame::Of(Owner()).ScreenRect(); }

}  // namespace wd
